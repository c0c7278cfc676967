/*
 * Starts a dbus-daemon for one test and points this process's environment at it, or hides the
 * session bus altogether. Both classes save the variables they change on construction and put them
 * back on destruction, so guards that overlap must end in the reverse order of their making. The
 * environment belongs to the whole process, so a child forked meanwhile inherits the same bus.
 */
#include "PrivateSessionBus.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace ob::test {

namespace {

// Keeps an unset variable (nullopt) apart from one set to an empty string, so that restoreVariable
// can bring back either state.
std::optional<std::string> getVariable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void restoreVariable(const char* name, const std::optional<std::string>& value) {
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
}

} // namespace

PrivateSessionBus::PrivateSessionBus() : previousAddress_(getVariable("DBUS_SESSION_BUS_ADDRESS")) {
    int out[2];
    if (pipe(out) != 0) {
        error_ = std::strerror(errno);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // Its complaints about resource limits it may not raise here are noise in the test's output.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>("dbus-daemon"), const_cast<char*>("--session"),
                    const_cast<char*>("--nofork"), const_cast<char*>("--print-address"), nullptr};
    const int result = posix_spawnp(&pid_, "dbus-daemon", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must go before the read below: while it stayed open, a daemon that
    // died would never bring end of file and the loop would hang.
    close(out[1]);
    if (result != 0) {
        error_ = std::string("cannot start dbus-daemon: ") + std::strerror(result);
        pid_ = -1;
        close(out[0]);
        return;
    }
    // The daemon writes its address as soon as it listens; end of file means it died first.
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n')
        address_ += c;
    close(out[0]);
    if (address_.empty()) {
        error_ = "dbus-daemon printed no address";
        return;
    }
    setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
}

// A pid of -1 means nothing was started, and only the environment is restored. Otherwise waitpid
// blocks until the daemon has ended and leaves no zombie.
PrivateSessionBus::~PrivateSessionBus() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
    restoreVariable("DBUS_SESSION_BUS_ADDRESS", previousAddress_);
}

NoSessionBus::NoSessionBus()
    : address_(getVariable("DBUS_SESSION_BUS_ADDRESS")), runtime_(getVariable("XDG_RUNTIME_DIR")) {
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    unsetenv("XDG_RUNTIME_DIR");
}

NoSessionBus::~NoSessionBus() {
    restoreVariable("DBUS_SESSION_BUS_ADDRESS", address_);
    restoreVariable("XDG_RUNTIME_DIR", runtime_);
}

} // namespace ob::test
