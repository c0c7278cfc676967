// Sound effects: explosions, the bomb and fireworks.
#include "ExplosionSounds.h"

#include "AudioBuffer.h"
#include "SoundPainter.h"

namespace ob::synth {

namespace {

// Short and punchy: the common kill.
AudioBuffer explosion1() {
    // The boom and the noise share one attack and one decay, so they are heard as a single hit
    // rather than two layers. Saturation comes after all the layers and before the room, so the
    // drive works on the mix and the reverberation is added to the result. The other explosions
    // keep this order.
    SoundPainter p(1.4, 31);
    p.tone({.length = 0.9,
            .from = 130.0f,
            .to = 36.0f,
            .glide = 0.6f,
            .level = 1.0f,
            .attack = 0.001f,
            .decay = 0.22f});
    // The closing filter, from 6500 down to 300 Hz, turns the sharp crack into a rumble while the
    // level falls.
    p.noise({.length = 1.0,
             .mode = FilterMode::LowPass,
             .from = 6500.0f,
             .to = 300.0f,
             .level = 0.9f,
             .attack = 0.001f,
             .decay = 0.22f,
             .grainHz = 9000.0f});
    p.crackle(0.03, 0.6, 45.0f, 0.5f, 3000.0f);
    p.saturate(0.6f);
    p.room(1.2f, 0.2f);
    return p.finish();
}

// Deep and rolling, with debris crackling on.
AudioBuffer explosion2() {
    SoundPainter p(2.0, 32);
    // Lower than the first explosion and with about twice its decay, 0.45 s against 0.22, which is
    // what makes it roll.
    p.tone({.length = 1.6,
            .from = 85.0f,
            .to = 28.0f,
            .glide = 0.7f,
            .level = 1.0f,
            .attack = 0.003f,
            .decay = 0.45f});
    p.noise({.length = 1.7,
             .mode = FilterMode::LowPass,
             .from = 2600.0f,
             .to = 160.0f,
             .level = 1.0f,
             .attack = 0.003f,
             .decay = 0.45f,
             .grainHz = 2200.0f});
    // Starts 0.05 s late and fades in, so it fills the middle range after the first blow without
    // blunting it.
    p.noise({.start = 0.05,
             .length = 1.0,
             .mode = FilterMode::BandPass,
             .from = 900.0f,
             .to = 200.0f,
             .resonance = 0.3f,
             .level = 0.4f,
             .attack = 0.02f,
             .decay = 0.3f});
    p.crackle(0.08, 1.3, 28.0f, 0.45f, 2000.0f);
    // Driven harder than the first explosion, 0.8 against 0.6, which gives the very low boom
    // overtones that small speakers can reproduce.
    p.saturate(0.8f);
    p.room(1.8f, 0.25f);
    return p.finish();
}

// Bright and metallic: a ship tearing apart.
AudioBuffer explosion3() {
    SoundPainter p(1.6, 33);
    // A short high-pass burst carries the tearing edge; with its 0.1 s decay it is nearly gone
    // when it ends at 0.4 s.
    p.noise({.length = 0.4,
             .mode = FilterMode::HighPass,
             .from = 1800.0f,
             .to = 1200.0f,
             .level = 0.6f,
             .attack = 0.0005f,
             .decay = 0.1f});
    // The modulator at 1.41 times the pitch gives overtones unrelated to the note, and the high
    // index makes many of them: a clang instead of a tone.
    p.tone({.length = 0.8,
            .from = 320.0f,
            .to = 80.0f,
            .glide = 0.5f,
            .level = 0.55f,
            .attack = 0.001f,
            .decay = 0.18f,
            .fmRatio = 1.41f,
            .fmIndex = 6.0f});
    // The clang has little weight of its own, so this plain low tone supplies the boom and
    // outlasts it, with a decay of 0.28 s against 0.18.
    p.tone({.length = 1.0, .from = 110.0f, .to = 40.0f, .level = 0.8f, .attack = 0.001f, .decay = 0.28f});
    p.noise({.length = 1.2,
             .mode = FilterMode::LowPass,
             .from = 5500.0f,
             .to = 600.0f,
             .level = 0.7f,
             .attack = 0.001f,
             .decay = 0.32f});
    p.crackle(0.0, 0.9, 70.0f, 0.4f, 5000.0f);
    // The lightest drive of the three explosions, since the clang is already dense with overtones.
    p.saturate(0.4f);
    // The echo comes before the room, so its repeats are reverberated too.
    p.echo(0.09f, 0.3f, 0.25f);
    p.room(1.0f, 0.15f);
    return p.finish();
}

// The nuclear bomb: the biggest sound of the game, felt more than heard.
AudioBuffer bombBlast() {
    SoundPainter p(3.0, 34);
    // Sinks to 22 Hz, around the lower limit of hearing, with the longest tone decay in this group
    // of effects.
    p.tone({.length = 2.4,
            .from = 65.0f,
            .to = 22.0f,
            .glide = 0.6f,
            .level = 1.0f,
            .attack = 0.004f,
            .decay = 0.75f});
    p.noise({.length = 2.6,
             .mode = FilterMode::LowPass,
             .from = 4500.0f,
             .to = 110.0f,
             .level = 1.0f,
             .attack = 0.003f,
             .decay = 0.6f,
             .grainHz = 1600.0f});
    // Swells in behind the blast and decays more slowly than the low-pass noise, 0.9 s against
    // 0.6, so it still carries the rumble when that filter has nearly closed.
    p.noise({.length = 2.2,
             .mode = FilterMode::BandPass,
             .from = 400.0f,
             .to = 150.0f,
             .resonance = 0.3f,
             .level = 0.45f,
             .attack = 0.05f,
             .decay = 0.9f});
    p.crackle(0.1, 1.8, 30.0f, 0.4f, 2500.0f);
    p.saturate(1.0f);
    p.room(2.5f, 0.3f);
    // The only effect here that passes its own values to finish; the others take the defaults.
    return p.finish(0.8f, 0.24f);
}

// The bomb's shock wave rushing outwards.
AudioBuffer bombWave() {
    SoundPainter p(1.8, 35);
    // The wave approaches: the band climbs four octaves, from 200 to 3200 Hz, and the noise fades
    // out over its last 0.02 s, from 0.48 to 0.50.
    p.noise({.length = 0.5,
             .mode = FilterMode::BandPass,
             .from = 200.0f,
             .to = 3200.0f,
             .resonance = 0.35f,
             .level = 0.8f,
             .attack = 0.15f,
             .fadeOut = 0.02f});
    // The wave moves away. It starts at 0.48 s with a 0.02 s attack, exactly across the fade
    // above, and takes over at the same 3200 Hz, resonance and level, so the two sound like one
    // sweep. Changing the length, fade, start or attack of one means adjusting the other.
    p.noise({.start = 0.48,
             .length = 1.1,
             .mode = FilterMode::BandPass,
             .from = 3200.0f,
             .to = 250.0f,
             .resonance = 0.35f,
             .level = 0.8f,
             .attack = 0.02f,
             .decay = 0.35f});
    p.tone({.length = 1.4, .from = 55.0f, .to = 30.0f, .level = 0.6f, .attack = 0.1f, .decay = 0.45f});
    // Spans the turning point, from 0.3 to 1.3 s, and so helps to hide the join. The low filter
    // keeps it a dark growl beneath the noise.
    p.tone({.start = 0.3,
            .length = 1.0,
            .from = 320.0f,
            .to = 110.0f,
            .wave = Waveform::Saw,
            .level = 0.2f,
            .attack = 0.05f,
            .decay = 0.3f,
            .cutoff = 900.0f,
            .cutoffTo = 300.0f});
    p.room(1.5f, 0.25f);
    return p.finish();
}

// A rocket whistling up.
AudioBuffer fireworkLaunch1() {
    SoundPainter p(1.1, 36);
    // Rises about two octaves. The vibrato is fast but shallow, 0.15 of a semitone or just under
    // 1%, so the whistle flutters without losing its pitch. It uses a closing fade instead of a
    // decay and so stays strong until near the end.
    p.tone({.length = 1.0,
            .from = 620.0f,
            .to = 2500.0f,
            .glide = 0.8f,
            .level = 0.35f,
            .attack = 0.15f,
            .fadeOut = 0.2f,
            .vibratoHz = 28.0f,
            .vibratoSemitones = 0.15f});
    // The hiss climbs along with the whistle but decays early, as if the rocket were leaving it
    // behind.
    p.noise({.length = 1.0,
             .mode = FilterMode::BandPass,
             .from = 1800.0f,
             .to = 5000.0f,
             .resonance = 0.3f,
             .level = 0.35f,
             .attack = 0.02f,
             .decay = 0.4f});
    p.crackle(0.0, 0.8, 30.0f, 0.2f, 7000.0f);
    p.room(1.2f, 0.2f);
    return p.finish();
}

// A mortar thump and a rushing trail.
AudioBuffer fireworkLaunch2() {
    SoundPainter p(1.4, 37);
    // The thump decays in 0.05 s, so it is down to about a seventh when the trail reaches full
    // level at 0.1 s, and the two do not mask each other.
    p.tone({.length = 0.2, .from = 160.0f, .to = 60.0f, .level = 0.8f, .attack = 0.001f, .decay = 0.05f});
    p.noise({.length = 1.2,
             .mode = FilterMode::BandPass,
             .from = 450.0f,
             .to = 2600.0f,
             .resonance = 0.3f,
             .level = 0.5f,
             .attack = 0.1f,
             .decay = 0.4f});
    // A faint tone, at 0.12 against 0.5 for the noise, gives the trail a hint of rising pitch. Its
    // slow attack keeps it out of the thump.
    p.tone({.start = 0.05,
            .length = 1.1,
            .from = 900.0f,
            .to = 1500.0f,
            .wave = Waveform::Triangle,
            .level = 0.12f,
            .attack = 0.3f,
            .fadeOut = 0.3f});
    p.room(1.4f, 0.2f);
    return p.finish();
}

// A clean bang echoing off the sky.
AudioBuffer fireworkPop1() {
    SoundPainter p(1.4, 38);
    // A fivefold drop in pitch within 0.4 s makes the thud; tone and noise share the same 0.07 s
    // decay, so they strike as one.
    p.tone({.length = 0.4,
            .from = 210.0f,
            .to = 42.0f,
            .glide = 0.5f,
            .level = 1.0f,
            .attack = 0.0008f,
            .decay = 0.07f});
    p.noise({.length = 0.5,
             .mode = FilterMode::LowPass,
             .from = 8000.0f,
             .to = 700.0f,
             .level = 0.9f,
             .attack = 0.0005f,
             .decay = 0.07f});
    // The dry bang is over by 0.5 s, and the rest of the 1.4 s buffer is there for the repeats and
    // the room. No saturation is used, which keeps the bang clean.
    p.echo(0.23f, 0.3f, 0.3f);
    p.room(1.6f, 0.3f);
    return p.finish();
}

// A smaller bang that bursts into crackling stars.
AudioBuffer fireworkPop2() {
    SoundPainter p(1.8, 39);
    // Higher, quieter and shorter than the first bang, so that it does not cover the stars.
    p.tone({.length = 0.3, .from = 260.0f, .to = 60.0f, .level = 0.7f, .attack = 0.0008f, .decay = 0.05f});
    p.noise({.length = 0.3,
             .mode = FilterMode::LowPass,
             .from = 7000.0f,
             .to = 1200.0f,
             .level = 0.6f,
             .attack = 0.0005f,
             .decay = 0.05f});
    // The bang lasts 0.3 s at most, so nearly all of the 1.8 s belongs to the crackle and its
    // tail.
    p.crackle(0.06, 1.3, 70.0f, 0.6f, 4500.0f);
    p.room(1.4f, 0.25f);
    return p.finish();
}

// A bang and a glittering shower.
AudioBuffer fireworkPop3() {
    SoundPainter p(1.7, 40);
    p.tone({.length = 0.35, .from = 180.0f, .to = 45.0f, .level = 0.9f, .attack = 0.0008f, .decay = 0.06f});
    p.noise({.length = 0.35,
             .mode = FilterMode::LowPass,
             .from = 6000.0f,
             .to = 600.0f,
             .level = 0.7f,
             .attack = 0.0005f,
             .decay = 0.06f});
    // The shower starts inside the bang and fades in over 0.05 s, so there is no second attack.
    // The tremolo chops it into about 30 flickers over 1.3 s.
    p.noise({.start = 0.05,
             .length = 1.3,
             .mode = FilterMode::HighPass,
             .from = 6000.0f,
             .to = 4000.0f,
             .level = 0.3f,
             .attack = 0.05f,
             .decay = 0.4f,
             .tremoloHz = 23.0f,
             .tremoloDepth = 0.8f});
    for (int i = 0; i < 7; ++i) {
        // Steps of five modulo seven visit each pitch once in a scattered order: 2000, 3500, 2900,
        // 2300, 3800, 3200, 2600 Hz. The loop count and the modulus belong together, and the
        // multiplier must share no factor with them, or pitches repeat.
        const float f = 2000.0f + 300.0f * static_cast<float>((i * 5) % 7);
        // Pings are 0.13 s apart and the last ends at 1.11 s, while the shower is still sounding.
        // Each one sinks by 3%, about half a semitone, like a falling spark.
        p.tone({.start = 0.08 + 0.13 * i,
                .length = 0.25,
                .from = f,
                .to = f * 0.97f,
                .level = 0.12f,
                .attack = 0.001f,
                .decay = 0.05f,
                .fmRatio = 3.1f,
                .fmIndex = 1.2f});
    }
    p.room(1.5f, 0.3f);
    return p.finish();
}

} // namespace

// Adds to the end of the list and clears nothing, so it should run once per list. The functions
// are passed without being called, so no audio is rendered here.
void ExplosionSounds::addTo(std::vector<SoundEffect>& list) {
    list.push_back({"explosion_1", "Explosion 1", explosion1, SoundCategory::Impact});
    list.push_back({"explosion_2", "Explosion 2", explosion2, SoundCategory::Impact});
    list.push_back({"explosion_3", "Explosion 3", explosion3, SoundCategory::Impact});
    list.push_back({"bomb_blast", "Bomb Blast", bombBlast, SoundCategory::Impact});
    list.push_back({"bomb_wave", "Bomb Wave", bombWave, SoundCategory::Impact});
    // From here on the entries carry their own category, which lets fireworks be told apart from
    // the explosions and the bomb.
    list.push_back({"firework_launch_1", "Firework Launch 1", fireworkLaunch1, SoundCategory::Firework});
    list.push_back({"firework_launch_2", "Firework Launch 2", fireworkLaunch2, SoundCategory::Firework});
    list.push_back({"firework_pop_1", "Firework Pop 1", fireworkPop1, SoundCategory::Firework});
    list.push_back({"firework_pop_2", "Firework Pop 2", fireworkPop2, SoundCategory::Firework});
    list.push_back({"firework_pop_3", "Firework Pop 3", fireworkPop3, SoundCategory::Firework});
}

} // namespace ob::synth
