// The connection to the user's session bus (sd-bus), used without ever waiting in a frame:
// calls are sent with a reply handler and everything that arrived is handled by process().
#pragma once

#include <chrono>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <systemd/sd-bus.h>

namespace ob {

// What a probe of a service on the bus found.
enum class BusServiceState {
    Unknown, // no answer yet
    Available,
    Missing, // no program owns the service's name
    Slow, // no answer within the answer time
    Failing, // it answered with an error
};

class SessionBus {
public:
    // Null reply message with an error name on failure; the error is null on success.
    using Reply = std::function<void(sd_bus_message* reply, const sd_bus_error* error)>;
    using Signal = std::function<void(sd_bus_message* signal)>;

    // The session bus of $DBUS_SESSION_BUS_ADDRESS, else the user bus in $XDG_RUNTIME_DIR.
    // Null, with `error` saying why, when there is none.
    static std::unique_ptr<SessionBus> open(std::string& error);
    ~SessionBus();
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    sd_bus* get() const { return bus_; }

    // A new method call to fill; null if the bus cannot make one.
    sd_bus_message* newCall(const char* destination, const char* path, const char* interface,
                            const char* member);
    // Sends the call (taking it over) and hands its answer to `reply` from a later process().
    bool send(sd_bus_message* call, Reply reply);
    // Calls `handler` for every matching signal from now on.
    void subscribe(const char* path, const char* interface, const char* member, Signal handler);

    // Handles everything that has arrived, without waiting. False once the connection is gone.
    bool process();
    // Waits for traffic at most `timeout`: for the reminder program, never in a game frame.
    void wait(std::chrono::microseconds timeout);

    // How long a call waits for its answer before it fails as slow (sd-bus's default: 25 s).
    void setAnswerTime(std::chrono::microseconds time);
    std::chrono::microseconds answerTime() const;

    // Whether an error names a service that is not on the bus.
    static bool isServiceMissing(const sd_bus_error* error);
    // Missing, Slow or Failing, after the error a call was answered with.
    static BusServiceState stateAfter(const sd_bus_error* error);
    // "NAME: message" for a log line.
    static std::string describe(const sd_bus_error* error);

private:
    explicit SessionBus(sd_bus* bus) : bus_(bus) {}
    bool hasWork() const;

    sd_bus* bus_;
    std::list<Signal> signalHandlers_;
    std::list<sd_bus_slot*> signalSlots_;
    bool connected_ = true;
};

} // namespace ob
