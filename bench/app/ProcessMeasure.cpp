// Runs a program a number of times and reports its wall time from start to exit (the median)
// and its peak resident memory (the largest), as the operating system counts them:
//   bench_app_process RUNS -- PROGRAM [ARGUMENTS...]
// prints "wall_ms=<median> peak_rss_kb=<largest> failures=<runs that did not exit 0>".
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

int main(int argc, char** argv) {
    if (argc < 4 || std::strcmp(argv[2], "--") != 0) {
        std::fprintf(stderr, "usage: %s RUNS -- PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    char** command = argv + 3;
    std::vector<double> walls;
    long peak = 0;
    int failures = 0;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        pid_t child = 0;
        if (posix_spawnp(&child, command[0], nullptr, nullptr, command, environ) != 0) {
            std::fprintf(stderr, "bench_app_process: cannot start %s\n", command[0]);
            return 2;
        }
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        walls.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        peak = std::max(peak, usage.ru_maxrss);
        failures += !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::sort(walls.begin(), walls.end());
    std::printf("wall_ms=%.1f peak_rss_kb=%ld failures=%d\n", walls[walls.size() / 2], peak, failures);
    return 0;
}
