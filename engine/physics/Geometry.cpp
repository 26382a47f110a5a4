/*
 * Computes closest points, overlaps and ray hits for capsules, boxes and triangle meshes in world
 * space. Overlap, ClosestPoint and Raycast switch on the shape's kind and pass the work to the
 * primitive tests; a sphere takes the capsule path with a core of zero length. Round shapes
 * compare a squared distance from their core segment with the squared radius, boxes look for a
 * separating axis, and rays solve for the first entry distance. Nothing is kept between calls, and
 * a mesh is walked triangle by triangle through the pointer in its Shape.
 */
#include "engine/physics/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lumette::geom {

namespace {
// The segment code compares this with squared lengths, so a segment shorter than about 3e-5 counts
// as a point there.
constexpr float kEpsilon = 1e-9f;

float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
float LengthSq(const Vec3& v) {
    return glm::dot(v, v);
}

// Minimum of a convex function on [0, 1]. Distances from a moving point to a convex set are convex in
// the point's parameter, so this is exact up to the iteration count.
template <class F>
float MinimiseConvex(F&& f) {
    // Golden-section search: each pass keeps about 0.618 of the interval and reuses one of the two
    // samples, so it costs one call of f. After 40 passes the interval is about 4e-9 long.
    constexpr float kGolden = 0.6180339887f;
    float lo = 0, hi = 1;
    float x1 = hi - kGolden * (hi - lo), x2 = lo + kGolden * (hi - lo);
    float f1 = f(x1), f2 = f(x2);
    for (int i = 0; i < 40; ++i) {
        // With f1 < f2 a convex function has its minimum below x2, so hi moves there and the old
        // x1 serves as the new x2. Otherwise the lower end moves up in the same way.
        if (f1 < f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kGolden * (hi - lo);
            f1 = f(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kGolden * (hi - lo);
            f2 = f(x2);
        }
    }
    // The inner samples close in on an end without being sure to reach it, so both ends are tried
    // as well.
    return std::min({f1, f2, f(0), f(1)});
}

bool RaySphere(const Ray& ray, const Vec3& center, float radius, float maxDistance, RayResult& out) {
    // With a unit direction the hit solves t*t + 2*b*t + c = 0. Starting 5 away and aimed at the
    // centre of a sphere of radius 1: b = -5, c = 24, disc = 1, so t = 4.
    Vec3 m = ray.origin - center;
    float b = glm::dot(m, ray.direction);
    float c = glm::dot(m, m) - radius * radius;
    // c > 0 is an origin outside the sphere, b > 0 a ray heading away from its centre.
    if (c > 0 && b > 0) return false;
    float disc = b * b - c;
    if (disc < 0) return false;
    // Only the nearer root is taken. From inside the sphere it is negative, so the next test turns
    // the ray down.
    float t = -b - std::sqrt(disc);
    if (t < 0 || t > maxDistance) return false;
    out.distance = t;
    out.point = ray.origin + ray.direction * t;
    out.normal = radius > kEpsilon ? (out.point - center) / radius : -ray.direction;
    return true;
}

// Projection interval of a box on an axis, as a radius around the box centre.
float BoxRadiusOn(const Box& box, const Vec3& l) {
    // abs picks the corner that reaches farthest along l. An unrotated box with half (1, 1, 1)
    // gives about 1.41 on the diagonal (0.707, 0.707, 0).
    return box.half.x * std::abs(glm::dot(box.axis[0], l)) + box.half.y * std::abs(glm::dot(box.axis[1], l)) +
           box.half.z * std::abs(glm::dot(box.axis[2], l));
}
}  // namespace

Aabb Shape::Bounds() const {
    Aabb out;
    switch (kind) {
        case Kind::capsule:
            out.min = glm::min(capsule.a, capsule.b) - Vec3(capsule.radius);
            out.max = glm::max(capsule.a, capsule.b) + Vec3(capsule.radius);
            break;
        case Kind::box: {
            Vec3 extent(0);
            // Each world axis sums what the three tilted half extents reach along it. A box with
            // half (2, 1, 1) turned 90 degrees about z gets the extent (1, 2, 1).
            for (int i = 0; i < 3; ++i) extent += glm::abs(box.axis[i]) * box.half[i];
            out.min = box.center - extent;
            out.max = box.center + extent;
            break;
        }
        case Kind::mesh: {
            // The first vertex replaces the zero defaults, which would otherwise pull the bounds
            // to the world origin. With no triangles the bounds stay a point there.
            bool first = true;
            if (triangles)
                for (const Triangle& t : *triangles)
                    for (const Vec3& v : {t.a, t.b, t.c}) {
                        out.min = first ? v : glm::min(out.min, v);
                        out.max = first ? v : glm::max(out.max, v);
                        first = false;
                    }
            break;
        }
    }
    return out;
}

Vec3 ClosestOnSegment(const Vec3& p, const Vec3& a, const Vec3& b) {
    Vec3 ab = b - a;
    float len = LengthSq(ab);
    // Ends that meet, as in a sphere, would divide by zero below.
    if (len <= kEpsilon) return a;
    return a + ab * Clamp(glm::dot(p - a, ab) / len, 0, 1);
}

float SegmentSegmentDistanceSq(const Vec3& p1, const Vec3& q1, const Vec3& p2, const Vec3& q2, Vec3& c1,
                               Vec3& c2) {
    // The points sought are p1 + d1 * s and p2 + d2 * t with s and t in [0, 1]. Segments of no
    // length are handled first, since a and e are divisors later.
    Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0, t = 0;
    if (a <= kEpsilon && e <= kEpsilon) {
        s = t = 0;
    } else if (a <= kEpsilon) {
        t = Clamp(f / e, 0, 1);
    } else {
        float c = glm::dot(d1, r);
        if (e <= kEpsilon) {
            s = Clamp(-c / a, 0, 1);
        } else {
            float b = glm::dot(d1, d2);
            float denom = a * e - b * b;
            // denom is near zero for parallel segments, where the lines are equally far apart at
            // any s; 0 is taken and the checks on t settle the rest.
            s = denom > kEpsilon ? Clamp((b * f - c * e) / denom, 0, 1) : 0;
            // The best t for this s. If it falls off the second segment it is fixed at that end,
            // and s is solved again for the end point.
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = Clamp(-c / a, 0, 1);
            } else if (t > 1) {
                t = 1;
                s = Clamp((b - c) / a, 0, 1);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
    return LengthSq(c1 - c2);
}

Vec3 ClosestOnBox(const Box& box, const Vec3& p) {
    Vec3 d = p - box.center;
    Vec3 q = box.center;
    // Clamping axis by axis works because the axes are unit length and orthogonal. With half.x =
    // 1, an offset of 3 along x becomes 1 and one of 0.4 stays.
    for (int i = 0; i < 3; ++i) q += box.axis[i] * Clamp(glm::dot(d, box.axis[i]), -box.half[i], box.half[i]);
    return q;
}

Vec3 ClosestOnTriangle(const Vec3& p, const Triangle& t) {
    const Vec3 &a = t.a, &b = t.b, &c = t.c;
    // Tries the corners, the edges and then the face. d1 to d6 project the offsets from each
    // corner on ab and ac; va, vb and vc are the unscaled weights of the corners at p's
    // projection, and a weight at or below zero puts p on or beyond the edge opposite that corner.
    Vec3 ab = b - a, ac = c - a, ap = p - a;
    float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    Vec3 bp = p - b;
    float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    float vc = d1 * d4 - d3 * d2;
    // For a = (0, 0, 0), b = (2, 0, 0), c = (0, 2, 0) and p = (1, -1, 0): d1 = 2, d3 = -2 and vc =
    // -8, so the result is halfway along ab, (1, 0, 0).
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    Vec3 cp = p - c;
    float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    float sum = va + vb + vc;
    if (std::abs(sum) <= kEpsilon) return a;  // degenerate triangle
    float v = vb / sum, w = vc / sum;
    return a + ab * v + ac * w;
}

float SegmentBoxDistanceSq(const Vec3& a, const Vec3& b, const Box& box) {
    // The search along the segment replaces separate cases for the faces, edges and corners of the
    // box.
    return MinimiseConvex([&](float t) {
        Vec3 p = a + (b - a) * t;
        return LengthSq(p - ClosestOnBox(box, p));
    });
}

float SegmentTriangleDistanceSq(const Vec3& a, const Vec3& b, const Triangle& tri) {
    return MinimiseConvex([&](float t) {
        Vec3 p = a + (b - a) * t;
        return LengthSq(p - ClosestOnTriangle(p, tri));
    });
}

bool BoxesOverlap(const Box& a, const Box& b) {
    // Separating axis test: two boxes are apart exactly when their projections miss each other on
    // one of 15 axes, the three face normals of each and the nine cross products of their edges.
    Vec3 d = b.center - a.center;
    auto separated = [&](const Vec3& axis) {
        float len = glm::length(axis);
        // Parallel edges have a cross product near zero, which gives no direction to test; the
        // face normals cover that case.
        if (len < 1e-6f) return false;
        Vec3 l = axis / len;
        // The strict comparison lets boxes that just touch count as overlapping.
        return std::abs(glm::dot(d, l)) > BoxRadiusOn(a, l) + BoxRadiusOn(b, l);
    };
    for (int i = 0; i < 3; ++i)
        if (separated(a.axis[i]) || separated(b.axis[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separated(glm::cross(a.axis[i], b.axis[j]))) return false;
    return true;
}

bool BoxTriangleOverlap(const Box& box, const Triangle& t) {
    // With the corners taken relative to the box centre, the box covers -r to r on each axis
    // tested.
    Vec3 v[3] = {t.a - box.center, t.b - box.center, t.c - box.center};
    auto separated = [&](const Vec3& axis) {
        float len = glm::length(axis);
        if (len < 1e-6f) return false;
        Vec3 l = axis / len;
        float p0 = glm::dot(v[0], l), p1 = glm::dot(v[1], l), p2 = glm::dot(v[2], l);
        float r = BoxRadiusOn(box, l);
        return std::min({p0, p1, p2}) > r || std::max({p0, p1, p2}) < -r;
    };
    Vec3 edges[3] = {v[1] - v[0], v[2] - v[1], v[0] - v[2]};
    for (int i = 0; i < 3; ++i)
        if (separated(box.axis[i])) return false;
    // The triangle's normal, which separates a box lying wholly on one side of its plane.
    if (separated(glm::cross(edges[0], edges[1]))) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separated(glm::cross(box.axis[i], edges[j]))) return false;
    return true;
}

bool RayAabb(const Ray& ray, const Aabb& box, float maxDistance) {
    // Slab test: the box is hit where the stretches of the ray between the three pairs of planes
    // share a part. tmin starts at 0, so a box around the origin counts as hit, unlike in RayBox.
    float tmin = 0, tmax = maxDistance;
    for (int i = 0; i < 3; ++i) {
        float o = ray.origin[i], d = ray.direction[i];
        // A ray parallel to these planes never crosses them, so the origin alone decides and the
        // division is avoided.
        if (std::abs(d) < 1e-12f) {
            if (o < box.min[i] || o > box.max[i]) return false;
            continue;
        }
        float t1 = (box.min[i] - o) / d, t2 = (box.max[i] - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    return true;
}

bool RayCapsule(const Ray& ray, const Capsule& c, float maxDistance, RayResult& out) {
    // Checked first because the cap spheres alone would miss an origin in the middle part, and a
    // ray from there could hit a cap sphere from within the capsule.
    if (LengthSq(ray.origin - ClosestOnSegment(ray.origin, c.a, c.b)) <= c.radius * c.radius) return false;
    bool hit = false;
    RayResult best;
    best.distance = std::numeric_limits<float>::max();
    RayResult r;
    // The caps are tested as whole spheres. From outside, the part buried in the capsule lies
    // behind the true entry, so keeping the nearest hit is enough.
    for (const Vec3& end : {c.a, c.b})
        if (RaySphere(ray, end, c.radius, maxDistance, r) && r.distance < best.distance) {
            best = r;
            hit = true;
        }
    Vec3 axis = c.b - c.a;
    float len = glm::length(axis);
    if (len > kEpsilon) {
        Vec3 n = axis / len;
        Vec3 m = ray.origin - c.a;
        // With the parts along the axis taken away, the side is a circle around the core, and t
        // solves A*t*t + 2*B*t + C = 0. A near zero is a ray along the axis, which can enter only
        // through a cap.
        Vec3 dPerp = ray.direction - n * glm::dot(ray.direction, n);
        Vec3 mPerp = m - n * glm::dot(m, n);
        float A = glm::dot(dPerp, dPerp), B = glm::dot(mPerp, dPerp),
              C = glm::dot(mPerp, mPerp) - c.radius * c.radius;
        float disc = B * B - A * C;
        if (A > kEpsilon && disc >= 0) {
            float t = (-B - std::sqrt(disc)) / A;
            float s = glm::dot(m + ray.direction * t, n);
            // s is the hit's place along the core. Outside 0 to len the endless cylinder was met
            // past the capsule's side, where the caps decide.
            if (t >= 0 && t <= maxDistance && s >= 0 && s <= len && t < best.distance) {
                best.distance = t;
                best.point = ray.origin + ray.direction * t;
                best.normal = glm::normalize(mPerp + dPerp * t);
                hit = true;
            }
        }
    }
    if (hit) out = best;
    return hit;
}

bool RayBox(const Ray& ray, const Box& box, float maxDistance, RayResult& out) {
    // The ray in the box's own frame, where the faces lie at plus and minus half. Unit orthogonal
    // axes keep lengths, so tmin also holds on the world ray.
    Vec3 o, d;
    for (int i = 0; i < 3; ++i) {
        o[i] = glm::dot(ray.origin - box.center, box.axis[i]);
        d[i] = glm::dot(ray.direction, box.axis[i]);
    }
    if (std::abs(o.x) <= box.half.x && std::abs(o.y) <= box.half.y && std::abs(o.z) <= box.half.z)
        return false;
    float tmin = 0, tmax = maxDistance;
    int hitAxis = -1;
    float hitSign = 1;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-12f) {
            if (std::abs(o[i]) > box.half[i]) return false;
            continue;
        }
        float t1 = (-box.half[i] - o[i]) / d[i], t2 = (box.half[i] - o[i]) / d[i];
        float sign = -1;  // entering through the negative face
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1;
        }
        // The slab entered last gives the face. From o = (-3, 0, 0) along (1, 0, 0) with half 1, x
        // gives t1 = 2 and t2 = 4, so the distance is 2 and the normal -axis[0].
        if (t1 > tmin) {
            tmin = t1;
            hitAxis = i;
            hitSign = sign;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    if (hitAxis < 0) return false;
    out.distance = tmin;
    out.point = ray.origin + ray.direction * tmin;
    out.normal = box.axis[hitAxis] * hitSign;
    return true;
}

bool RayTriangle(const Ray& ray, const Triangle& t, float maxDistance, RayResult& out) {
    // Solves origin + direction * dist = a + e1 * u + e2 * v. u and v are the weights of b and c,
    // so the hit is inside when neither is negative and their sum is at most 1.
    Vec3 e1 = t.b - t.a, e2 = t.c - t.a;
    Vec3 p = glm::cross(ray.direction, e2);
    float det = glm::dot(e1, p);
    // Near zero when the ray runs parallel to the surface or the triangle has no area.
    if (std::abs(det) < 1e-12f) return false;
    float inv = 1.0f / det;
    Vec3 s = ray.origin - t.a;
    float u = glm::dot(s, p) * inv;
    if (u < 0 || u > 1) return false;
    Vec3 q = glm::cross(s, e1);
    float v = glm::dot(ray.direction, q) * inv;
    if (v < 0 || u + v > 1) return false;
    float dist = glm::dot(e2, q) * inv;
    if (dist < 0 || dist > maxDistance) return false;
    out.distance = dist;
    out.point = ray.origin + ray.direction * dist;
    Vec3 n = glm::cross(e1, e2);
    float len = glm::length(n);
    n = len > kEpsilon ? n / len : -ray.direction;
    out.normal = glm::dot(n, ray.direction) > 0 ? -n : n;  // both faces hit; the normal faces the ray
    out.uv = t.uvA * (1 - u - v) + t.uvB * u + t.uvC * v;
    return true;
}

bool Overlap(const Shape& a, const Shape& b) {
    using K = Shape::Kind;
    // Relies on the order of the Kind enum. After the swap a mesh can be a only when both shapes
    // are meshes.
    if (a.kind > b.kind) return Overlap(b, a);  // capsule < box < mesh
    if (a.kind == K::capsule) {
        float r = a.capsule.radius;
        const Vec3 &p = a.capsule.a, &q = a.capsule.b;
        switch (b.kind) {
            case K::capsule: {
                Vec3 c1, c2;
                // Capsules meet when their cores are no farther apart than both radii together:
                // radii 1 and 0.5 allow a squared distance of 2.25.
                float rr = r + b.capsule.radius;
                return SegmentSegmentDistanceSq(p, q, b.capsule.a, b.capsule.b, c1, c2) <= rr * rr;
            }
            case K::box:
                return SegmentBoxDistanceSq(p, q, b.box) <= r * r;
            case K::mesh:
                if (b.triangles)
                    for (const Triangle& t : *b.triangles)
                        if (SegmentTriangleDistanceSq(p, q, t) <= r * r) return true;
                return false;
        }
    }
    if (a.kind == K::box) {
        if (b.kind == K::box) return BoxesOverlap(a.box, b.box);
        if (b.triangles)
            for (const Triangle& t : *b.triangles)
                if (BoxTriangleOverlap(a.box, t)) return true;
        return false;
    }
    return false;  // surface against surface: meshes only meet rays and solid shapes
}

Vec3 ClosestPoint(const Shape& s, const Vec3& p) {
    switch (s.kind) {
        case Shape::Kind::capsule: {
            Vec3 q = ClosestOnSegment(p, s.capsule.a, s.capsule.b);
            Vec3 d = p - q;
            float len = glm::length(d);
            // The division runs only when len exceeds the radius, so a point on the core of a
            // sphere or capsule does not divide by zero.
            return len <= s.capsule.radius ? p : q + d * (s.capsule.radius / len);
        }
        case Shape::Kind::box:
            return ClosestOnBox(s.box, p);
        case Shape::Kind::mesh: {
            // A mesh has no inside, so the answer is on its surface; with no triangles p comes
            // back unchanged.
            Vec3 best = p;
            float bestSq = std::numeric_limits<float>::max();
            if (s.triangles)
                for (const Triangle& t : *s.triangles) {
                    Vec3 q = ClosestOnTriangle(p, t);
                    float dsq = LengthSq(q - p);
                    if (dsq < bestSq) {
                        bestSq = dsq;
                        best = q;
                    }
                }
            return best;
        }
    }
    return p;
}

bool Raycast(const Shape& s, const Ray& ray, float maxDistance, RayResult& out) {
    switch (s.kind) {
        case Shape::Kind::capsule:
            return RayCapsule(ray, s.capsule, maxDistance, out);
        case Shape::Kind::box:
            return RayBox(ray, s.box, maxDistance, out);
        case Shape::Kind::mesh: {
            // After a hit its distance becomes the limit for the triangles that follow, so the
            // nearest one wins and a tie goes to the later triangle.
            bool hit = false;
            RayResult r;
            if (s.triangles)
                for (const Triangle& t : *s.triangles)
                    if (RayTriangle(ray, t, hit ? out.distance : maxDistance, r)) {
                        out = r;
                        hit = true;
                    }
            return hit;
        }
    }
    return false;
}

}  // namespace lumette::geom
