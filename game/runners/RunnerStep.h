#pragma once
// The runner's move as one pure step, shared by the heroine, the bot and the autoplayer: what a finger
// does to the run state, how far she travels and where she steers.
#include <optional>

#include "engine/core/Math.h"

namespace lumette {

struct SteerParams {
    float sensitivity = 1;  // world units per pixel
    float direction = 1;    // sign of steering
    float damping = 0.3f;   // the steering nerf
    float lowerLimit = -1.2f;
    float upperLimit = 1.2f;
};

enum class FingerAction { none, press, move, release };

struct RunnerState {
    bool allowed_to_move = false;
    bool player_control_allowed = true;
    float last_known_x = 0;   // screen x of the owned finger
    float x_touch_delta = 0;  // pixels since the last step
    float calc_local_x = 0;   // lateral offset from the track centre
};

struct RunnerInput {
    FingerAction action = FingerAction::none;
    float screen_x = 0;
};

// The finger's effect, applied as the touch router delivers it.
RunnerState ApplyFinger(RunnerState s, const RunnerInput& in);

struct RunnerStepResult {
    RunnerState state;
    float forward = 0;  // world units to travel along the track this step
    bool moved = false;
};

// One frame of the spline run: forward by speed × speed blend while she may move, steering clamped to
// the bounds, the finger delta consumed.
RunnerStepResult StepRunner(RunnerState s, const SteerParams& p, float speed, float speedBlend, float dt);

// The lateral offset after a drag of deltaPx pixels, clamped to the bounds.
float SteerLateral(float x, float deltaPx, const SteerParams& p);

// A follower's fraction toward its target this frame: clamp(dt × rate, 0, 1).
float FollowFraction(float dt, float rate);

// The bot's slow drift toward its target offset.
float DriftToward(float x, float target, float dt);

// The drag in pixels that brings x to target, at most maxPixels either way (the autoplayer's finger).
float DragToward(float x, float target, const SteerParams& p, float maxPixels);

}  // namespace lumette
