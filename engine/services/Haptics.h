#pragma once
// The device's vibration. Phones and browsers that can vibrate install their own; the default does
// nothing but count, so headless runs and tests can see that a pulse was asked for.
namespace lumette {

class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual void Pulse(float seconds) = 0;
};

class NullHaptics final : public IHaptics {
public:
    void Pulse(float) override { ++pulses; }
    int pulses = 0;
};

}  // namespace lumette
