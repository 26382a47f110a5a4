/*
 * Holds a curve's points in the object's local space and answers queries from a world-space copy
 * built on demand. The setters only change the fields and mark the copy stale; the next query goes
 * through Curve, which rebuilds it if needed. Moving the object also causes a rebuild, since the
 * copy remembers the matrix it was built for.
 */
#include "engine/spline/Spline.h"

#include "engine/content/Registry.h"
#include "engine/core/Transform.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(Spline);

void Spline::SetPoints(const std::vector<SplinePoint>& newPoints, SplineSpace space) {
    points = newPoints;
    if (space == SplineSpace::world) {
        Mat4 toLocal = transform().worldToLocalMatrix();
        for (SplinePoint& p : points) {
            // A fourth component of 1 lets the position take the translation; the normal uses 0,
            // so moving the object does not bend it.
            p.position = Vec3(toLocal * Vec4(p.position, 1));
            Vec3 n = Vec3(toLocal * Vec4(p.normal, 0));
            // A normal with practically no length cannot be normalised without dividing by zero,
            // so it becomes straight up.
            p.normal = glm::length(n) > 1e-12f ? glm::normalize(n) : Vec3(0, 1, 0);
        }
    }
    dirty_ = true;
}

void Spline::SetPointPositions(const std::vector<Vec3>& positions, SplineSpace space) {
    std::vector<SplinePoint> list(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) list[i].position = positions[i];
    SetPoints(list, space);
}

SplinePoint Spline::GetPoint(int index, SplineSpace space) const {
    // An index out of range gives a default point: the origin, normal up, size 1, white.
    if (index < 0 || index >= PointCount()) return {};
    SplinePoint p = points[static_cast<size_t>(index)];
    if (space == SplineSpace::world) {
        Mat4 m = transform().localToWorldMatrix();
        p.position = Vec3(m * Vec4(p.position, 1));
        Vec3 n = Vec3(m * Vec4(p.normal, 0));
        p.normal = glm::length(n) > 1e-12f ? glm::normalize(n) : Vec3(0, 1, 0);
    }
    return p;
}

void Spline::SetType(SplineType newType) {
    splineType = newType;
    dirty_ = true;
}

void Spline::SetClosed(bool value) {
    closed = value;
    dirty_ = true;
}

const SplineCurve& Spline::Curve() const {
    Mat4 m = transform().localToWorldMatrix();
    // Comparing count, type and closed catches direct writes to the public fields. Moving one
    // point in place changes none of these, which is why that needs Rebuild.
    if (dirty_ || m != builtFor_ || builtCount_ != points.size() || world_.type() != splineType ||
        world_.closed() != closed) {
        std::vector<SplinePoint> list = points;
        for (SplinePoint& p : list) {
            p.position = Vec3(m * Vec4(p.position, 1));
            Vec3 n = Vec3(m * Vec4(p.normal, 0));
            p.normal = glm::length(n) > 1e-12f ? glm::normalize(n) : Vec3(0, 1, 0);
        }
        // Type and closed go in first, while the curve is empty, so the table is built once.
        world_ = SplineCurve();
        world_.SetType(splineType);
        world_.SetClosed(closed);
        world_.SetPoints(std::move(list));
        builtFor_ = m;
        builtCount_ = points.size();
        dirty_ = false;
    }
    return world_;
}

}  // namespace lumette
