// Every sound effect of the game by file name.
#include "SoundLibrary.h"

#include "AudioBuffer.h"
#include "EventSounds.h"
#include "ExplosionSounds.h"
#include "WeaponSounds.h"

namespace ob::synth {

const std::vector<SoundEffect>& SoundLibrary::all() {
    static const std::vector<SoundEffect> effects = [] {
        std::vector<SoundEffect> list;
        WeaponSounds::addTo(list);
        ExplosionSounds::addTo(list);
        EventSounds::addTo(list);
        return list;
    }();
    return effects;
}

const SoundEffect* SoundLibrary::find(std::string_view name) {
    for (const SoundEffect& effect : all())
        if (effect.name == name) return &effect;
    return nullptr;
}

} // namespace ob::synth
