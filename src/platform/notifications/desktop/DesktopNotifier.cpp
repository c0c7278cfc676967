/*
 * Builds the D-Bus calls by hand with sd-bus and turns their replies into plain values for
 * callbacks. probe() should come before show(), because its answer decides whether the body text
 * is escaped. Replies and signals arrive through handlers given to the SessionBus, which this
 * class only refers to, so the bus must outlive it.
 */
#include "platform/notifications/desktop/DesktopNotifier.h"

#include "platform/notifications/desktop/NotificationMarkup.h"

#include <cstring>
#include <systemd/sd-bus.h>

namespace ob {

namespace {
constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";
constexpr const char* kApplication = "Orbital Bloom";
constexpr std::uint8_t kNormalUrgency = 1; // the channel's default importance
} // namespace

DesktopNotifier::DesktopNotifier(SessionBus& bus) : bus_(bus) {}

void DesktopNotifier::probe() {
    sd_bus_message* call = bus_.newCall(kService, kPath, kInterface, "GetCapabilities");
    const bool sent = bus_.send(call, [this](sd_bus_message* reply, const sd_bus_error* error) {
        if (!reply) {
            state_ = SessionBus::stateAfter(error);
            problem_ = SessionBus::describe(error);
            return;
        }
        // Any reply proves the service is there, so the state is set before the list is read; a
        // list that cannot be read just leaves markup_ false.
        state_ = BusServiceState::Available;
        if (sd_bus_message_enter_container(reply, 'a', "s") < 0) return;
        const char* capability = nullptr;
        while (sd_bus_message_read(reply, "s", &capability) > 0)
            if (std::strcmp(capability, "body-markup") == 0) markup_ = true;
        sd_bus_message_exit_container(reply);
    });
    if (!sent) state_ = BusServiceState::Missing;
}

void DesktopNotifier::show(const std::string& title, const std::string& text, bool openable, Shown shown) {
    // The summary is plain text everywhere; only the body may be read as markup.
    const std::string body = markup_ ? escapeNotificationMarkup(text) : text;
    sd_bus_message* call = bus_.newCall(kService, kPath, kInterface, "Notify");
    // Arguments must follow Notify's signature, susssasa{sv}i. The 0 is the number of a
    // notification to replace, meaning none.
    bool built =
        call && sd_bus_message_append(call, "susss", kApplication, 0u, "", title.c_str(), body.c_str()) >= 0;
    built = built && sd_bus_message_open_container(call, 'a', "s") >= 0;
    // Actions are a flat list of pairs, a key and then its label; without openable the array is
    // still sent, with no elements.
    if (built && openable) built = sd_bus_message_append(call, "ss", kOpenAction, "Open") >= 0;
    built = built && sd_bus_message_close_container(call) >= 0;
    built = built && sd_bus_message_append(call, "a{sv}", 1, "urgency", "y", kNormalUrgency) >= 0;
    // An expiry of -1 leaves it to the service how long the notification stays.
    built = built && sd_bus_message_append(call, "i", -1) >= 0;
    if (!built) {
        // Also reached when newCall() gave null, which sd-bus's unref accepts. From here on, shown
        // may run before show() has returned.
        sd_bus_message_unref(call);
        shown(0, "the call could not be made");
        return;
    }
    const bool sent = bus_.send(call, [shown](sd_bus_message* reply, const sd_bus_error* error) {
        std::uint32_t id = 0;
        if (!reply) {
            shown(0, SessionBus::stateAfter(error) == BusServiceState::Slow
                         ? "no answer in time (" + SessionBus::describe(error) + ")"
                         : SessionBus::describe(error));
            return;
        }
        // The service numbers notifications from 1, so 0 is free to mean failure to the caller.
        if (sd_bus_message_read(reply, "u", &id) < 0 || id == 0) {
            shown(0, "the answer carried no notification number");
            return;
        }
        shown(id, "");
    });
    if (!sent) shown(0, "the call could not be sent");
}

void DesktopNotifier::onAction(std::function<void(std::uint32_t, const std::string&)> handler) {
    bus_.subscribe(kPath, kInterface, "ActionInvoked", [handler](sd_bus_message* signal) {
        std::uint32_t id = 0;
        const char* action = nullptr;
        // The string belongs to the signal message, so it is handed on while the signal is still
        // being handled.
        if (sd_bus_message_read(signal, "us", &id, &action) >= 0 && action) handler(id, action);
    });
}

void DesktopNotifier::onClosed(std::function<void(std::uint32_t)> handler) {
    bus_.subscribe(kPath, kInterface, "NotificationClosed", [handler](sd_bus_message* signal) {
        std::uint32_t id = 0;
        if (sd_bus_message_read(signal, "u", &id) >= 0) handler(id);
    });
}

} // namespace ob
