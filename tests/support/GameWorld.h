// The test world for game code: the real engine headless with every system of the game (physics,
// input, interface, silent audio, a render system without a backend, preference commits), an
// in-memory preference store, a recording notification service, English as the device language and a 1280x720
// screen.
#pragma once

#include "engine/input/Key.h"
#include "platform/notifications/RecordingNotificationService.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "support/TestWorld.h"

#include <memory>
#include <string>
#include <vector>

namespace ob::app {
class EngineSystems;
}

namespace ob::test {

class GameWorld : public TestWorld {
public:
    explicit GameWorld(std::uint64_t seed = 1);
    ~GameWorld();

    MemoryPreferenceStore& preferences() { return preferences_; }
    RecordingNotificationService& notifications() { return notifications_; }
    app::EngineSystems& systems() { return *systems_; }

    // Loads the real "Game" scene (registering the game's scenes and templates first).
    Scene& loadGame();
    // Registers a bare planet template: nature objects (tagged "Nature", with a Nature component
    // and unit scale) at these positions relative to the planet, which sits at the origin; and
    // makes it the planet to load.
    void usePlanet(const std::string& name, const std::vector<Vector3>& natureSpots);
    // Starts a game as the start button does, then runs one frame.
    void startGame();

    // Holds a key down (or lets it go) from the next frame on, as a player would.
    void holdKey(Key key, bool down = true);
    // A finger down and up on a screen point over the next two frames.
    void tap(const Vector2& screenPoint, int fingerId = 0);

private:
    MemoryPreferenceStore preferences_;
    RecordingNotificationService notifications_;
    std::unique_ptr<app::EngineSystems> systems_;
};

} // namespace ob::test
