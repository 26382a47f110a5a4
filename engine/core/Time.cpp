/*
 * Answers clock queries from the current world's TimeState, so a world must exist before a call is
 * made. During a fixed step the delta and the float game time come from the physics clock, not the
 * frame clock.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace lumette {

namespace {
TimeState& T() {
    return World::Current().time();
}
}  // namespace

float Time::deltaTime() {
    return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime;
}
float Time::unscaledDeltaTime() {
    return T().unscaledDeltaTime;
}
float Time::time() {
    return static_cast<float>(T().inFixedStep ? T().fixedTime : T().time);
}
double Time::timeAsDouble() {
    return T().time;
}
float Time::unscaledTime() {
    return static_cast<float>(T().unscaledTime);
}
float Time::timeScale() {
    return T().timeScale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale becomes 0, so scaling can freeze game time but not reverse it.
    T().timeScale = scale < 0 ? 0 : scale;
}
float Time::fixedDeltaTime() {
    return T().fixedDeltaTime;
}
int Time::frameCount() {
    return T().frameCount;
}
int Time::targetFrameRate() {
    return T().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    T().targetFrameRate = fps;
}

}  // namespace lumette
