/*
 * Builds a ring in two steps: SetUp replaces the copies, then Layout places them by the number
 * held, not by create_count. A new radius, scale or separation therefore needs only Layout, while
 * a new count needs SetUp.
 */
#include "game/track/CircularPositioningWidget.h"

#include <cmath>

#include "engine/content/Registry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/shared/ReachedLedger.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(CircularPositioningWidget);
LUMETTE_REGISTER_METHOD(CircularPositioningWidget, SetUp);

// An empty ring returns the origin instead of dividing by zero. For i = 3, n = 12, radius 1 and
// separation -0.0001 the angle is a quarter turn, giving about (0, -0.0003, 1) and a yaw of -90.
RingPlace CircularPlace(int i, int n, float radius, float y_separation) {
    if (n <= 0) return {Vec3(0), 0};
    double a = 2 * 3.14159265358979323846 * i / n;
    return {Vec3(radius * static_cast<float>(std::cos(a)), i * y_separation,
                 radius * static_cast<float>(std::sin(a))),
            -360.f * static_cast<float>(i) / static_cast<float>(n)};
}

void CircularPositioningWidget::Awake() {
    // Built before the track copies its elements into the rival's lane, so the copy holds a ring too
    // (and, made already, is not made again).
    if (SET_UP_ON_START && instantiated.empty()) SetUp();
}

void CircularPositioningWidget::SetUp() {
    // Returning before the cleanup leaves an existing ring in place when there is no template.
    if (!thing_to_instantiate) {
        Log::Error("thing_to_instantiate == null");
        return;
    }
    for (auto& made : instantiated)
        if (made) world().DestroyImmediate(made->gameObject());
    instantiated.clear();
    for (int i = 0; i < create_count; ++i) {
        GameObject* copy = world().Instantiate(thing_to_instantiate.get(), gameObject());
        copy->name = thing_to_instantiate->name + std::to_string(i);
        copy->SetActive(true);
        instantiated.emplace_back(&copy->transform());
    }
    Layout();
    if (create_count > 0) ReachedLedger::Note("circular_positioning");
}

void CircularPositioningWidget::Layout() {
    const int n = static_cast<int>(instantiated.size());
    for (int i = 0; i < n; ++i) {
        // An empty entry still counts in n, so its place stays as a gap and the other copies do
        // not shift.
        if (!instantiated[i]) continue;
        RingPlace place = CircularPlace(i, n, radius, petal_y_seperation_amount);
        Transform& t = *instantiated[i];
        t.localPosition = place.position;
        t.localRotation = glm::angleAxis(glm::radians(place.yaw_degrees), Vec3(0, 1, 0));
        t.localScale = Vec3(scale);
    }
}

}  // namespace lumette
