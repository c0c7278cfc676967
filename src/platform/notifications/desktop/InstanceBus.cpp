/*
 * Covers both ends of the single-instance handshake. The running copy calls serve() once, then
 * process() and takeActivation() as it goes; requests are merely counted in between. A second copy
 * uses activate() alone, which opens a connection of its own and blocks on it. Both sides must get
 * the name from busName() with the same folder identity, or they will not meet.
 */
#include "platform/notifications/desktop/InstanceBus.h"

#include "platform/notifications/desktop/SessionBus.h"

#include <cerrno>
#include <cstring>
#include <systemd/sd-bus.h>

namespace ob {

namespace {

// The game's application identifier (set once, in the top CMakeLists.txt); its bus names and
// object path derive from it.
constexpr const char* kApplicationId = OB_APP_ID;
constexpr const char* kInterface = "org.freedesktop.Application";

// A bus name element holds letters, digits, '_' and '-' only and starts with no digit.
std::string nameElement(std::string_view text) {
    // The prefix keeps a leading digit legal: 803_1a2b becomes Folder_803_1a2b.
    std::string element = "Folder_";
    for (char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        // Works byte by byte, so a character of several bytes in UTF-8 turns into as many
        // underscores.
        element += plain ? c : '_';
    }
    return element;
}

} // namespace

std::string InstanceBus::busName(std::string_view folderIdentity) {
    return std::string(kApplicationId) + "." + nameElement(folderIdentity);
}

// The application id with '/' for each '.', as D-Bus applications name their objects.
const char* InstanceBus::objectPath() {
    // An id of org.example.Game gives /org/example/Game. The string is static so that the pointer
    // returned stays valid for the run.
    static const std::string path = [] {
        std::string p = "/";
        for (const char* c = kApplicationId; *c; ++c)
            p += *c == '.' ? '/' : *c;
        return p;
    }();
    return path.c_str();
}

InstanceBus::InstanceBus(std::unique_ptr<SessionBus> bus) : bus_(std::move(bus)) {}

InstanceBus::~InstanceBus() {
    // Members are destroyed after this body, so bus_ is still there when the slots are released.
    // Releasing object_ also ends calls to onActivate() with a pointer to this instance.
    sd_bus_slot_unref(nameRequest_);
    sd_bus_slot_unref(object_);
}

std::unique_ptr<InstanceBus> InstanceBus::serve(const std::string& name, std::string& error) {
    std::unique_ptr<SessionBus> bus = SessionBus::open(error);
    if (!bus) return nullptr;
    std::unique_ptr<InstanceBus> instance(new InstanceBus(std::move(bus)));
    static const sd_bus_vtable kVtable[] = {
        SD_BUS_VTABLE_START(0),
        SD_BUS_METHOD("Activate", "a{sv}", "", onActivate, SD_BUS_VTABLE_UNPRIVILEGED),
        SD_BUS_VTABLE_END,
    };
    // The instance's address is registered as the handler's user data, so the object must stay
    // where it is; it lives on the heap and cannot be copied.
    int result = sd_bus_add_object_vtable(instance->bus_->get(), &instance->object_, objectPath(), kInterface,
                                          kVtable, instance.get());
    // The object is added before the name is asked for, so whoever finds the name finds Activate
    // behind it. Flags of 0 neither take the name from its owner nor queue for it.
    if (result >= 0)
        // The answer needs no handling: a copy that did not get the name is simply not reached.
        result = sd_bus_request_name_async(instance->bus_->get(), &instance->nameRequest_, name.c_str(), 0,
                                           nullptr, nullptr);
    if (result < 0) {
        error = std::strerror(-result);
        return nullptr;
    }
    return instance;
}

int InstanceBus::onActivate(sd_bus_message* message, void* self, sd_bus_error*) {
    // self is the pointer serve() registered. The reply goes out at once, before the game has
    // acted on the request.
    ++static_cast<InstanceBus*>(self)->activations_;
    return sd_bus_reply_method_return(message, "");
}

void InstanceBus::process() {
    bus_->process();
}

bool InstanceBus::takeActivation() {
    if (activations_ == 0) return false;
    // Requests that came in since the last call merge: after three of them this returns true once,
    // then false.
    activations_ = 0;
    return true;
}

InstanceBus::Answer InstanceBus::activate(const std::string& name, std::chrono::milliseconds timeout,
                                          std::string& error) {
    sd_bus* bus = nullptr;
    int result = sd_bus_open_user(&bus);
    if (result < 0) {
        error = std::strerror(-result);
        return Answer::NoBus;
    }
    sd_bus_message* call = nullptr;
    sd_bus_message* reply = nullptr;
    sd_bus_error failure = SD_BUS_ERROR_NULL;
    result = sd_bus_message_new_method_call(bus, &call, name.c_str(), objectPath(), kInterface, "Activate");
    if (result >= 0) result = sd_bus_message_append(call, "a{sv}", 0);
    // sd-bus counts in microseconds, so 2000 ms becomes 2000000; a timeout of 0 would select its
    // default instead of no wait.
    if (result >= 0)
        result =
            sd_bus_call(bus, call, static_cast<std::uint64_t>(timeout.count()) * 1000u, &failure, &reply);
    Answer answer = Answer::Activated;
    if (result < 0) {
        answer = Answer::NoAnswer;
        // A D-Bus error carries a name and perhaps a message; a local failure, such as a call that
        // could not be built, has just the negative errno.
        error = sd_bus_error_is_set(&failure)
                    ? std::string(failure.name) + ": " + (failure.message ? failure.message : "")
                    : std::string(std::strerror(-result));
    }
    // Runs on success and failure alike; the unref calls accept the null pointers left by a step
    // that was not reached.
    sd_bus_error_free(&failure);
    sd_bus_message_unref(reply);
    sd_bus_message_unref(call);
    sd_bus_flush_close_unref(bus);
    return answer;
}

} // namespace ob
