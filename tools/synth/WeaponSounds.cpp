// Sound effects: shots, impacts, the laser, the reload and the shield.
#include "WeaponSounds.h"

#include "AudioBuffer.h"
#include "SoundPainter.h"

namespace ob::synth {

namespace {

// Heard hundreds of times a game: short, bright and light so it never tires.
AudioBuffer playerShot() {
    // The canvas outlasts the longest layer, which ends at 0.16 s. The second argument seeds the
    // noise; changing it leaves the tones as they are.
    SoundPainter p(0.2, 11);
    // The glide below 1 drops the pitch early: halfway, at 0.08 s, it is already near 541 Hz,
    // where an even glide would be at 693. The decay leaves about 4 percent of the level at the
    // end.
    p.tone({.length = 0.16,
            .from = 1500.0f,
            .to = 320.0f,
            .glide = 0.6f,
            .wave = Waveform::Square,
            .level = 0.45f,
            .attack = 0.001f,
            .decay = 0.05f,
            .cutoff = 6000.0f,
            .cutoffTo = 1500.0f});
    p.tone(
        {.length = 0.06, .from = 2800.0f, .to = 900.0f, .level = 0.35f, .attack = 0.0005f, .decay = 0.02f});
    // Equal from and to values keep the filter still, so this layer is a plain tick on the front
    // of the shot.
    p.noise({.length = 0.03,
             .mode = FilterMode::HighPass,
             .from = 3000.0f,
             .to = 3000.0f,
             .level = 0.35f,
             .attack = 0.0005f,
             .decay = 0.01f});
    return p.finish();
}

// Lower and buzzier than the player's, so the two are told apart in a crowded fight.
AudioBuffer enemyShot() {
    SoundPainter p(0.34, 12);
    // The pitch drops more than two octaves while the cutoff closes from 2600 to 600 Hz, so the
    // buzz dulls as it falls.
    p.tone({.length = 0.3,
            .from = 720.0f,
            .to = 140.0f,
            .glide = 0.8f,
            .wave = Waveform::Saw,
            .level = 0.55f,
            .attack = 0.002f,
            .decay = 0.09f,
            .cutoff = 2600.0f,
            .cutoffTo = 600.0f,
            .resonance = 0.3f});
    // A modulator at 1.5 times the pitch puts partials on multiples of half the pitch, which adds
    // a growl an octave below the written frequency.
    p.tone({.length = 0.25,
            .from = 520.0f,
            .to = 120.0f,
            .level = 0.45f,
            .attack = 0.002f,
            .decay = 0.08f,
            .fmRatio = 1.5f,
            .fmIndex = 3.0f});
    p.noise({.length = 0.08,
             .mode = FilterMode::BandPass,
             .from = 1400.0f,
             .to = 400.0f,
             .resonance = 0.3f,
             .level = 0.3f,
             .decay = 0.03f});
    return p.finish();
}

// A bullet striking an armoured ship: a crisp snap over a small thud.
AudioBuffer hit() {
    SoundPainter p(0.16, 13);
    // The short decay leaves this snap at about 1 percent by its end, while the thud below, with a
    // decay of 0.03, outlasts it.
    p.noise({.length = 0.08,
             .mode = FilterMode::BandPass,
             .from = 3800.0f,
             .to = 2500.0f,
             .resonance = 0.5f,
             .level = 0.8f,
             .attack = 0.0005f,
             .decay = 0.018f});
    p.tone({.length = 0.1,
            .from = 1900.0f,
            .to = 1250.0f,
            .wave = Waveform::Triangle,
            .level = 0.35f,
            .attack = 0.0005f,
            .decay = 0.03f});
    p.tone({.length = 0.12, .from = 260.0f, .to = 110.0f, .level = 0.55f, .attack = 0.001f, .decay = 0.03f});
    return p.finish();
}

// The player's own ship hurt: heavier and rougher than any enemy hit.
AudioBuffer shipHit() {
    SoundPainter p(0.55, 14);
    p.tone({.length = 0.45,
            .from = 170.0f,
            .to = 48.0f,
            .glide = 0.7f,
            .level = 0.9f,
            .attack = 0.001f,
            .decay = 0.12f});
    // Holding each random value at 5000 Hz roughens the noise before the closing low-pass smooths
    // it.
    p.noise({.length = 0.4,
             .mode = FilterMode::LowPass,
             .from = 3500.0f,
             .to = 400.0f,
             .level = 0.7f,
             .attack = 0.001f,
             .decay = 0.09f,
             .grainHz = 5000.0f});
    p.tone({.length = 0.3,
            .from = 620.0f,
            .to = 190.0f,
            .wave = Waveform::Saw,
            .level = 0.3f,
            .decay = 0.08f,
            .cutoff = 1800.0f,
            .cutoffTo = 500.0f});
    // Distorting after all three layers are painted makes them grind against each other as one
    // sound; the loudest sample enters the clipper at 2.2. The room comes afterwards so that its
    // tail is not distorted.
    p.saturate(1.2f);
    p.room(0.6f, 0.15f);
    return p.finish();
}

// A shot that does no harm: a dry ricochet ping, shorter and duller than a hit.
AudioBuffer immune() {
    SoundPainter p(0.24, 15);
    // With a glide of 0.5 half the fall in pitch is over after a quarter of the time: about 2468
    // Hz at 0.05 s.
    p.tone({.length = 0.2,
            .from = 2900.0f,
            .to = 2100.0f,
            .glide = 0.5f,
            .wave = Waveform::Triangle,
            .level = 0.45f,
            .attack = 0.0005f,
            .decay = 0.04f});
    // The ratio of 2.4 is not whole, so the partials do not line up: 1600 Hz gains neighbours at
    // 2240 and 5440, which the ear takes for metal.
    p.tone({.length = 0.16,
            .from = 1600.0f,
            .to = 1500.0f,
            .level = 0.35f,
            .attack = 0.0005f,
            .decay = 0.035f,
            .fmRatio = 2.4f,
            .fmIndex = 2.0f});
    p.noise({.length = 0.02,
             .mode = FilterMode::HighPass,
             .from = 5000.0f,
             .to = 5000.0f,
             .level = 0.4f,
             .attack = 0.0003f,
             .decay = 0.004f});
    return p.finish();
}

// Held as long as the laser fires: every part repeats a whole number of times in two seconds,
// so the loop point cannot be heard.
AudioBuffer laserBeam() {
    // The loop is cut from 0.6 to 2.6 s and its cross-fade borrows from 0.35 s on, so the canvas
    // must reach at least 2.6 s.
    SoundPainter p(2.9, 16);
    const double length = 2.9;
    // In two seconds this makes 220 cycles and the vibrato 12. Attack, decay and fadeOut are all 0
    // so that the level is the same wherever the loop is cut.
    p.tone({.length = length,
            .from = 110.0f,
            .to = 110.0f,
            .wave = Waveform::Saw,
            .level = 0.35f,
            .attack = 0.0f,
            .fadeOut = 0.0f,
            .vibratoHz = 6.0f,
            .vibratoSemitones = 0.08f,
            .cutoff = 1400.0f,
            .resonance = 0.3f});
    // Half a hertz above the first saw, this makes 221 cycles and beats against it exactly once
    // per loop. A detune of 0.25 Hz would leave the beat half done at the seam.
    p.tone({.length = length,
            .from = 110.5f,
            .to = 110.5f,
            .wave = Waveform::Saw,
            .level = 0.3f,
            .attack = 0.0f,
            .fadeOut = 0.0f,
            .cutoff = 1200.0f});
    p.tone({.length = length,
            .from = 220.0f,
            .to = 220.0f,
            .wave = Waveform::Square,
            .level = 0.12f,
            .attack = 0.0f,
            .fadeOut = 0.0f,
            .cutoff = 2400.0f});
    p.tone({.length = length, .from = 55.0f, .to = 55.0f, .level = 0.35f, .attack = 0.0f, .fadeOut = 0.0f});
    p.tone(
        {.length = length, .from = 1760.0f, .to = 1760.0f, .level = 0.05f, .attack = 0.0f, .fadeOut = 0.0f});
    // Noise never repeats, so this is the layer that needs the cross-fade at the loop point. Its
    // tremolo still fits, with 16 cycles in two seconds.
    p.noise({.length = length,
             .mode = FilterMode::BandPass,
             .from = 2600.0f,
             .to = 2600.0f,
             .resonance = 0.45f,
             .level = 0.25f,
             .attack = 0.0f,
             .fadeOut = 0.0f,
             .tremoloHz = 8.0f,
             .tremoloDepth = 0.6f});
    // Unlike finish, this neither trims nor fades the edges, either of which would be heard as a
    // gap on each repeat. The 0.6 s skipped at the front let the filters settle.
    return p.finishLoop(0.6, 2.0, 0.25);
}

// Before the beam: the pitch climbs ever faster, the shimmer thickens.
AudioBuffer laserCharge() {
    SoundPainter p(1.3, 17);
    // The glide above 1 holds the climb back: halfway the pitch is near 276 Hz, where an even
    // glide would be at 392. The cutoff does not follow the glide and is by then near 1581 Hz, so
    // the tone brightens before it soars.
    p.tone({.length = 1.2,
            .from = 140.0f,
            .to = 1100.0f,
            .glide = 1.6f,
            .wave = Waveform::Saw,
            .level = 0.4f,
            .attack = 0.9f,
            .fadeOut = 0.06f,
            .vibratoHz = 14.0f,
            .vibratoSemitones = 0.3f,
            .cutoff = 500.0f,
            .cutoffTo = 5000.0f,
            .resonance = 0.35f});
    // Exactly an octave above the saw at both ends and with the same glide, so the two climb in
    // parallel; change the frequencies or glide of both together. Its longer attack brings it in a
    // little later.
    p.tone({.length = 1.2,
            .from = 280.0f,
            .to = 2200.0f,
            .glide = 1.6f,
            .level = 0.3f,
            .attack = 1.0f,
            .fadeOut = 0.06f});
    p.noise({.length = 1.2,
             .mode = FilterMode::BandPass,
             .from = 500.0f,
             .to = 7000.0f,
             .resonance = 0.4f,
             .level = 0.25f,
             .attack = 1.1f,
             .fadeOut = 0.06f,
             .tremoloHz = 18.0f,
             .tremoloDepth = 0.5f});
    // The layers stop at 1.2 s, which leaves 0.1 s of canvas for the echoes; whatever is still
    // ringing after that is cut.
    p.echo(0.07f, 0.3f, 0.2f);
    return p.finish();
}

// The energy is back: a quick rising sparkle.
AudioBuffer laserRecharge() {
    SoundPainter p(0.9, 18);
    // Steps of 4, 3 and 5 semitones: a major chord closed by its octave.
    const float notes[] = {72.0f, 76.0f, 79.0f, 84.0f};
    for (int i = 0; i < 4; ++i) {
        const float f = Oscillator::noteFrequency(notes[i]);
        // Notes start 0.07 s apart but last 0.35 s, so they ring over each other as a chord; the
        // last one ends at 0.56 s.
        p.tone({.start = 0.07 * i,
                .length = 0.35,
                .from = f,
                .to = f,
                .wave = Waveform::Triangle,
                .level = 0.45f,
                .attack = 0.003f,
                .decay = 0.1f});
        // An octave above the note, with a whole-number fmRatio that keeps the added partials in
        // tune; a fractional one would sound like a clang.
        p.tone({.start = 0.07 * i,
                .length = 0.25,
                .from = f * 2.0f,
                .to = f * 2.0f,
                .level = 0.15f,
                .attack = 0.002f,
                .decay = 0.06f,
                .fmRatio = 3.0f,
                .fmIndex = 1.0f});
    }
    p.tone({.length = 0.35,
            .from = 300.0f,
            .to = 1200.0f,
            .wave = Waveform::Saw,
            .level = 0.15f,
            .attack = 0.2f,
            .fadeOut = 0.1f,
            .cutoff = 800.0f,
            .cutoffTo = 4000.0f});
    // The echo time differs from the note spacing on purpose of rhythm: the first note returns at
    // 0.09 and 0.18 s, between the notes at 0.07, 0.14 and 0.21.
    p.echo(0.09f, 0.3f, 0.25f);
    return p.finish();
}

// A magazine swap: release click, slide out, seat with a clack, two quick chamber clicks.
AudioBuffer reload() {
    SoundPainter p(1.05, 19);
    // One frequency sets both halves of a click, the noise band and a short body well below it:
    // 2600 Hz gives a body falling from 910 to 728 Hz.
    auto click = [&p](double at, float hz, float level) {
        p.noise({.start = at,
                 .length = 0.03,
                 .mode = FilterMode::BandPass,
                 .from = hz,
                 .to = hz * 0.8f,
                 .resonance = 0.6f,
                 .level = level,
                 .attack = 0.0003f,
                 .decay = 0.006f});
        p.tone({.start = at,
                .length = 0.04,
                .from = hz * 0.35f,
                .to = hz * 0.28f,
                .wave = Waveform::Triangle,
                .level = level * 0.4f,
                .attack = 0.0003f,
                .decay = 0.01f});
    };
    click(0.03, 2600.0f, 0.8f);
    // The band rises as the magazine slides out and falls in the next noise as the new one slides
    // in. That second slide ends at 0.56 s, just before the clack at 0.58.
    p.noise({.start = 0.12,
             .length = 0.16,
             .mode = FilterMode::BandPass,
             .from = 1400.0f,
             .to = 3200.0f,
             .resonance = 0.4f,
             .level = 0.25f,
             .attack = 0.04f,
             .decay = 0.06f,
             .grainHz = 9000.0f});
    p.noise({.start = 0.42,
             .length = 0.14,
             .mode = FilterMode::BandPass,
             .from = 3000.0f,
             .to = 1500.0f,
             .resonance = 0.4f,
             .level = 0.22f,
             .attack = 0.03f,
             .decay = 0.05f,
             .grainHz = 9000.0f});
    click(0.58, 1800.0f, 1.0f);
    // Starts together with the click above so that the two fuse into one heavy clack; move both
    // times together.
    p.tone({.start = 0.58,
            .length = 0.1,
            .from = 320.0f,
            .to = 190.0f,
            .level = 0.6f,
            .attack = 0.0005f,
            .decay = 0.025f});
    click(0.80, 3400.0f, 0.6f);
    click(0.87, 2900.0f, 0.7f);
    // One room over the finished sequence puts all the parts in the same place. The last click
    // ends at 0.91 s, leaving 0.14 s for the tail.
    p.room(0.35f, 0.1f);
    return p.finish();
}

// The shield giving way: a glassy shatter falling in pitch.
AudioBuffer shieldBurst() {
    SoundPainter p(1.0, 20);
    // The frequencies are not whole multiples of the lowest, so they ring like struck glass
    // instead of blending into one note.
    const float partials[] = {1250.0f, 1580.0f, 1870.0f, 2390.0f};
    // Each higher partial starts 0.01 s later and dies sooner, with decays from 0.18 down to 0.12.
    // All fall by the same ratio, so their intervals hold. The count is written out and must match
    // the array.
    for (int i = 0; i < 4; ++i)
        p.tone({.start = 0.01 * i,
                .length = 0.7,
                .from = partials[i],
                .to = partials[i] * 0.8f,
                .level = 0.3f,
                .attack = 0.001f,
                .decay = 0.18f - 0.02f * i,
                .fmRatio = 2.76f,
                .fmIndex = 2.0f});
    p.noise({.length = 0.6,
             .mode = FilterMode::HighPass,
             .from = 4500.0f,
             .to = 2000.0f,
             .level = 0.4f,
             .attack = 0.001f,
             .decay = 0.14f,
             .tremoloHz = 32.0f,
             .tremoloDepth = 0.6f});
    p.tone({.length = 0.3,
            .from = 620.0f,
            .to = 180.0f,
            .wave = Waveform::Triangle,
            .level = 0.45f,
            .decay = 0.08f});
    // Twenty pops over 0.4 s, dense at first and then sparse, as the falling shards.
    p.crackle(0.0, 0.4, 50.0f, 0.3f, 6000.0f);
    p.room(1.0f, 0.3f);
    return p.finish();
}

// An energy blast that swells for a second and then bursts.
AudioBuffer blast() {
    SoundPainter p(1.9, 21);
    // Both swell layers and the start of the burst are timed from this value, so changing it keeps
    // them together; the canvas must still hold the burst's 0.7 s after it.
    const double swell = 1.05;
    // The attack lasts until the fade begins, so the noise is loudest at 1.02 s and drops at once
    // into the burst.
    p.noise({.length = swell,
             .mode = FilterMode::BandPass,
             .from = 250.0f,
             .to = 3500.0f,
             .resonance = 0.5f,
             .level = 0.5f,
             .attack = static_cast<float>(swell) - 0.03f,
             .fadeOut = 0.03f,
             .tremoloHz = 12.0f,
             .tremoloDepth = 0.3f});
    p.tone({.length = swell,
            .from = 70.0f,
            .to = 420.0f,
            .glide = 1.4f,
            .wave = Waveform::Saw,
            .level = 0.4f,
            .attack = static_cast<float>(swell) - 0.05f,
            .fadeOut = 0.04f,
            .vibratoHz = 9.0f,
            .vibratoSemitones = 0.4f,
            .cutoff = 400.0f,
            .cutoffTo = 3000.0f,
            .resonance = 0.4f});
    // The burst begins 0.01 s before the swell ends, while the swell is still fading, so no gap
    // opens between them.
    p.tone({.start = swell - 0.01,
            .length = 0.7,
            .from = 220.0f,
            .to = 40.0f,
            .glide = 0.6f,
            .level = 1.0f,
            .attack = 0.002f,
            .decay = 0.18f});
    p.noise({.start = swell - 0.01,
             .length = 0.7,
             .mode = FilterMode::LowPass,
             .from = 9000.0f,
             .to = 500.0f,
             .level = 0.8f,
             .attack = 0.001f,
             .decay = 0.14f,
             .grainHz = 7000.0f});
    // Half the drive of shipHit, applied to swell and burst together and measured against their
    // common peak, before the room adds its tail.
    p.saturate(0.6f);
    p.room(1.4f, 0.25f);
    return p.finish();
}

} // namespace

// Appends without clearing, so other groups can share the list. Names and titles are string
// literals, which outlive the string_views kept in each entry. The category decides the loudness a
// sound is mastered to, so moving one to another category changes its level but not its character.
void WeaponSounds::addTo(std::vector<SoundEffect>& list) {
    list.push_back({"player_shot", "Player Shot", playerShot, SoundCategory::Weapon});
    list.push_back({"enemy_shot", "Enemy Shot", enemyShot, SoundCategory::Weapon});
    list.push_back({"hit", "Hit", hit, SoundCategory::Weapon});
    list.push_back({"ship_hit", "Ship Hit", shipHit, SoundCategory::Impact});
    list.push_back({"immune", "Immune", immune, SoundCategory::Weapon});
    list.push_back({"laser_beam", "Laser Beam", laserBeam, SoundCategory::Weapon});
    list.push_back({"laser_charge", "Laser Charge", laserCharge, SoundCategory::Weapon});
    list.push_back({"laser_recharge", "Laser Recharge", laserRecharge, SoundCategory::Weapon});
    list.push_back({"reload", "Reload", reload, SoundCategory::Interface});
    list.push_back({"shield_burst", "Shield Burst", shieldBurst, SoundCategory::Impact});
    list.push_back({"blast", "Blast", blast, SoundCategory::Impact});
}

} // namespace ob::synth
