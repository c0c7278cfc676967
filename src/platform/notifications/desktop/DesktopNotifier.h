// The desktop's notification service (org.freedesktop.Notifications) as a client: whether it
// is there and reads markup, showing a notification, and the clicks and closes it reports.
#pragma once

#include "platform/notifications/desktop/SessionBus.h"

#include <cstdint>
#include <functional>
#include <string>

namespace ob {

class DesktopNotifier {
public:
    static constexpr const char* kOpenAction = "default";

    explicit DesktopNotifier(SessionBus& bus);

    // Asks the service for its capabilities; the answer sets state() and markup.
    void probe();
    BusServiceState state() const { return state_; }
    // What the service answered when the state is Slow or Failing.
    const std::string& problem() const { return problem_; }
    bool readsMarkup() const { return markup_; }

    // Shows a notification; `shown` gets the service's number for it, or 0 and what went wrong
    // (the service's error, or that it did not answer in time). With `openable`, clicking it
    // reports kOpenAction through onAction.
    using Shown = std::function<void(std::uint32_t id, const std::string& problem)>;
    void show(const std::string& title, const std::string& text, bool openable, Shown shown);
    void onAction(std::function<void(std::uint32_t id, const std::string& action)> handler);
    void onClosed(std::function<void(std::uint32_t id)> handler);

private:
    SessionBus& bus_;
    BusServiceState state_ = BusServiceState::Unknown;
    std::string problem_;
    bool markup_ = false;
};

} // namespace ob
