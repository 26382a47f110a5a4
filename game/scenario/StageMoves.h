#pragma once
// The moves the end-of-level stages share: a runner's jump onto a spot, a turn to face the camera, a
// number counted up. Each is a blend over time: a step runs once a frame with t going from 0 to 1.
#include <functional>
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace lumette {

class World;
class Transform;
class CharacterControllerWidget;
class CharacterStructureWidget;

namespace stage {

// Runs step(t) once a frame, t the clamped share of `seconds` gone (0 on the first frame, 1 on the
// last); stops early when step returns false (what it moves has gone). A length of 0 or less takes one
// step at t = 1.
Routine OverTime(World& world, float seconds, std::function<bool(float)> step);
// A turn about the vertical, in degrees.
Quat Yaw(float degrees);
// The turn that faces the camera: 180°, or 0° while the heroine's controls run the other way.
float CameraFacingYaw();
// The character turns to face the camera over half a second, eased in and out.
Routine TurnTowardsCamera(World& world, Ref<CharacterStructureWidget> character);
// The runner moves in a straight line from where it stands to the target (followed as it moves) over
// `seconds`, its character turning to `rotation` on the way, or keeping its own turn without one.
Routine JumpTo(World& world, Ref<CharacterControllerWidget> runner, Ref<CharacterStructureWidget> character,
               Ref<Transform> target, std::optional<Quat> rotation, float seconds);

}  // namespace stage
}  // namespace lumette
