/*
 * Chains road pieces end to end and merges their points into one spline on the builder's own
 * object. AlignPaths must run before BuildPath, because it fills the list of splines that
 * BuildPath reads. BuildIfPending runs the two in that order and sets built_ once the road has at
 * least two points, so Awake and later callers can all ask without building twice.
 */
#include "game/track/PathBuilderWidget.h"

#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/spline/Spline.h"
#include "game/shared/ReachedLedger.h"
#include "game/track/PathBuilderDataWidget.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(PathBuilderWidget);
LUMETTE_REGISTER_METHOD(PathBuilderWidget, AlignPaths);
LUMETTE_REGISTER_METHOD(PathBuilderWidget, BuildPath);

namespace {
// Active as authored: while a level is still being built its objects are not yet active.
bool ActiveAsAuthored(const GameObject* go, const GameObject* root) {
    // Stops short of root, so the builder's own active flag does not matter; one switched-off
    // object between it and the piece leaves the piece out.
    for (; go && go != root; go = go->parent())
        if (!go->activeSelf()) return false;
    return true;
}
}  // namespace

Spline& PathBuilderWidget::splineComputer() {
    auto* s = GetComponent<Spline>();
    return s ? *s : *gameObject()->AddComponent<Spline>();
}

void PathBuilderWidget::AlignPaths() {
    path_builder_datas_to_connect.clear();
    splines_to_connect.clear();
    PathBuilderDataWidget* previous = nullptr;
    for (auto* piece : gameObject()->GetComponentsInChildren<PathBuilderDataWidget>(true)) {
        if (!ActiveAsAuthored(piece->gameObject(), gameObject())) continue;
        if (!previous) {
            piece->transform().SetPosition(Vec3(0, 0, 0));
        } else {
            SplineSample end = previous->GetEndConnectionSample();
            // The step along the end's forward keeps two pieces from sharing a point. An unturned
            // straight piece of distance 10 with flat curves ends at z = 10, so the next starts at
            // z = 11.
            piece->transform().SetPosition(end.position + end.forward);
        }
        // Must happen before the next pass, which reads this piece's end to place its successor.
        piece->UpdateSpline();
        path_builder_datas_to_connect.emplace_back(piece);
        splines_to_connect.emplace_back(&piece->spline());
        previous = piece;
    }
}

void PathBuilderWidget::BuildPath() {
    Spline& road = splineComputer();
    splines_points_ARRAY.clear();
    for (auto& s : splines_to_connect) {
        if (!s) continue;
        for (int i = 0; i < s->PointCount(); ++i)
            splines_points_ARRAY.push_back(s->GetPoint(i, SplineSpace::world));
    }
    // Points are gathered and set in world space, so the pieces' own positions and turns carry
    // over whatever the builder's transform is.
    road.SetPoints(splines_points_ARRAY, SplineSpace::world);
}

void PathBuilderWidget::BuildIfPending() {
    if (built_ || !BUILD_AT_LOAD) return;
    AlignPaths();
    // Clears and refills the lists, so a retry after a failed build does not pile up points.
    BuildPath();
    // Without pieces yet (a builder added before them) a later call tries again.
    if (splines_points_ARRAY.size() < 2) {
        Log::Warning(fmt("PathBuilderWidget on {0}: {1} pieces give no road", name(),
                         path_builder_datas_to_connect.size()));
        return;
    }
    built_ = true;
    ReachedLedger::Note("path_builder");
}

void PathBuilderWidget::BuildIfPending(GameObject* road) {
    if (!road) return;
    if (auto* builder = road->GetComponent<PathBuilderWidget>()) builder->BuildIfPending();
}

}  // namespace lumette
