/*
 * Asks the user's systemd manager, over the session bus, to start and stop one-shot timers that
 * run a command at a reminder's fire time. Each request is built as a message, handed to the bus
 * and answered later, when the bus is processed. Only the probe's answer is kept, as state and
 * problem; the answers to arming and disarming are ignored, and neither looks at the state first.
 * Both derive the unit's name from the reminder's identifier, so a timer can be stopped by a later
 * run that remembers nothing but that number.
 */
#include "platform/notifications/desktop/ReminderTimers.h"

#include <ctime>
#include <systemd/sd-bus.h>

namespace ob {

namespace {

constexpr const char* kManager = "org.freedesktop.systemd1";
constexpr const char* kManagerPath = "/org/freedesktop/systemd1";
constexpr const char* kManagerInterface = "org.freedesktop.systemd1.Manager";
// One second. The 64-bit type matters: it is passed through variadic arguments as a "t", which
// sd-bus reads as 64 bits.
constexpr std::uint64_t kAccuracyMicroseconds = 1'000'000; // systemd's default minute is too coarse

// A NULL-terminated list of the strings, as sd-bus reads string arrays.
std::vector<char*> strv(const std::vector<std::string>& strings) {
    // The list only points into the given strings, so they must outlive it and stay unchanged. No
    // strings give just the terminator, which is sent as an empty array.
    std::vector<char*> list;
    for (const std::string& s : strings)
        list.push_back(const_cast<char*>(s.c_str()));
    list.push_back(nullptr);
    return list;
}

// Writes the arguments of StartTransientUnit: name, mode, the timer's properties, then one extra
// unit, the service. Both units share a base name, which is how systemd knows what the timer
// starts. False means the message is half written and must be thrown away.
bool appendTimer(sd_bus_message* m, const std::string& name, ReminderId id, WallTime fireTime,
                 const std::vector<std::string>& command, const std::vector<std::string>& environment) {
    const std::string description = "Orbital Bloom reminder " + std::to_string(id);
    const std::string calendar = ReminderTimers::calendarTime(fireTime);
    const std::string service = name + ".service";
    std::vector<std::string> arguments;
    for (const std::string& argument : command)
        arguments.push_back(ReminderTimers::commandArgument(argument));
    std::vector<char*> argv = strv(arguments);
    std::vector<char*> env = strv(environment);
    // Each step runs only if the one before succeeded, and every opened container needs its close:
    // four after ExecStart, then five after Environment, which also end the property list and the
    // extra unit. RemainAfterElapse off lets the timer unload once it has fired.
    return sd_bus_message_append(m, "ss", (name + ".timer").c_str(), "fail") >= 0 &&
           sd_bus_message_append(m, "a(sv)", 4, "Description", "s", description.c_str(), "OnCalendar", "s",
                                 calendar.c_str(), "AccuracyUSec", "t", kAccuracyMicroseconds,
                                 "RemainAfterElapse", "b", 0) >= 0 &&
           sd_bus_message_open_container(m, 'a', "(sa(sv))") >= 0 &&
           sd_bus_message_open_container(m, 'r', "sa(sv)") >= 0 &&
           sd_bus_message_append(m, "s", service.c_str()) >= 0 &&
           sd_bus_message_open_container(m, 'a', "(sv)") >= 0 &&
           sd_bus_message_append(m, "(sv)", "Description", "s", description.c_str()) >= 0 &&
           sd_bus_message_open_container(m, 'r', "sv") >= 0 &&
           sd_bus_message_append(m, "s", "ExecStart") >= 0 &&
           sd_bus_message_open_container(m, 'v', "a(sasb)") >= 0 &&
           sd_bus_message_open_container(m, 'a', "(sasb)") >= 0 &&
           sd_bus_message_open_container(m, 'r', "sasb") >= 0 &&
           sd_bus_message_append(m, "s", command.front().c_str()) >= 0 &&
           sd_bus_message_append_strv(m, argv.data()) >= 0 && sd_bus_message_append(m, "b", 0) >= 0 &&
           sd_bus_message_close_container(m) >= 0 && sd_bus_message_close_container(m) >= 0 &&
           sd_bus_message_close_container(m) >= 0 && sd_bus_message_close_container(m) >= 0 &&
           sd_bus_message_open_container(m, 'r', "sv") >= 0 &&
           sd_bus_message_append(m, "s", "Environment") >= 0 &&
           sd_bus_message_open_container(m, 'v', "as") >= 0 &&
           sd_bus_message_append_strv(m, env.data()) >= 0 && sd_bus_message_close_container(m) >= 0 &&
           sd_bus_message_close_container(m) >= 0 && sd_bus_message_close_container(m) >= 0 &&
           sd_bus_message_close_container(m) >= 0 && sd_bus_message_close_container(m) >= 0;
}

} // namespace

ReminderTimers::ReminderTimers(SessionBus& bus) : bus_(bus) {}

std::string ReminderTimers::unitName(ReminderId id) {
    return "orbital-bloom-reminder-" + std::to_string(id);
}

// Doubles each dollar sign and leaves the rest alone: "a$b" becomes "a$$b", and "${HOME}" becomes
// "$${HOME}".
std::string ReminderTimers::commandArgument(std::string_view argument) {
    std::string sent;
    sent.reserve(argument.size());
    for (char c : argument) {
        if (c == '$') sent += '$';
        sent += c;
    }
    return sent;
}

std::string ReminderTimers::calendarTime(WallTime time) {
    const std::time_t t = WallClock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&t, &utc);
    // The usual result has 23 characters plus the terminator. The UTC suffix is needed because
    // systemd otherwise reads the time in the local zone.
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return text;
}

void ReminderTimers::probe() {
    sd_bus_message* call = bus_.newCall(kManager, kManagerPath, "org.freedesktop.DBus.Properties", "Get");
    if (call && sd_bus_message_append(call, "ss", kManagerInterface, "Version") < 0) {
        sd_bus_message_unref(call);
        // A null call makes send return false, so a message that could not be built ends as
        // Missing, like one that could not be sent.
        call = nullptr;
    }
    // The answer writes to this object, so it must still exist when the bus delivers it.
    const bool sent = bus_.send(call, [this](sd_bus_message* reply, const sd_bus_error* error) {
        state_ = reply ? BusServiceState::Available : SessionBus::stateAfter(error);
        if (!reply) problem_ = SessionBus::describe(error);
    });
    if (!sent) state_ = BusServiceState::Missing;
}

void ReminderTimers::arm(ReminderId id, WallTime fireTime, const std::vector<std::string>& command,
                         const std::vector<std::string>& environment) {
    // appendTimer takes the first element as the program's path, so an empty list must not get
    // there.
    if (command.empty()) return;
    sd_bus_message* call = bus_.newCall(kManager, kManagerPath, kManagerInterface, "StartTransientUnit");
    if (!call) return;
    if (!appendTimer(call, unitName(id), id, fireTime, command, environment)) {
        // The message is ours to release until it goes to send, which releases it whether or not
        // sending works.
        sd_bus_message_unref(call);
        return;
    }
    // A timer still armed from an earlier run answers "unit exists": nothing to do.
    bus_.send(call, [](sd_bus_message*, const sd_bus_error*) {});
}

void ReminderTimers::disarm(ReminderId id) {
    sd_bus_message* call = bus_.newCall(kManager, kManagerPath, kManagerInterface, "StopUnit");
    if (!call) return;
    // Only the timer is stopped; a service it has already started keeps running.
    if (sd_bus_message_append(call, "ss", (unitName(id) + ".timer").c_str(), "replace") < 0) {
        sd_bus_message_unref(call);
        return;
    }
    bus_.send(call, [](sd_bus_message*, const sd_bus_error*) {});
}

} // namespace ob
