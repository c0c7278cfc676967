// Every key of the preference store, with its type and default, in one place: no key string is
// spelled anywhere else in the game.
#pragma once

#include "game/saved/Difficulty.h"
#include "platform/prefs/PreferenceValue.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ob::game {

struct IntKey {
    std::string_view name;
    int defaultValue;
};
struct FloatKey {
    std::string_view name;
    float defaultValue;
};
struct StringKey {
    std::string_view name;
    std::string_view defaultValue;
};
// A key saved as the number of one value of a closed set (an enum class over int): the number is
// converted by load() and save() and nowhere else.
template <class Enum> struct EnumKey {
    std::string_view name;
    Enum defaultValue;
};

namespace keys {

// The first planet: the default planet to load, and the one whose completion opens the menu.
inline constexpr std::string_view kStartingPlanet = "planetgreen";

inline constexpr StringKey planetToLoad{"planetToLoad", kStartingPlanet};
inline constexpr EnumKey<Difficulty> difficulty{"dificulty", Difficulty::Easy};
inline constexpr IntKey unlockLaser{"unlockLaser", 0};
inline constexpr IntKey firstEnemyAwake{"firstEnemyAwake", 0};
inline constexpr IntKey firstTime{"firstTime", 0};
inline constexpr IntKey firstTeleporter{"firstTeleporter", 0};
inline constexpr IntKey firstShielder{"firstShielder", 0};
inline constexpr IntKey firstExploder{"firstExploder", 0};
inline constexpr IntKey firstRunner{"firstRunner", 0};
inline constexpr IntKey firstGeneric{"firstGeneric", 0};
inline constexpr IntKey firstAmmo{"firstAmmo", 0};
inline constexpr IntKey firstEnergy{"firstEnergy", 0};
inline constexpr IntKey firstTimeBarrel{"firstTimeBarrel", 0};
inline constexpr IntKey firstBomb{"firstBomb", 0};
// The settings panel's reminders switch: 1 on, 0 off.
inline constexpr IntKey reminders{"reminders", 1};
// The language chosen in the settings ("de", "ru", ...); empty follows the device's language.
inline constexpr StringKey language{"language", ""};

// The player's settings. The defaults are the game as it plays without them.
inline constexpr IntKey screenShake{"screenShake", 1}; // 1: the camera shakes on hits
inline constexpr FloatKey effectsVolume{"effectsVolume", 1}; // 0..1, every sound but the music
inline constexpr IntKey graphics{"graphics", 1}; // 1 high (post-processing, lens flares), 0 low
// The share of the screen's pixels, along each axis, the 3D scene is drawn with: 0 chooses it from
// the frame time; 0.35..1 holds that share.
inline constexpr FloatKey renderScale{"renderScale", 0};
// Frames per second at most: 0 keeps the usual pace (the display's own on the desktop, 60 in a
// browser); 30 saves battery.
inline constexpr IntKey frameRateCap{"frameRateCap", 0};
inline constexpr IntKey vibration{"vibration", 1}; // 1: a short vibration on a lost life and the bomb
// 0..1, the music as a whole, on top of the volume its own slider sets.
inline constexpr FloatKey musicVolume{"musicVolume", 1};
inline constexpr IntKey reduceEffects{"reduceEffects", 0}; // 1: dimmer flashes, bursts and lens flares
// The joystick's and the fire buttons' scale, 0.85..1.4.
inline constexpr FloatKey controlSize{"controlSize", 1};
inline constexpr IntKey leftHanded{"leftHanded", 0}; // 1: the joystick on the right, fire on the left

// The ten information flags in the order of the panels they guard (panel index = position).
inline constexpr std::array<IntKey, 10> informationFlags{
    firstGeneric,    firstRunner, firstShielder, firstTeleporter, firstExploder,
    firstTimeBarrel, firstAmmo,   firstEnergy,   firstBomb,       firstTime};

// Per-planet keys, formed from the planet's name.
std::string planetProgress(std::string_view planet); // absolute progress, integer, default 0
std::string planetPercent(std::string_view planet); // fraction 0..1, float, default 0
std::string planetUnlock(std::string_view planet); // 1 once unlocked, integer, default 0
inline constexpr int kPlanetProgressDefault = 0;
inline constexpr float kPlanetPercentDefault = 0;
inline constexpr int kPlanetUnlockDefault = 0;

} // namespace keys

// Every key saved under a fixed name, with its type: a key added above joins this list too
// (SavedKeys.cpp), or a progress file holding it is refused on import.
struct SavedKey {
    std::string_view name;
    PreferenceValue::Type type;
};
std::span<const SavedKey> fixedKeys();
// The type `key` is saved with: a fixed key, or a per-planet key of one of `planets`; none for
// a key the game never saves.
std::optional<PreferenceValue::Type> savedKeyType(std::string_view key,
                                                  std::span<const std::string_view> planets);

// Typed access with each key's own default.
int load(const IntKey& key);
void save(const IntKey& key, int value);
float load(const FloatKey& key);
void save(const FloatKey& key, float value);
std::string load(const StringKey& key);
void save(const StringKey& key, std::string_view value);
template <class Enum> Enum load(const EnumKey<Enum>& key) {
    return static_cast<Enum>(load(IntKey{key.name, static_cast<int>(key.defaultValue)}));
}
template <class Enum> void save(const EnumKey<Enum>& key, Enum value) {
    save(IntKey{key.name, static_cast<int>(key.defaultValue)}, static_cast<int>(value));
}

// The three keys of one planet, formed once so that saving a kill builds no strings.
struct PlanetKeys {
    explicit PlanetKeys(std::string_view planet = {});
    std::string progress;
    std::string percent;
    std::string unlock;
};
int loadPlanetProgress(const PlanetKeys& planet);
void savePlanetProgress(const PlanetKeys& planet, int value);
void savePlanetPercent(const PlanetKeys& planet, float value);

int loadPlanetProgress(std::string_view planet);
void savePlanetProgress(std::string_view planet, int value);
float loadPlanetPercent(std::string_view planet);
void savePlanetPercent(std::string_view planet, float value);
int loadPlanetUnlock(std::string_view planet);
void savePlanetUnlock(std::string_view planet, int value);

// Makes room in the store, at a scene load, for every key that play may write for the first
// time (first-time flags, the laser unlock, the settings, this planet's keys), so that such a
// write in the middle of a frame allocates nothing.
void reserveKeysOfPlay(const PlanetKeys& planet);

// Show-once protocol of an information flag: false when it was already set; otherwise it is
// written as 1 first and true is returned, so the caller shows the panel after the write.
bool claimFirstTime(const IntKey& flag);

} // namespace ob::game
