/*
 * Reads and writes the game's saved values through Preferences. Typed keys carry their own name
 * and default, while a planet's three values are stored under names built from the planet's name.
 * Those can be reached by the plain name, which builds the key on each call, or by a PlanetKeys,
 * which holds the finished strings. A value that has not been saved reads as its default.
 */
#include "game/planet/SavedKeys.h"

#include "platform/prefs/Preferences.h"

namespace ob::game {

namespace keys {
// A planet "Ice" keeps its progress under "Ice", its percent under "Icepercent" and its lock under
// "Icelock". Changing a suffix would lose sight of values already saved.
std::string planetProgress(std::string_view planet) { return std::string(planet); }
std::string planetPercent(std::string_view planet) { return std::string(planet) + "percent"; }
std::string planetUnlock(std::string_view planet) { return std::string(planet) + "lock"; }
} // namespace keys

int load(const IntKey& key) { return Preferences::getInt(key.name, key.defaultValue); }
void save(const IntKey& key, int value) { Preferences::setInt(key.name, value); }
float load(const FloatKey& key) { return Preferences::getFloat(key.name, key.defaultValue); }
void save(const FloatKey& key, float value) { Preferences::setFloat(key.name, value); }
std::string load(const StringKey& key) { return Preferences::getString(key.name, std::string(key.defaultValue)); }
void save(const StringKey& key, std::string_view value) { Preferences::setString(key.name, std::string(value)); }

// Builds the three strings once, so that saves made with this object put no new strings together.
PlanetKeys::PlanetKeys(std::string_view planet)
    : progress(keys::planetProgress(planet)), percent(keys::planetPercent(planet)), unlock(keys::planetUnlock(planet)) {}

int loadPlanetProgress(const PlanetKeys& planet) {
    return Preferences::getInt(planet.progress, keys::kPlanetProgressDefault);
}
void savePlanetProgress(const PlanetKeys& planet, int value) { Preferences::setInt(planet.progress, value); }
void savePlanetPercent(const PlanetKeys& planet, float value) { Preferences::setFloat(planet.percent, value); }

int loadPlanetProgress(std::string_view planet) {
    return Preferences::getInt(keys::planetProgress(planet), keys::kPlanetProgressDefault);
}
void savePlanetProgress(std::string_view planet, int value) { Preferences::setInt(keys::planetProgress(planet), value); }
float loadPlanetPercent(std::string_view planet) {
    return Preferences::getFloat(keys::planetPercent(planet), keys::kPlanetPercentDefault);
}
void savePlanetPercent(std::string_view planet, float value) {
    Preferences::setFloat(keys::planetPercent(planet), value);
}
int loadPlanetUnlock(std::string_view planet) {
    return Preferences::getInt(keys::planetUnlock(planet), keys::kPlanetUnlockDefault);
}
void savePlanetUnlock(std::string_view planet, int value) { Preferences::setInt(keys::planetUnlock(planet), value); }

// The lists are kept by hand: a new key is reserved here just when it is added to one of them.
void reserveKeysOfPlay(const PlanetKeys& planet) {
    for (const IntKey& flag : keys::informationFlags)
        Preferences::reserveKey(flag.name);
    for (std::string_view key : {keys::firstEnemyAwake.name, keys::unlockLaser.name, keys::reminders.name,
                                 keys::language.name, keys::screenShake.name, keys::effectsVolume.name,
                                 keys::planetToLoad.name, keys::dificulty.name})
        Preferences::reserveKey(key);
    for (std::string_view key : {keys::renderScale.name, keys::frameRateCap.name, keys::vibration.name})
        Preferences::reserveKey(key);
    for (const std::string* key : {&planet.progress, &planet.percent, &planet.unlock})
        Preferences::reserveKey(*key);
}

// True for the first caller only: the flag is saved as 1 before returning, so the next call reads
// 1 and gets false. A flag with a nonzero default could not be claimed.
bool claimFirstTime(const IntKey& flag) {
    if (load(flag) != 0) return false;
    save(flag, 1);
    return true;
}

} // namespace ob::game
