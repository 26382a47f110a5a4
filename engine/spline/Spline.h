#pragma once
// A spline on a scene object. Its points live in the object's local space, so the curve moves with
// the object; every query answers in world space and in world units.
#include <vector>

#include "engine/core/Component.h"
#include "engine/spline/SplineCurve.h"

namespace lumette {

enum class SplineSpace { world, local };

class Spline final : public Component {
    LUMETTE_COMPONENT(Spline)
public:
    std::vector<SplinePoint> points;  // local space; call Rebuild() after editing them in place
    SplineType splineType = SplineType::smooth;
    bool closed = false;
    template <class V>
    void Fields(V& v) {
        v("points", points);
        v("splineType", splineType);
        v("closed", closed);
    }

    void SetPoints(const std::vector<SplinePoint>& newPoints, SplineSpace space = SplineSpace::world);
    void SetPointPositions(const std::vector<Vec3>& positions, SplineSpace space = SplineSpace::world);
    int PointCount() const { return static_cast<int>(points.size()); }
    SplinePoint GetPoint(int index, SplineSpace space = SplineSpace::world) const;
    void SetType(SplineType newType);
    void SetClosed(bool value);
    void Rebuild() { dirty_ = true; }

    double CalculateLength() const { return Curve().length(); }
    SplineSample Evaluate(double percent) const { return Curve().Evaluate(percent); }
    Vec3 EvaluatePosition(double percent) const { return Curve().EvaluatePosition(percent); }
    double Travel(double fromPercent, double distance) const { return Curve().Travel(fromPercent, distance); }
    double Project(const Vec3& worldPoint) const { return Curve().Project(worldPoint); }

private:
    // The curve in world space, rebuilt when the points or the object's pose change.
    const SplineCurve& Curve() const;
    mutable SplineCurve world_;
    mutable Mat4 builtFor_{0};
    mutable size_t builtCount_ = 0;
    mutable bool dirty_ = true;
};

}  // namespace lumette
