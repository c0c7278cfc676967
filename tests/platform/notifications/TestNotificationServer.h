// A small notification service (and, if asked, a user manager's timer calls) on the test's
// private bus: it records what it was sent and reports clicks and closes when the test says.
#pragma once

#include <cstdint>
#include <string>
#include <systemd/sd-bus.h>
#include <vector>

namespace ob::test {

class TestNotificationServer {
public:
    struct Shown {
        std::uint32_t id;
        std::string summary;
        std::string body;
        std::vector<std::string> actions;
    };
    struct TimerRequest {
        std::string unit;
        std::string calendar;
        std::string service;
        std::vector<std::string> command;
    };

    TestNotificationServer(bool notifications, bool userManager);
    ~TestNotificationServer();
    TestNotificationServer(const TestNotificationServer&) = delete;
    TestNotificationServer& operator=(const TestNotificationServer&) = delete;

    bool ready() const { return ready_; }
    sd_bus* bus() const { return bus_; }
    void process();

    void click(std::uint32_t id);
    void close(std::uint32_t id);

    // Not empty: Notify is answered with this error name, as a failing service would.
    std::string notifyError;
    // False: GetCapabilities is never answered, as a hung service would not.
    bool answersCapabilities = true;

    std::vector<Shown> shown;
    std::vector<TimerRequest> timers;
    std::vector<std::string> stopped;

private:
    static int onNotifications(sd_bus_message* m, void* self, sd_bus_error*);
    static int onManager(sd_bus_message* m, void* self, sd_bus_error*);

    sd_bus* bus_ = nullptr;
    std::uint32_t lastId_ = 0;
    bool ready_ = false;
};

} // namespace ob::test
