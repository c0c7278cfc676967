// Turns SDL's events into the engine's input state. The application pumps SDL's queue and hands
// every event here; touch fingers keep their own ids, and the mouse events SDL makes up from
// touches are dropped so that a tap is never seen twice. It also plays the game's vibration: the
// rumble of every open controller, and in a browser the phone's own motor.
#pragma once

#include "engine/input/Vibration.h"

#include <array>
#include <cstdint>

union SDL_Event;
struct _SDL_GameController;

namespace ob {

class SdlInput : public Vibration::Device {
public:
    static constexpr int kMaximumControllers = 4;

    SdlInput();
    ~SdlInput() override;
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Opens the controllers already plugged in; later ones arrive as events. Needs SDL's game
    // controller subsystem; without it, controllers are simply not used.
    void openControllers();
    void closeControllers();

    void handleEvent(const SDL_Event& event);

    void vibrate(float seconds, float strength) override;

private:
    struct Finger {
        std::int64_t device = 0;
        std::int64_t finger = 0;
        bool used = false;
    };
    struct Controller {
        _SDL_GameController* handle = nullptr;
        std::int32_t instanceId = -1;
    };

    int fingerSlot(std::int64_t device, std::int64_t finger, bool create);
    void addController(int deviceIndex);
    void removeController(std::int32_t instanceId);
    int connectedControllers() const;
    void setModifier(int which, bool down);

    std::array<Finger, 10> fingers_{};
    std::array<Controller, kMaximumControllers> controllers_{};
    std::array<bool, 6> modifiers_{}; // left/right shift, control, alt
};

} // namespace ob
