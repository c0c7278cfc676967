// Every sound effect of the game by file name.
#include "SoundLibrary.h"

#include "AudioBuffer.h"
#include "EventSounds.h"
#include "ExplosionSounds.h"
#include "LoudnessTargets.h"
#include "Mastering.h"
#include "WeaponSounds.h"

namespace ob::synth {

const std::vector<SoundEffect>& SoundLibrary::all() {
    // Built on the first call and kept until the program ends. find returns pointers into this
    // list, which stay valid because nothing can add to it once the lambda has returned.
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
    // Goes through the list in the order it was filled, so if two entries shared a name, the one
    // added first would win.
    for (const SoundEffect& effect : all())
        if (effect.name == name) return &effect;
    return nullptr;
}

AudioBuffer SoundLibrary::renderMastered(const SoundEffect& effect) {
    AudioBuffer audio = effect.render();
    Mastering::masterToLoudness(audio, LoudnessTargets::effect(effect.category),
                                LoudnessTargets::EffectMasteringCeiling);
    return audio;
}

} // namespace ob::synth
