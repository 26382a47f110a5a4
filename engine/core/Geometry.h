#pragma once
// Small geometric records shared by rendering, the UI and physics: boxes, rays, screen rectangles.
#include <algorithm>
#include <limits>

#include "engine/core/Math.h"

namespace lumette {

// An axis-aligned box. A default box is empty: encapsulating a point makes it that point.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{-std::numeric_limits<float>::max()};

    Bounds() = default;
    Bounds(const Vec3& center, const Vec3& size) : min(center - size * 0.5f), max(center + size * 0.5f) {}
    static Bounds FromMinMax(const Vec3& lo, const Vec3& hi) {
        Bounds b;
        b.min = lo;
        b.max = hi;
        return b;
    }

    bool empty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    Vec3 center() const { return empty() ? Vec3(0) : (min + max) * 0.5f; }
    Vec3 size() const { return empty() ? Vec3(0) : max - min; }
    Vec3 extents() const { return size() * 0.5f; }

    void Encapsulate(const Vec3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    void Encapsulate(const Bounds& b) {
        if (b.empty()) return;
        Encapsulate(b.min);
        Encapsulate(b.max);
    }
    bool Contains(const Vec3& p) const {
        return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y && p.z <= max.z;
    }
    // The box around this box's eight corners after a transform.
    Bounds Transformed(const Mat4& m) const {
        Bounds out;
        if (empty()) return out;
        for (int i = 0; i < 8; ++i) {
            Vec3 c((i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z);
            out.Encapsulate(Vec3(m * Vec4(c, 1)));
        }
        return out;
    }
};

// A half-line; direction is unit length when built by a camera.
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A rectangle with its origin at the lower left (screen and canvas space grow up and right).
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    bool operator==(const Rect&) const = default;
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(const Vec2& p) const {
        return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
    }
    // The overlap of two rectangles; zero-sized when they do not meet.
    Rect Intersect(const Rect& o) const {
        float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
};

}  // namespace lumette
