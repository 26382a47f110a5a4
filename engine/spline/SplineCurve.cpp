/*
 * Turns control points into a curve that can be sampled by distance. Each setter rebuilds a table
 * of knots pairing the curve parameter with the length travelled so far. Queries turn a percent
 * into a distance, look up the parameter in the table and compute the exact position there. Travel
 * needs only the total length, while Project works on the table's chords. An empty curve has no
 * table, and a single point has one knot and zero length.
 */
#include "engine/spline/SplineCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lumette {

namespace {
constexpr double kTiny = 1e-9;
constexpr int kSmoothSubdivisions = 16;  // table knots per smooth segment

double ClampPercent(double p) {
    // std::clamp would let NaN through, so it is turned into 0 first.
    return std::isnan(p) ? 0 : std::clamp(p, 0.0, 1.0);
}

// A cubic from p1 at t = 0 to p2 at t = 1, with p0 and p3 shaping only the end tangents. Knot
// spacing is the square root of each chord's length. For points at 0, 1, 2 and 3 on a line, both
// tangents are 1, a and b vanish, and the result is simply 1 + t.
Vec3 CentripetalCatmullRom(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t) {
    float t12 = std::sqrt(glm::length(p2 - p1));
    if (t12 < 1e-6f) return glm::mix(p1, p2, t);
    float t01 = std::sqrt(glm::length(p1 - p0));
    float t23 = std::sqrt(glm::length(p3 - p2));
    // A neighbour that coincides with its end point would cause a division by zero below, so its
    // spacing is borrowed from the middle segment.
    if (t01 < 1e-6f) t01 = t12;
    if (t23 < 1e-6f) t23 = t12;
    Vec3 m1 = (p2 - p1) + t12 * ((p1 - p0) / t01 - (p2 - p0) / (t01 + t12));
    Vec3 m2 = (p2 - p1) + t12 * ((p3 - p2) / t23 - (p3 - p1) / (t12 + t23));
    Vec3 a = 2.0f * (p1 - p2) + m1 + m2;
    Vec3 b = -3.0f * (p1 - p2) - m1 - m1 - m2;
    return ((a * t + b) * t + m1) * t + p1;
}
}  // namespace

void SplineCurve::SetPoints(std::vector<SplinePoint> points) {
    points_ = std::move(points);
    Rebuild();
}

void SplineCurve::SetType(SplineType type) {
    type_ = type;
    Rebuild();
}

void SplineCurve::SetClosed(bool closed) {
    closed_ = closed;
    Rebuild();
}

int SplineCurve::SegmentCount() const {
    int n = static_cast<int>(points_.size());
    if (n < 2) return 0;
    // Closing adds the segment from the last point back to the first: four points make three
    // segments open and four closed.
    return closed_ ? n : n - 1;
}

const SplinePoint& SplineCurve::PointAt(int i) const {
    int n = static_cast<int>(points_.size());
    // The remainder of a negative index is negative, hence the second step: with four points, -1
    // becomes 3. Callers must make sure there is at least one point.
    if (closed_) return points_[static_cast<size_t>(((i % n) + n) % n)];
    return points_[static_cast<size_t>(std::clamp(i, 0, n - 1))];
}

Vec3 SplineCurve::Position(double u) const {
    int segs = SegmentCount();
    if (segs == 0) return points_.empty() ? Vec3(0) : points_[0].position;
    u = std::clamp(u, 0.0, static_cast<double>(segs));
    // The end of the curve belongs to the last segment: with three segments, u = 3 gives segment 2
    // and t = 1.
    int seg = std::min(static_cast<int>(u), segs - 1);
    float t = static_cast<float>(u - seg);
    const Vec3& p1 = PointAt(seg).position;
    const Vec3& p2 = PointAt(seg + 1).position;
    if (type_ == SplineType::linear) return glm::mix(p1, p2, t);
    int n = static_cast<int>(points_.size());
    // Open ends continue straight on, so the first and last segments neither bulge nor curl.
    Vec3 p0 = closed_ || seg > 0 ? PointAt(seg - 1).position : 2.0f * p1 - p2;
    // An open curve has no point after its last one, so p1 is mirrored through p2.
    Vec3 p3 = closed_ || seg + 2 < n ? PointAt(seg + 2).position : 2.0f * p2 - p1;
    return CentripetalCatmullRom(p0, p1, p2, p3, t);
}

void SplineCurve::Rebuild() {
    table_.clear();
    if (points_.empty()) return;
    int segs = SegmentCount();
    table_.push_back({0, 0, Position(0)});
    // One knot per segment is exact for straight lines. Smooth segments are measured as a sum of
    // short chords, so more subdivisions bring the length closer to the true arc but make the
    // table larger.
    int sub = type_ == SplineType::linear ? 1 : kSmoothSubdivisions;
    for (int s = 0; s < segs; ++s)
        for (int k = 1; k <= sub; ++k) {
            double u = s + static_cast<double>(k) / sub;
            Vec3 p = Position(u);
            double d = table_.back().distance + glm::length(p - table_.back().position);
            table_.push_back({u, d, p});
        }
}

// Finds the last knot at or before the distance and interpolates towards the next. In a linear
// curve with knots at distances 0, 2 and 6, a distance of 3 falls a quarter of the way from knot 1
// to knot 2, giving u = 1.25.
double SplineCurve::ParameterAt(double distance, size_t* knot) const {
    if (table_.size() < 2) {
        if (knot) *knot = 0;
        return 0;
    }
    auto it = std::upper_bound(table_.begin(), table_.end(), distance,
                               [](double d, const Knot& k) { return d < k.distance; });
    size_t k = it == table_.begin() ? 0 : static_cast<size_t>(it - table_.begin()) - 1;
    // At the full length the search lands on the last knot, which has no successor, so the final
    // pair is used with a fraction of 1.
    k = std::min(k, table_.size() - 2);
    if (knot) *knot = k;
    const Knot &a = table_[k], &b = table_[k + 1];
    double span = b.distance - a.distance;
    double f = span > kTiny ? std::clamp((distance - a.distance) / span, 0.0, 1.0) : 0.0;
    return a.u + (b.u - a.u) * f;
}

Vec3 SplineCurve::Forward(double u, size_t knot) const {
    if (type_ == SplineType::smooth) {
        double h = 1e-3, segs = SegmentCount();
        // The direction comes from two positions just either side of u; at the ends one of them is
        // held at the limit, making it one-sided.
        Vec3 d = Position(std::min(u + h, segs)) - Position(std::max(u - h, 0.0));
        if (glm::length(d) > 1e-7f) return glm::normalize(d);
    }
    // Along the table: the chord through the knot, or the nearest chord that has a length.
    for (size_t step = 0; step < table_.size(); ++step) {
        // Searches outwards from the knot: from 5 it tries 5, then 6 and 4, then 7 and 3. Signed
        // values are needed because the lower side can pass zero.
        for (long k : {static_cast<long>(knot + step), static_cast<long>(knot) - static_cast<long>(step)}) {
            if (k < 0 || static_cast<size_t>(k) + 1 >= table_.size()) continue;
            Vec3 d = table_[static_cast<size_t>(k) + 1].position - table_[static_cast<size_t>(k)].position;
            if (glm::length(d) > 1e-7f) return glm::normalize(d);
        }
    }
    return Vec3(0, 0, 1);
}

SplineSample SplineCurve::Evaluate(double percent) const {
    SplineSample s;
    s.percent = ClampPercent(percent);
    if (points_.empty()) return s;
    size_t knot = 0;
    double u = ParameterAt(s.percent * length(), &knot);
    s.position = Position(u);
    s.forward = Forward(u, knot);
    int segs = SegmentCount();
    // A single point has no segments, so both ends of the blend are that point and t is 0.
    int seg = segs ? std::min(static_cast<int>(u), segs - 1) : 0;
    float t = segs ? static_cast<float>(u - seg) : 0;
    const SplinePoint& a = PointAt(seg);
    const SplinePoint& b = PointAt(segs ? seg + 1 : seg);
    Vec3 normal = glm::mix(a.normal, b.normal, t);
    s.size = math::Lerp(a.size, b.size, t);
    s.color = Color::Lerp(a.color, b.color, t);
    // Opposite normals cancel out halfway between their points, leaving no usable up direction.
    if (glm::length(normal) < 1e-6f) normal = Vec3(0, 1, 0);
    s.rotation = math::LookRotation(s.forward, normal);
    s.right = s.rotation * Vec3(1, 0, 0);
    s.up = s.rotation * Vec3(0, 1, 0);
    return s;
}

Vec3 SplineCurve::EvaluatePosition(double percent) const {
    if (points_.empty()) return Vec3(0);
    return Position(ParameterAt(ClampPercent(percent) * length()));
}

double SplineCurve::Travel(double fromPercent, double distance) const {
    double from = ClampPercent(fromPercent);
    double total = length();
    if (total <= kTiny || std::isnan(distance)) return from;
    double d = from * total + distance;
    if (closed_) {
        // fmod keeps the sign, so going backwards needs one more lap added. On a length of 10,
        // moving -5 from 0.2 gives -3, then 7, so 0.7. A full lap from the start returns 0, not 1.
        d = std::fmod(d, total);
        if (d < 0) d += total;
    }
    return std::clamp(d / total, 0.0, 1.0);
}

double SplineCurve::Project(const Vec3& point) const {
    double total = length();
    if (table_.size() < 2 || total <= kTiny) return 0;
    double bestSq = std::numeric_limits<double>::max(), along = 0;
    for (size_t k = 0; k + 1 < table_.size(); ++k) {
        Vec3 a = table_[k].position, ab = table_[k + 1].position - a;
        float len2 = glm::dot(ab, ab);
        // The nearest spot on this chord, held between its ends; a chord without length stands for
        // its first knot.
        float t = len2 > 1e-12f ? std::clamp(glm::dot(point - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        Vec3 d = a + ab * t - point;
        double dsq = glm::dot(d, d);
        // The strict comparison keeps the earliest spot when several are equally near, as at the
        // shared start and end of a closed curve.
        if (dsq < bestSq) {
            bestSq = dsq;
            along = table_[k].distance + (table_[k + 1].distance - table_[k].distance) * t;
        }
    }
    return std::clamp(along / total, 0.0, 1.0);
}

}  // namespace lumette
