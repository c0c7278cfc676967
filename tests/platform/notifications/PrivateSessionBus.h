// A session bus of the test's own: a dbus-daemon started for the test and ended by its process
// id, its address put in DBUS_SESSION_BUS_ADDRESS while it lives (the previous value returns).
#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

namespace ob::test {

class PrivateSessionBus {
public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    // False (with the reason in error()) when dbus-daemon could not be started.
    bool running() const { return pid_ > 0 && !address_.empty(); }
    const std::string& address() const { return address_; }
    const std::string& error() const { return error_; }

private:
    pid_t pid_ = -1;
    std::string address_;
    std::string error_;
    std::optional<std::string> previousAddress_;
};

// No session bus at all while it lives: both places sd-bus looks are emptied.
class NoSessionBus {
public:
    NoSessionBus();
    ~NoSessionBus();
    NoSessionBus(const NoSessionBus&) = delete;
    NoSessionBus& operator=(const NoSessionBus&) = delete;

private:
    std::optional<std::string> address_;
    std::optional<std::string> runtime_;
};

} // namespace ob::test
