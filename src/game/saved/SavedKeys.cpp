/*
 * Reads and writes saved values through Preferences, using the names and defaults the key structs
 * carry. The fixed names are also gathered in one table, which serves both the type lookup and the
 * reservation of room before play. Planet keys are the planet's name plus a suffix, formed on each
 * call by the string_view overloads or once in a PlanetKeys.
 */
#include "game/saved/SavedKeys.h"

#include "platform/prefs/Preferences.h"

namespace ob::game {

namespace {
constexpr std::string_view kPercentSuffix = "percent";
constexpr std::string_view kUnlockSuffix = "lock";
} // namespace

namespace keys {
// Progress is saved under the bare planet name, which is why savedKeyType() accepts an empty
// suffix.
std::string planetProgress(std::string_view planet) {
    return std::string(planet);
}
std::string planetPercent(std::string_view planet) {
    return std::string(planet).append(kPercentSuffix);
}
std::string planetUnlock(std::string_view planet) {
    return std::string(planet).append(kUnlockSuffix);
}
} // namespace keys

namespace {
using Type = PreferenceValue::Type;
// The parameter type ties each table entry to its key's struct: passing a FloatKey here does not
// compile, so a key cannot be listed with the wrong type.
constexpr SavedKey integer(const IntKey& key) {
    return {key.name, Type::Integer};
}
template <class Enum> constexpr SavedKey integer(const EnumKey<Enum>& key) {
    return {key.name, Type::Integer};
}
constexpr SavedKey real(const FloatKey& key) {
    return {key.name, Type::Real};
}
constexpr SavedKey text(const StringKey& key) {
    return {key.name, Type::Text};
}

constexpr std::array kFixedKeys{
    text(keys::planetToLoad),       integer(keys::difficulty),    integer(keys::unlockLaser),
    integer(keys::firstEnemyAwake), integer(keys::firstTime),     integer(keys::firstTeleporter),
    integer(keys::firstShielder),   integer(keys::firstExploder), integer(keys::firstRunner),
    integer(keys::firstGeneric),    integer(keys::firstAmmo),     integer(keys::firstEnergy),
    integer(keys::firstTimeBarrel), integer(keys::firstBomb),     integer(keys::reminders),
    text(keys::language),           integer(keys::screenShake),   real(keys::effectsVolume),
    real(keys::renderScale),        integer(keys::frameRateCap),  integer(keys::vibration),
    integer(keys::graphics),        real(keys::musicVolume),      integer(keys::reduceEffects),
    real(keys::controlSize),        integer(keys::leftHanded),
};
} // namespace

// The table has static storage, so the returned span stays valid for the whole run.
std::span<const SavedKey> fixedKeys() {
    return kFixedKeys;
}

std::optional<PreferenceValue::Type> savedKeyType(std::string_view key,
                                                  std::span<const std::string_view> planets) {
    for (const SavedKey& fixed : kFixedKeys)
        if (fixed.name == key) return fixed.type;
    // With the planet "planetgreen", the key "planetgreenpercent" leaves "percent" and is Real. An
    // unmatched suffix moves on to the next planet instead of giving up, because one planet's name
    // may be the start of another's.
    for (std::string_view planet : planets) {
        if (!key.starts_with(planet)) continue;
        const std::string_view suffix = key.substr(planet.size());
        if (suffix.empty() || suffix == kUnlockSuffix) return Type::Integer;
        if (suffix == kPercentSuffix) return Type::Real;
    }
    return std::nullopt;
}

int load(const IntKey& key) {
    return Preferences::getInt(key.name, key.defaultValue);
}
void save(const IntKey& key, int value) {
    Preferences::setInt(key.name, value);
}
float load(const FloatKey& key) {
    return Preferences::getFloat(key.name, key.defaultValue);
}
void save(const FloatKey& key, float value) {
    Preferences::setFloat(key.name, value);
}
std::string load(const StringKey& key) {
    return Preferences::getString(key.name, std::string(key.defaultValue));
}
void save(const StringKey& key, std::string_view value) {
    Preferences::setString(key.name, std::string(value));
}

// The members are full strings of their own, so the planet view need not outlive the constructor.
PlanetKeys::PlanetKeys(std::string_view planet)
    : progress(keys::planetProgress(planet)), percent(keys::planetPercent(planet)),
      unlock(keys::planetUnlock(planet)) {}

int loadPlanetProgress(const PlanetKeys& planet) {
    return Preferences::getInt(planet.progress, keys::kPlanetProgressDefault);
}
void savePlanetProgress(const PlanetKeys& planet, int value) {
    Preferences::setInt(planet.progress, value);
}
void savePlanetPercent(const PlanetKeys& planet, float value) {
    Preferences::setFloat(planet.percent, value);
}

// This overload and the ones below build a new key string on every call; code that saves often
// during play uses PlanetKeys instead.
int loadPlanetProgress(std::string_view planet) {
    return Preferences::getInt(keys::planetProgress(planet), keys::kPlanetProgressDefault);
}
void savePlanetProgress(std::string_view planet, int value) {
    Preferences::setInt(keys::planetProgress(planet), value);
}
float loadPlanetPercent(std::string_view planet) {
    return Preferences::getFloat(keys::planetPercent(planet), keys::kPlanetPercentDefault);
}
void savePlanetPercent(std::string_view planet, float value) {
    Preferences::setFloat(keys::planetPercent(planet), value);
}
int loadPlanetUnlock(std::string_view planet) {
    return Preferences::getInt(keys::planetUnlock(planet), keys::kPlanetUnlockDefault);
}
void savePlanetUnlock(std::string_view planet, int value) {
    Preferences::setInt(keys::planetUnlock(planet), value);
}

// Reserves the same names that the later saves use, so a fixed key left out of the table would
// also miss its room here.
void reserveKeysOfPlay(const PlanetKeys& planet) {
    for (const SavedKey& key : kFixedKeys)
        Preferences::reserveKey(key.name);
    for (const std::string* key : {&planet.progress, &planet.percent, &planet.unlock})
        Preferences::reserveKey(*key);
}

// Any value other than 0 counts as already claimed. The claim holds even if the caller then finds
// no panel to show: the next call returns false.
bool claimFirstTime(const IntKey& flag) {
    if (load(flag) != 0) return false;
    save(flag, 1);
    return true;
}

} // namespace ob::game
