#include "game/track/PathBuilderDataWidget.h"

#include <algorithm>

#include "engine/content/Registry.h"
#include "engine/spline/Spline.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(PathBuilderDataWidget);

Spline& PathBuilderDataWidget::spline() {
    auto* s = GetComponent<Spline>();
    return s ? *s : *gameObject()->AddComponent<Spline>();
}

void PathBuilderDataWidget::UpdateSpline() {
    Spline& s = spline();
    if (splineBuilderDataType != SplineBuilderDataType::stright_line) return;
    s.SetType(SplineType::linear);
    // Two points at least: a piece always has a start and an end.
    const int n = std::max(curve_extraction_resolution, 2);
    std::vector<SplinePoint> points(n);
    for (int i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(n - 1);
        // In the piece's own space, so the piece runs along its object's forward however it is turned.
        points[i].position = Vec3(x_curve.Evaluate(t), y_curve.Evaluate(t), t * distance);
    }
    s.SetPoints(points, SplineSpace::local);
}

SplineSample PathBuilderDataWidget::GetStartConnectionSample() {
    return spline().Evaluate(0);
}

SplineSample PathBuilderDataWidget::GetEndConnectionSample() {
    return spline().Evaluate(1);
}

}  // namespace lumette
