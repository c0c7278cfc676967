// The last steps before encoding: no DC, no clipping, consistent loudness, clean edges.
#pragma once

#include <vector>

namespace ob::synth {

class AudioBuffer;

class Mastering {
public:
    // Highest absolute sample over all channels.
    static float peak(const AudioBuffer& buffer);
    // Root mean square over all channels.
    static float rms(const AudioBuffer& buffer);

    // Removes sub-audible drift and any constant offset.
    static void removeDc(AudioBuffer& buffer);
    // Scales so the loudest sample reaches `target`; silence stays silence.
    static void normalisePeak(AudioBuffer& buffer, float target);
    // Scales towards an average level, for effects that should feel equally loud.
    static void normaliseRms(AudioBuffer& buffer, float target);
    // Level of the loud passages: the RMS that 90% of short windows stay under. Unlike the
    // plain RMS it ignores how long the quiet intro and outro of a track are.
    static float loudness(const AudioBuffer& buffer);
    // Scales so that loudness() reaches `target`.
    static void normaliseLoudness(AudioBuffer& buffer, float target);
    // Brings the integrated loudness (ITU-R BS.1770) to `lufs` with the true peak held under
    // `ceilingDecibels` (dBTP): the gain and the limiter alternate until the level settles, so a
    // sharp sound is limited rather than left quiet.
    static void masterToLoudness(AudioBuffer& buffer, double lufs, double ceilingDecibels,
                                 float attackSeconds = 0.001f, float releaseSeconds = 0.06f);
    // Smoothly turns down only the moments that would exceed `ceiling`: the gain glides down over
    // `attackSeconds` before each peak and recovers over `releaseSeconds`, so nothing clips or
    // crackles. Both channels share one gain, so the stereo image does not wander.
    static void limit(AudioBuffer& buffer, float ceiling, float attackSeconds, float releaseSeconds);
    // The same, listening to the true peak between samples rather than to the samples alone.
    static void limitTruePeak(AudioBuffer& buffer, float ceiling, float attackSeconds, float releaseSeconds);
    // A gentle high shelf: everything above about shelfHz is raised by gainDecibels, opening up a mix
    // whose filtered synths sit a little dark.
    static void addAir(AudioBuffer& buffer, float shelfHz, float gainDecibels);
    // Raised-cosine fades at the start and the end.
    static void fadeEdges(AudioBuffer& buffer, float inSeconds, float outSeconds);
    // Cuts trailing near-silence (keeping a short margin) so effects end when they are heard to.
    static void trimTail(AudioBuffer& buffer, float threshold, float marginSeconds);

private:
    // Smooths the per-sample gain a limiter needs and applies it to every channel.
    static void applyLimiterGain(AudioBuffer& buffer, std::vector<float>& gain, float attackSeconds,
                                 float releaseSeconds);
};

} // namespace ob::synth
