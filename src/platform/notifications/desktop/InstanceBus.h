// The running game on the session bus, under a well-known name made from its data folder's lock,
// so that a second copy started on the same folder asks it to come to the front instead of
// writing over its progress. The request is org.freedesktop.Application's Activate, as other
// single-instance desktop programs answer it.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <systemd/sd-bus.h>

namespace ob {

class SessionBus;

class InstanceBus {
public:
    enum class Answer {
        Activated, // the running copy said it comes to the front
        NoBus, // there is no session bus to ask on
        NoAnswer, // nobody owns the name, or the owner did not answer in time (see `error`)
    };

    // The well-known name for a data folder's lock identity ("803_1a2b"). Copies on other
    // folders get other names, so they run side by side.
    static std::string busName(std::string_view folderIdentity);
    // The object the running copy serves: the application's identifier as a path.
    static const char* objectPath();

    // For the running copy: takes the name on the session bus, without waiting for the answer.
    // Null, with `error` saying why, when there is no session bus.
    static std::unique_ptr<InstanceBus> serve(const std::string& name, std::string& error);
    ~InstanceBus();
    InstanceBus(const InstanceBus&) = delete;
    InstanceBus& operator=(const InstanceBus&) = delete;

    // Once per frame: answers what arrived, without waiting.
    void process();
    // True once for each Activate received since the last call.
    bool takeActivation();

    // For a second copy: asks the owner of `name` to come to the front and waits at most
    // `timeout` for its answer (nothing else runs in that copy).
    static Answer activate(const std::string& name, std::chrono::milliseconds timeout, std::string& error);

private:
    explicit InstanceBus(std::unique_ptr<SessionBus> bus);
    static int onActivate(sd_bus_message* message, void* self, sd_bus_error* error);

    std::unique_ptr<SessionBus> bus_;
    sd_bus_slot* object_ = nullptr;
    sd_bus_slot* nameRequest_ = nullptr;
    int activations_ = 0;
};

} // namespace ob
