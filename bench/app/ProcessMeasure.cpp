// Runs a program a number of times and reports its wall time from start to exit (the median)
// and its peak resident memory (the largest), as the operating system counts them:
//   bench_app_process RUNS [--expect TEXT] -- PROGRAM [ARGUMENTS...]
// prints "wall_ms=<median> peak_rss_kb=<largest> failures=<runs that failed>", and after a failure
// " reason=<why the first one failed>". A run fails when it does not exit 0 or, with --expect,
// when its output (standard output and error, which are kept from the terminal) lacks TEXT: the
// way a benchmark checks that the program did what it measures, such as presenting a frame.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

std::string readAll(int fd) {
    std::string text;
    char buffer[4096];
    lseek(fd, 0, SEEK_SET);
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    return text;
}

// The last line the program wrote, which is where a program says why it stopped.
std::string lastLine(const std::string& text) {
    std::size_t end = text.find_last_not_of("\n ");
    if (end == std::string::npos) return "it printed nothing";
    const std::size_t start = text.rfind('\n', end);
    std::string line = text.substr(start == std::string::npos ? 0 : start + 1,
                                   end - (start == std::string::npos ? 0 : start + 1) + 1);
    if (line.size() > 160) line = line.substr(0, 157) + "...";
    return line;
}

} // namespace

int main(int argc, char** argv) {
    int first = 2;
    std::string expected;
    if (argc > 3 && std::strcmp(argv[2], "--expect") == 0) {
        expected = argv[3];
        first = 4;
    }
    if (argc < first + 2 || std::strcmp(argv[first], "--") != 0) {
        std::fprintf(stderr, "usage: %s RUNS [--expect TEXT] -- PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    char** command = argv + first + 1;
    std::vector<double> walls;
    long peak = 0;
    int failures = 0;
    std::string reason;
    for (int i = 0; i < runs; ++i) {
        std::FILE* file = std::tmpfile();
        if (!file) {
            std::perror("bench_app_process: cannot make a file for the program's output");
            return 2;
        }
        const int output = fileno(file);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
        const auto start = std::chrono::steady_clock::now();
        pid_t child = 0;
        const int spawned = posix_spawnp(&child, command[0], &actions, nullptr, command, environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            std::fprintf(stderr, "bench_app_process: cannot start %s\n", command[0]);
            return 2;
        }
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        walls.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        peak = std::max(peak, usage.ru_maxrss);
        const std::string said = readAll(output);
        std::fclose(file);
        std::string why;
        if (WIFSIGNALED(status))
            why = "killed by signal " + std::to_string(WTERMSIG(status));
        else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            why = "exit status " + std::to_string(WEXITSTATUS(status));
        else if (!expected.empty() && said.find(expected) == std::string::npos)
            why = "it never said \"" + expected + "\"";
        if (why.empty()) continue;
        if (failures++ == 0) reason = why + ": " + lastLine(said);
    }
    std::sort(walls.begin(), walls.end());
    std::printf("wall_ms=%.1f peak_rss_kb=%ld failures=%d", walls[walls.size() / 2], peak, failures);
    if (failures) std::printf(" reason=%s", reason.c_str());
    std::printf("\n");
    return 0;
}
