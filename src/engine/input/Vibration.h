// Short pulses of vibration the player feels: the phone's own motor in a browser, the rumble of
// game controllers on the desktop. Game code asks for a pulse; the platform layer's device plays
// it. The player may turn them off.
#pragma once

namespace ob {

class Vibration {
public:
    class Device {
    public:
        virtual ~Device() = default;
        // `seconds` long at `strength` 0..1.
        virtual void vibrate(float seconds, float strength) = 0;

    protected:
        Device() = default;
        Device(const Device&) = default;
        Device& operator=(const Device&) = default;
    };

    // Not owned; it must outlive its use here. Null (the default, and headless) feels nothing.
    static void setDevice(Device* device);
    // On by default; while off, pulses asked for are dropped.
    static void setEnabled(bool enabled);
    static bool enabled() { return enabled_; }

    // Strength outside 0..1 is brought inside; a pulse of no length or strength is none.
    static void pulse(float seconds, float strength = 1);

private:
    static inline Device* device_ = nullptr;
    static inline bool enabled_ = true;
};

} // namespace ob
