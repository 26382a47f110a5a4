/*
 * Holds the home's arithmetic as functions of their arguments, with no engine objects or save
 * access. The spot calls EnterSpot on arrival and DrainStep on each step after that, with
 * DrainState carrying the timing between calls. Graph helpers decide which pieces an unlock
 * reveals and in what order. The rest turns a finger's drag into a walking velocity and stops a
 * step at furniture.
 */
#include "game/home/HomeRules.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace lumette::home_rules {

namespace {
constexpr float kNearZero = 1e-5f;

bool Contains(const std::vector<UnlockableID>& list, UnlockableID id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

Vec3 FlatUnit(Vec3 v) {
    v.y = 0;
    float length = glm::length(v);
    return length <= kNearZero ? Vec3(0) : v / length;
}
}  // namespace

// At full pace any price from 1 up drains in the same total time, so dearer pieces take coins
// faster.
double TimePerCredit(int price) {
    return kDrainSeconds / std::max(price, 1);
}

int CreditsPaid(float unlock_progress, int price) {
    // Written as a negated comparison so that NaN also yields 0.
    if (price <= 0 || !(unlock_progress > 0)) return 0;
    // Rounding recovers the coin count from a stored float: 29 of 100 is kept as slightly less
    // than 0.29, and truncation would lose a coin.
    long paid = std::lround(static_cast<double>(unlock_progress) * price);
    return static_cast<int>(std::clamp<long>(paid, 0, price));
}

void EnterSpot(DrainState& state, double now) {
    state.time_entered = now;
    state.last_stay_time = now;
    state.accumulated = 0;
    state.wait_time_passed = false;
}

int DrainStep(DrainState& state, double now, double wait, double time_per_credit, int price, int& credits,
              int& coins) {
    if (!state.wait_time_passed) {
        if (now - state.time_entered < wait) return 0;
        state.wait_time_passed = true;
        // Time spent waiting is not charged: measuring starts now, so this step adds nothing.
        state.last_stay_time = now;
    }
    state.accumulated += now - state.last_stay_time;
    state.last_stay_time = now;
    if (time_per_credit <= 0 || state.accumulated < time_per_credit) return 0;
    // A tiny tolerance keeps 0.03 + 0.03 + 0.03 counting as three credits despite rounding.
    auto due = static_cast<int>(std::floor(state.accumulated / time_per_credit + 1e-9));
    // The remainder carries over: at 0.03 s per credit, 0.07 s pays two and keeps 0.01 s. The
    // tolerance above can round up and leave a tiny negative rest, which is reset to 0.
    state.accumulated -= due * time_per_credit;
    if (state.accumulated < 0) state.accumulated = 0;
    int added = 0;
    while (added < due && credits < price && coins >= 1) {
        ++credits;
        --coins;
        ++added;
    }
    // Without coins the clock does not bank credits for later: paying resumes at its pace once coins come.
    if (added < due) state.accumulated = 0;
    return added;
}

std::vector<UnlockableID> PiecesToReveal(const std::vector<UnlockableID>& reveal_list,
                                         const std::vector<UnlockableID>& revealed,
                                         const std::vector<UnlockableID>& in_room,
                                         std::vector<UnlockableID>* missing) {
    std::vector<UnlockableID> out;
    for (UnlockableID id : reveal_list) {
        if (!Contains(in_room, id)) {
            if (missing && !Contains(*missing, id)) missing->push_back(id);
            continue;
        }
        if (Contains(revealed, id) || Contains(out, id)) continue;
        out.push_back(id);
    }
    return out;
}

// Breadth-first walk in which order also serves as the visited list. Ids are recorded when queued,
// so cycles end and a piece reached by two paths appears once.
std::vector<UnlockableID> RevealOrder(const UnlockGraph& graph, const std::vector<UnlockableID>& starting) {
    std::vector<UnlockableID> order;
    std::deque<UnlockableID> queue;
    for (UnlockableID id : starting)
        if (!Contains(order, id)) {
            order.push_back(id);
            queue.push_back(id);
        }
    while (!queue.empty()) {
        UnlockableID id = queue.front();
        queue.pop_front();
        auto it = graph.find(id);
        if (it == graph.end()) continue;
        for (UnlockableID next : it->second)
            if (!Contains(order, next)) {
                order.push_back(next);
                queue.push_back(next);
            }
    }
    return order;
}

float RingRadiusForSensitivity(float percent) {
    // Higher sensitivity means a smaller ring: 0.5 gives 50, and 1 would give 0 but is held at 5.
    return std::clamp(100.0f - percent * 100.0f, 5.0f, 100.0f);
}

JoystickDrag DragJoystick(Vec2 centre, Vec2 finger, float radius) {
    JoystickDrag drag{centre, finger - centre, 0};
    float m = glm::length(drag.direction);
    drag.deflection = radius > 0 ? std::clamp(m / radius, 0.0f, 1.0f) : (m > 0 ? 1.0f : 0.0f);
    // The ring trails a finger that goes beyond it: from centre 0 with radius 50, a finger at 80
    // moves the centre to 30. Within the radius the centre stays put.
    if (m > kNearZero) drag.ring_centre = finger - std::min(m, radius) * (drag.direction / m);
    return drag;
}

Vec3 SteeringDirection(Vec2 stick) {
    Vec3 d(stick.x, 0, stick.y);
    float length = glm::length(d);
    return length <= kNearZero ? Vec3(0) : d / length;
}

WalkStep Walk(Vec3 camera_forward, Vec3 camera_right, Vec3 direction, float speed, float deflection) {
    WalkStep step{Vec3(0), 0, false};
    if (glm::length(direction) < 0.1f) return step;
    // Both camera axes are flattened first, so a downward tilt does not slow her.
    Vec3 w = FlatUnit(camera_forward) * direction.z + FlatUnit(camera_right) * direction.x;
    if (glm::length(w) <= kNearZero) return step;
    // Yaw is in degrees from +z toward +x: walking along +x gives 90.
    step.yaw = std::atan2(w.x, w.z) * 180.0f / math::kPi;
    step.velocity = w * speed * std::clamp(deflection, 0.0f, 1.0f);
    step.moving = glm::length(step.velocity) > kNearZero;
    return step;
}

namespace {
// The box is grown by her half width so she can be tested as a point. Strict comparisons leave a
// point on the grown face outside, so she can slide along it.
bool Inside(const FloorBox& box, Vec2 p, float body) {
    return p.x > box.min.x - body && p.x < box.max.x + body && p.y > box.min.y - body &&
           p.y < box.max.y + body;
}
}  // namespace

Vec2 BlockedStep(Vec2 from, Vec2 to, float body, const std::vector<FloorBox>& boxes) {
    Vec2 at = from;
    // Axes are resolved one after the other, so a blocked one does not cancel the other. With body
    // 0.3 and a box from (1,-1) to (2,1), a step from (0,0) to (1,0.5) ends at (0.7,0.5).
    for (int axis = 0; axis < 2; ++axis) {
        Vec2 next = at;
        next[axis] = to[axis];
        for (const FloorBox& box : boxes) {
            // A box that already contains her start is ignored, letting her walk out of a piece
            // that appeared around her.
            if (Inside(box, from, body) || !Inside(box, next, body)) continue;
            // Stopped at the face on the side she comes from.
            next[axis] = at[axis] < next[axis] ? std::min(next[axis], box.min[axis] - body)
                                               : std::max(next[axis], box.max[axis] + body);
        }
        at = next;
    }
    return at;
}

}  // namespace lumette::home_rules
