// Runs part of a test in a forked copy of the test process, for checks that change the
// process itself (its user, its file size limit) or must not take the test binary down.
#pragma once

#include <functional>

namespace ob::test {

enum class ChildOutcome { Passed, Failed, CannotDropRoot };

// The copy runs `body` with the test's assertions (their messages are printed by the copy) and
// reports whether any failed. With `asUnprivilegedUser`, a copy running as root first becomes
// the "nobody" user, so that file permissions bind it as they bind a player.
ChildOutcome runInChildProcess(const std::function<void()>& body, bool asUnprivilegedUser = false);

} // namespace ob::test
