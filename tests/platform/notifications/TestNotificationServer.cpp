/*
 * Plays the desktop's notification service and the user manager's timer calls over one sd-bus
 * connection. The constructor takes the requested names and registers a handler for each object;
 * the handlers run only inside process(), so a test must keep calling it while a client waits for
 * an answer. Each handler picks its case by member name, unpacks the arguments in their wire order
 * and appends what it got to the public lists. Signals go the other way, sent when the test calls
 * click or close.
 */
#include "TestNotificationServer.h"

#include <cstdlib>
#include <cstring>

namespace ob::test {

namespace {

constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";

// sd-bus allocates the array and each string in it, and the caller owns them, so both are freed
// once copied. A failed read or a null list gives an empty vector.
std::vector<std::string> readStrings(sd_bus_message* m) {
    char** list = nullptr;
    std::vector<std::string> out;
    if (sd_bus_message_read_strv(m, &list) < 0 || !list) return out;
    for (char** s = list; *s; ++s) {
        out.emplace_back(*s);
        std::free(*s);
    }
    std::free(list);
    return out;
}

bool is(sd_bus_message* m, const char* member) {
    return std::strcmp(sd_bus_message_get_member(m), member) == 0;
}

} // namespace

// The connection goes to the user bus that the environment names at this moment, so a private bus
// must be set up first. Any failing step returns early and leaves ready_ false, which is how the
// test learns of it.
TestNotificationServer::TestNotificationServer(bool notifications, bool userManager) {
    if (sd_bus_open_user(&bus_) < 0) return;
    if (notifications && (sd_bus_request_name(bus_, "org.freedesktop.Notifications", 0) < 0 ||
                          sd_bus_add_object(bus_, nullptr, kPath, onNotifications, this) < 0))
        return;
    if (userManager && (sd_bus_request_name(bus_, "org.freedesktop.systemd1", 0) < 0 ||
                        sd_bus_add_object(bus_, nullptr, "/org/freedesktop/systemd1", onManager, this) < 0))
        return;
    ready_ = true;
}

TestNotificationServer::~TestNotificationServer() {
    sd_bus_flush_close_unref(bus_);
}

// Handles whatever is queued and returns without waiting; sd_bus_process gives 0 when nothing is
// left and a negative value on an error, and both end the loop.
void TestNotificationServer::process() {
    while (sd_bus_process(bus_, nullptr) > 0) {
    }
}

void TestNotificationServer::click(std::uint32_t id) {
    sd_bus_emit_signal(bus_, kPath, kInterface, "ActionInvoked", "us", id, "default");
    // Flushing sends the signal now; otherwise it could sit in the output queue until the next
    // process().
    sd_bus_flush(bus_);
}

void TestNotificationServer::close(std::uint32_t id) {
    sd_bus_emit_signal(bus_, kPath, kInterface, "NotificationClosed", "uu", id, 2u);
    sd_bus_flush(bus_);
}

// Returning 0 for a member not listed here leaves the call unhandled, and sd-bus then answers it
// with an error itself.
int TestNotificationServer::onNotifications(sd_bus_message* m, void* self, sd_bus_error*) {
    auto& server = *static_cast<TestNotificationServer*>(self);
    if (is(m, "GetCapabilities")) {
        if (!server.answersCapabilities) return 1; // handled, never answered
        return sd_bus_reply_method_return(m, "as", 3, "body", "body-markup", "actions");
    }
    if (is(m, "GetServerInformation")) return sd_bus_reply_method_return(m, "ssss", "test", "ob", "1", "1.2");
    if (is(m, "Notify")) {
        const char *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
        std::uint32_t replaces = 0;
        std::int32_t timeout = 0;
        // A message is read strictly front to back: five plain values, the actions, the hints,
        // which are skipped, and last the timeout. Leaving one out would make the next read meet
        // the wrong type.
        sd_bus_message_read(m, "susss", &app, &replaces, &icon, &summary, &body);
        std::vector<std::string> actions = readStrings(m);
        sd_bus_message_skip(m, "a{sv}");
        sd_bus_message_read(m, "i", &timeout);
        // A refused notification is not recorded and uses up no identifier.
        if (!server.notifyError.empty())
            return sd_bus_reply_method_errorf(m, server.notifyError.c_str(),
                                              "the test refuses notifications");
        // The strings are copied because the pointers lead into the message, which does not
        // outlive the call. The first notification gets identifier 1, and the reply carries the
        // same number that was stored.
        server.shown.push_back(
            {++server.lastId_, summary ? summary : "", body ? body : "", std::move(actions)});
        return sd_bus_reply_method_return(m, "u", server.lastId_);
    }
    return 0;
}

int TestNotificationServer::onManager(sd_bus_message* m, void* self, sd_bus_error*) {
    auto& server = *static_cast<TestNotificationServer*>(self);
    if (is(m, "Get")) return sd_bus_reply_method_return(m, "v", "s", "252");
    if (is(m, "StopUnit")) {
        const char *unit = nullptr, *mode = nullptr;
        sd_bus_message_read(m, "ss", &unit, &mode);
        server.stopped.emplace_back(unit ? unit : "");
        return sd_bus_reply_method_return(m, "o", "/org/freedesktop/systemd1/job/2");
    }
    if (!is(m, "StartTransientUnit")) return 0;
    TimerRequest request;
    const char *unit = nullptr, *mode = nullptr;
    sd_bus_message_read(m, "ss", &unit, &mode);
    request.unit = unit ? unit : "";
    // The unit's own properties are an array of name and variant pairs. OnCalendar is kept and the
    // other variants are skipped, since a container can be left only when it has been read to its
    // end.
    sd_bus_message_enter_container(m, 'a', "(sv)");
    while (sd_bus_message_enter_container(m, 'r', "sv") > 0) {
        const char* key = nullptr;
        sd_bus_message_read(m, "s", &key);
        const char* value = nullptr;
        if (std::strcmp(key, "OnCalendar") == 0 && sd_bus_message_read(m, "v", "s", &value) >= 0)
            request.calendar = value;
        else
            sd_bus_message_skip(m, "v");
        sd_bus_message_exit_container(m);
    }
    sd_bus_message_exit_container(m);
    // Next comes the array of auxiliary units, of which the first is read: its name, then its
    // properties in the same pair form.
    sd_bus_message_enter_container(m, 'a', "(sa(sv))");
    sd_bus_message_enter_container(m, 'r', "sa(sv)");
    const char* service = nullptr;
    sd_bus_message_read(m, "s", &service);
    request.service = service ? service : "";
    sd_bus_message_enter_container(m, 'a', "(sv)");
    while (sd_bus_message_enter_container(m, 'r', "sv") > 0) {
        const char* key = nullptr;
        sd_bus_message_read(m, "s", &key);
        if (std::strcmp(key, "ExecStart") == 0) {
            // The variant holds an array of commands, each a path, an argument list and a flag.
            // The first command's arguments are kept; the path and the flag are read only to move
            // past them. The three exits below match these three enters, innermost first.
            sd_bus_message_enter_container(m, 'v', "a(sasb)");
            sd_bus_message_enter_container(m, 'a', "(sasb)");
            sd_bus_message_enter_container(m, 'r', "sasb");
            const char* path = nullptr;
            sd_bus_message_read(m, "s", &path);
            request.command = readStrings(m);
            int ignoreFailure = 0;
            sd_bus_message_read(m, "b", &ignoreFailure);
            sd_bus_message_exit_container(m);
            sd_bus_message_exit_container(m);
            sd_bus_message_exit_container(m);
        } else {
            sd_bus_message_skip(m, "v");
        }
        sd_bus_message_exit_container(m);
    }
    server.timers.push_back(std::move(request));
    return sd_bus_reply_method_return(m, "o", "/org/freedesktop/systemd1/job/1");
}

} // namespace ob::test
