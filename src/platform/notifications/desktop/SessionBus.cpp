#include "platform/notifications/desktop/SessionBus.h"

#include <cstdint>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <string_view>
#include <systemd/sd-bus.h>

namespace ob {

namespace {

int replyTrampoline(sd_bus_message* message, void* userdata, sd_bus_error*) {
    auto& reply = *static_cast<SessionBus::Reply*>(userdata);
    if (sd_bus_message_is_method_error(message, nullptr)) {
        reply(nullptr, sd_bus_message_get_error(message));
    } else {
        reply(message, nullptr);
    }
    return 0;
}

void deleteReply(void* userdata) {
    delete static_cast<SessionBus::Reply*>(userdata);
}

int signalTrampoline(sd_bus_message* message, void* userdata, sd_bus_error*) {
    (*static_cast<SessionBus::Signal*>(userdata))(message);
    return 0;
}

} // namespace

std::unique_ptr<SessionBus> SessionBus::open(std::string& error) {
    sd_bus* bus = nullptr;
    const int result = sd_bus_open_user(&bus);
    if (result < 0) {
        error = std::strerror(-result);
        return nullptr;
    }
    return std::unique_ptr<SessionBus>(new SessionBus(bus));
}

SessionBus::~SessionBus() {
    for (sd_bus_slot* slot : signalSlots_)
        sd_bus_slot_unref(slot);
    // Calls sent last (a timer armed just before quitting) still leave before the bus closes.
    sd_bus_flush_close_unref(bus_);
}

sd_bus_message* SessionBus::newCall(const char* destination, const char* path, const char* interface,
                                    const char* member) {
    sd_bus_message* call = nullptr;
    if (sd_bus_message_new_method_call(bus_, &call, destination, path, interface, member) < 0) return nullptr;
    return call;
}

bool SessionBus::send(sd_bus_message* call, Reply reply) {
    if (!call) return false;
    auto* handler = new Reply(std::move(reply));
    sd_bus_slot* slot = nullptr;
    const int result = sd_bus_call_async(bus_, &slot, call, replyTrampoline, handler, 0);
    sd_bus_message_unref(call);
    if (result < 0) {
        delete handler;
        return false;
    }
    // The bus keeps the slot until the answer came (or the bus closed) and then frees the handler.
    sd_bus_slot_set_destroy_callback(slot, deleteReply);
    sd_bus_slot_set_floating(slot, 1);
    sd_bus_slot_unref(slot);
    return true;
}

void SessionBus::subscribe(const char* path, const char* interface, const char* member, Signal handler) {
    signalHandlers_.push_back(std::move(handler));
    sd_bus_slot* slot = nullptr;
    if (sd_bus_match_signal_async(bus_, &slot, nullptr, path, interface, member, signalTrampoline, nullptr,
                                  &signalHandlers_.back()) >= 0)
        signalSlots_.push_back(slot);
}

// sd-bus reads a message header into a fresh buffer at every call, so a frame asks the socket
// first and calls into the library only when there is something to read or write, a message
// queued or a reply's time-out due.
bool SessionBus::hasWork() const {
    std::uint64_t due = UINT64_MAX;
    if (sd_bus_get_timeout(bus_, &due) < 0) return true;
    if (due != UINT64_MAX) {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const auto microseconds = static_cast<std::uint64_t>(now.tv_sec) * 1'000'000u +
                                  static_cast<std::uint64_t>(now.tv_nsec) / 1000u;
        if (due <= microseconds) return true;
    }
    const int events = sd_bus_get_events(bus_);
    const int fd = sd_bus_get_fd(bus_);
    if (events < 0 || fd < 0) return true;
    pollfd socket{fd, static_cast<short>(events), 0};
    return ::poll(&socket, 1, 0) != 0;
}

bool SessionBus::process() {
    if (!connected_) return false;
    if (!hasWork()) return true;
    int result = 0;
    while ((result = sd_bus_process(bus_, nullptr)) > 0) {
    }
    if (result < 0) connected_ = false;
    return connected_;
}

void SessionBus::wait(std::chrono::microseconds timeout) {
    if (connected_) sd_bus_wait(bus_, static_cast<std::uint64_t>(timeout.count()));
}

void SessionBus::setAnswerTime(std::chrono::microseconds time) {
    sd_bus_set_method_call_timeout(bus_, static_cast<std::uint64_t>(time.count()));
}

std::chrono::microseconds SessionBus::answerTime() const {
    std::uint64_t time = 0;
    if (sd_bus_get_method_call_timeout(bus_, &time) < 0) return std::chrono::seconds(25);
    return std::chrono::microseconds(time);
}

BusServiceState SessionBus::stateAfter(const sd_bus_error* error) {
    // A service the bus could not start for the call is as absent as one it does not know.
    constexpr std::string_view kSpawnFailure = "org.freedesktop.DBus.Error.Spawn.";
    if (isServiceMissing(error) ||
        (error && error->name && std::string_view(error->name).starts_with(kSpawnFailure)))
        return BusServiceState::Missing;
    // sd-bus answers a call that timed out itself with NoReply.
    if (error && (sd_bus_error_has_name(error, "org.freedesktop.DBus.Error.NoReply") ||
                  sd_bus_error_has_name(error, "org.freedesktop.DBus.Error.Timeout") ||
                  sd_bus_error_has_name(error, "org.freedesktop.DBus.Error.TimedOut")))
        return BusServiceState::Slow;
    return BusServiceState::Failing;
}

std::string SessionBus::describe(const sd_bus_error* error) {
    if (!error || !error->name) return "no reason given";
    std::string text = error->name;
    if (error->message && *error->message) text += std::string(": ") + error->message;
    return text;
}

bool SessionBus::isServiceMissing(const sd_bus_error* error) {
    return error && (sd_bus_error_has_name(error, "org.freedesktop.DBus.Error.ServiceUnknown") ||
                     sd_bus_error_has_name(error, "org.freedesktop.DBus.Error.NameHasNoOwner") ||
                     sd_bus_error_has_name(error, "org.freedesktop.DBus.Error.NoServer"));
}

} // namespace ob
