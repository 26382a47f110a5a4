#pragma once
// The geometry of a spline without a scene: points, linear or smooth (centripetal Catmull-Rom, which
// neither loops nor overshoots on uneven spacing), open or closed, and an arc-length table so that a
// percent is the normalised distance along the curve.
#include <vector>

#include "engine/content/FieldVisitors.h"
#include "engine/core/Math.h"

namespace lumette {

enum class SplineType { linear = 0, smooth = 1 };

struct SplinePoint {
    Vec3 position{0, 0, 0};
    Vec3 normal{0, 1, 0};  // the up direction of samples near this point
    float size = 1;
    Color color = Color::White();
    template <class V>
    void Fields(V& v) {
        v("position", position);
        v("normal", normal);
        v("size", size);
        v("color", color);
    }
};

// What a spline looks like at one percent.
struct SplineSample {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 forward{0, 0, 1};
    Vec3 up{0, 1, 0};
    Vec3 right{1, 0, 0};
    float size = 1;
    Color color = Color::White();
    double percent = 0;
};

class SplineCurve {
public:
    void SetPoints(std::vector<SplinePoint> points);
    const std::vector<SplinePoint>& points() const { return points_; }
    void SetType(SplineType type);
    SplineType type() const { return type_; }
    void SetClosed(bool closed);
    bool closed() const { return closed_; }

    double length() const { return table_.empty() ? 0 : table_.back().distance; }
    // percent is clamped to [0, 1]; an empty spline samples the origin, a zero-length one its first point.
    SplineSample Evaluate(double percent) const;
    Vec3 EvaluatePosition(double percent) const;
    // The percent reached by moving `distance` along the curve (backwards when negative), clamped to
    // [0, 1]; a closed curve wraps around instead.
    double Travel(double fromPercent, double distance) const;
    // The percent of the curve point nearest to `point`.
    double Project(const Vec3& point) const;

private:
    struct Knot {
        double u;         // curve parameter: segment index plus the fraction within it
        double distance;  // arc length from the start
        Vec3 position;
    };
    void Rebuild();
    int SegmentCount() const;
    const SplinePoint& PointAt(int i) const;
    Vec3 Position(double u) const;
    double ParameterAt(double distance, size_t* knot = nullptr) const;
    Vec3 Forward(double u, size_t knot) const;

    std::vector<SplinePoint> points_;
    SplineType type_ = SplineType::smooth;
    bool closed_ = false;
    std::vector<Knot> table_;
};

}  // namespace lumette

LUMETTE_ENUM_NAMES(lumette::SplineType,
                   {{lumette::SplineType::linear, "linear"}, {lumette::SplineType::smooth, "smooth"}});
