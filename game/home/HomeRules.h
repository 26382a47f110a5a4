#pragma once
// The home's arithmetic as plain functions: coins draining into a piece of furniture at a purchase spot,
// the order in which the unlock graph reveals pieces, and the floating joystick and the walk it steers.
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "game/shared/HomeTypes.h"

namespace lumette::home_rules {

// ---- paying at a purchase spot

// Any price drains in this many seconds of standing on the spot, after the first wait.
constexpr double kDrainSeconds = 3.0;
constexpr double kWaitBeforeDrain = 0.5;

// Seconds per coin for a price (a price below 1 counts as 1).
double TimePerCredit(int price);

// Coins already paid for a saved fraction. Rounded to the nearest coin, not cut: 0.29 × 100 is held as
// 0.28999..., and cutting it would lose a paid coin on every reload.
int CreditsPaid(float unlock_progress, int price);

// One visit to a spot: the clock of the wait and of the drain.
struct DrainState {
    double time_entered = 0;
    double last_stay_time = 0;
    double accumulated = 0;
    bool wait_time_passed = false;
};

// Starts a visit at now: the wait runs again on every entry.
void EnterSpot(DrainState& state, double now);

// One step while the heroine stays on the spot at time now. Takes one coin per credit from coins, never
// below zero, and never past the price; returns the credits added. Time that is not yet a whole credit
// is carried to the next step, so the drain keeps its pace whatever the step length.
int DrainStep(DrainState& state, double now, double wait, double time_per_credit, int price, int& credits,
              int& coins);

// ---- the unlock graph

// For each piece, the pieces its first unlock reveals.
using UnlockGraph = std::map<UnlockableID, std::vector<UnlockableID>>;

// The pieces that unlocking a piece with this reveal list shows: in list order, each once, leaving out
// those already revealed and those the room does not hold (reported in missing).
std::vector<UnlockableID> PiecesToReveal(const std::vector<UnlockableID>& reveal_list,
                                         const std::vector<UnlockableID>& revealed,
                                         const std::vector<UnlockableID>& in_room,
                                         std::vector<UnlockableID>* missing = nullptr);

// Every piece a room will show when each revealed piece is bought in turn, from the starting pieces:
// breadth first, each piece once, so a graph with a cycle ends.
std::vector<UnlockableID> RevealOrder(const UnlockGraph& graph, const std::vector<UnlockableID>& starting);

// ---- the floating joystick and the walk

// Ring radius for the controls sensitivity (0..1): 100 − 100 × percent, held to [5, 100] screen units.
float RingRadiusForSensitivity(float percent);

struct JoystickDrag {
    Vec2 ring_centre;  // the ring after the move: dragged along when the finger leaves it
    Vec2 direction;    // finger − ring centre before the move, in screen units
    float deflection;  // 0 at the centre, 1 at the ring's edge and beyond
};

// The finger at finger while the ring is centred at centre.
JoystickDrag DragJoystick(Vec2 centre, Vec2 finger, float radius);

// The walker's direction for a stick direction: (d.x, 0, d.y) normalised; zero for a near-zero stick.
Vec3 SteeringDirection(Vec2 stick);

struct WalkStep {
    Vec3 velocity;  // horizontal, units per second
    float yaw;      // degrees, the direction she faces; meaningful only while velocity is not zero
    bool moving;
};

// The walk for the steering direction seen by a camera with these forward and right vectors: the stick's
// up is the camera's forward flattened onto the ground.
WalkStep Walk(Vec3 camera_forward, Vec3 camera_right, Vec3 direction, float speed, float deflection);

// ---- furniture in her way

// A piece's floor seen from above, in the house's x-z.
struct FloorBox {
    Vec2 min;
    Vec2 max;
};

// Where a step from `from` to `to` ends with her body (half width `body`) kept out of the boxes: each axis
// is moved in turn, x then z, and stopped at a box's face, so she slides along furniture she walks into
// at a slant. A box she already stands in (a piece that appeared around her) does not hold her.
Vec2 BlockedStep(Vec2 from, Vec2 to, float body, const std::vector<FloorBox>& boxes);

}  // namespace lumette::home_rules
