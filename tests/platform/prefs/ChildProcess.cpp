// Forked checks for the preference tests.
#include "ChildProcess.h"

#include <cerrno>
#include <cstdio>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ob::test {

namespace {
constexpr uid_t kNobody = 65534;
// Differs from the 0 and 1 that a finished body exits with, so the parent can tell them apart.
constexpr int kCannotDropRoot = 77;
} // namespace

ChildOutcome runInChildProcess(const std::function<void()>& body, bool asUnprivilegedUser) {
    // Output still buffered at the fork would be printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        ADD_FAILURE() << "fork failed";
        return ChildOutcome::Failed;
    }
    if (child == 0) {
        if (asUnprivilegedUser && geteuid() == 0) {
            // Groups go first, while the process is still root; after setuid it could no longer
            // change them.
            if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)
                _exit(kCannotDropRoot);
        }
        body();
        std::fflush(nullptr);
        // _exit keeps the copy from running the parent's exit handlers and static destructors.
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    // A signal can interrupt the wait, which is then repeated.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            ADD_FAILURE() << "waitpid failed";
            return ChildOutcome::Failed;
        }
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return ChildOutcome::Passed;
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotDropRoot) return ChildOutcome::CannotDropRoot;
    // A copy killed by a signal also ends here.
    return ChildOutcome::Failed;
}

} // namespace ob::test
