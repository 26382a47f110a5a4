#pragma once
// The run's sounds, effects and floating texts. The scene's asset hub draws and plays them; until one
// is installed they are only recorded, so a headless run and a test can still see what was shown.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace lumette {

class RunFeedback {
public:
    struct Shown {
        std::string kind;  // "effect", "sound", "bubble", "haptic"
        std::string what;
        Vec3 where{0, 0, 0};
    };
    using Sink = std::function<void(const Shown&)>;

    static void Effect(const std::string& name, const Vec3& position);
    static void Sound(const std::string& name, float volume = 1);
    // A floating text at a screen point.
    static void Bubble(const std::string& text, const Vec3& screenPoint);
    // A short vibration (what names the moment: "gate", "pickup", "death", "contest_won").
    static void Haptic(const std::string& what);

    // The asset hub's hook; none restores recording only.
    static void SetSink(Sink sink);
    // The most recent things shown, oldest first (a short ring for tests and the simulator).
    static const std::vector<Shown>& Recent();
    static void ClearRecent();

private:
    static void Emit(Shown s);
};

}  // namespace lumette
