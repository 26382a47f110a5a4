/*
 * Computes running and steering by value, with no scene access or stored state. ApplyFinger
 * gathers drag between frames and StepRunner spends it through SteerLateral, so the caller must
 * keep the returned state or the same drag is applied again.
 */
#include "game/runners/RunnerStep.h"

#include <algorithm>
#include <cmath>

namespace lumette {

RunnerState ApplyFinger(RunnerState s, const RunnerInput& in) {
    switch (in.action) {
        case FingerAction::press:
            s.last_known_x = in.screen_x;
            s.x_touch_delta = 0;
            s.allowed_to_move = true;
            break;
        case FingerAction::move:
            // Summed because several moves can arrive before one step: from x 100, moves to 110
            // and 125 leave 25 pixels.
            s.x_touch_delta += in.screen_x - s.last_known_x;
            s.last_known_x = in.screen_x;
            s.allowed_to_move = true;
            break;
        case FingerAction::release:
            s.x_touch_delta = 0;
            s.allowed_to_move = false;
            break;
        case FingerAction::none:
            break;
    }
    return s;
}

float SteerLateral(float x, float deltaPx, const SteerParams& p) {
    float next = x + deltaPx * p.sensitivity * p.direction * p.damping;
    // Ordering the limits keeps std::clamp valid even when they are given the wrong way round.
    float lo = std::min(p.lowerLimit, p.upperLimit), hi = std::max(p.lowerLimit, p.upperLimit);
    return std::clamp(next, lo, hi);
}

RunnerStepResult StepRunner(RunnerState s, const SteerParams& p, float speed, float speedBlend, float dt) {
    RunnerStepResult r;
    if (s.player_control_allowed && s.allowed_to_move) {
        r.forward = std::max(0.f, speedBlend * dt * speed);
        s.calc_local_x = SteerLateral(s.calc_local_x, s.x_touch_delta, p);
        s.x_touch_delta = 0;
        r.moved = true;
    }
    r.state = s;
    return r;
}

float FollowFraction(float dt, float rate) {
    return math::Clamp01(dt * rate);
}

float DriftToward(float x, float target, float dt) {
    return x + (target - x) * math::Clamp01(dt);
}

float DragToward(float x, float target, const SteerParams& p, float maxPixels) {
    // Inverts SteerLateral: at 0.3 units per pixel, going from 0 to 0.6 takes 2 pixels.
    float perPixel = p.sensitivity * p.direction * p.damping;
    if (std::fabs(perPixel) < 1e-9f) return 0;
    return std::clamp((target - x) / perPixel, -maxPixels, maxPixels);
}

}  // namespace lumette
