#pragma once
// The clocks of the current world. Headless runs advance a virtual real clock by the frame time, so
// real-time waits behave as on a phone and a run repeats exactly.
namespace lumette {

struct TimeState {
    double time = 0;          // game time: scaled
    double unscaledTime = 0;  // real time since start
    double fixedTime = 0;     // game time of the last physics step
    float deltaTime = 0;      // scaled frame time (the physics step inside FixedUpdate)
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    int targetFrameRate = 60;
    int frameCount = 0;
    long long physicsStepCount = 0;
    bool inFixedStep = false;
    double fixedAccumulator = 0;
};

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float realtimeSinceStartup() { return unscaledTime(); }
    static float timeScale();
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    static int frameCount();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
};

}  // namespace lumette
