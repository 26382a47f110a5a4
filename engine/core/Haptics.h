#pragma once
// A short vibration for touch feedback. The game asks for a pulse; the platform, if it can vibrate,
// installs the handler that does it. Without one (headless runs, tests, a desktop) a pulse is only counted.
#include <functional>

namespace lumette {

class Haptics {
public:
    static constexpr int kDefaultPulseMs = 30;
    static constexpr int kMaxPulseMs = 1000;  // a stuck or wild request never buzzes for long

    // Milliseconds outside [1, kMaxPulseMs] are clamped into it.
    static void Pulse(int milliseconds = kDefaultPulseMs);
    static void SetHandler(std::function<void(int milliseconds)> handler);
    // Pulses asked for since the last reset, handled or not.
    static int pulseCount();
    static void ResetCount();
};

}  // namespace lumette
