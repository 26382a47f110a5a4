#pragma once
// A curve of keys (time, value, in and out tangents) evaluated with cubic Hermite segments and clamped to
// the first and last key outside their range (or repeated, when looping). Used for jump heights, layout
// offsets and pop-in scales.
#include <cstddef>
#include <vector>

namespace lumette {

struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving the key

    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("value", value);
        v("inTangent", inTangent);
        v("outTangent", outTangent);
    }
};

class AnimationCurve {
public:
    std::vector<CurveKey> keys;
    // Past the last key the curve starts over from the first (a sway that runs for ever); otherwise
    // it holds the end values.
    bool loop = false;

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<CurveKey> k) : keys(std::move(k)) {}

    // No keys evaluates to 0; one key is a constant. Keys need not be authored in time order.
    float Evaluate(float time) const;

    // Inserts a key in time order; a key at an existing time replaces it.
    void AddKey(const CurveKey& key);
    void AddKey(float time, float value) { AddKey(CurveKey{time, value, 0, 0}); }
    size_t length() const { return keys.size(); }
    float firstTime() const;
    float lastTime() const;

    static AnimationCurve Constant(float t0, float t1, float value);
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat tangents at both ends: the smooth step between the two keys.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    template <class V>
    void Fields(V& v) {
        v("keys", keys);
        v("loop", loop);
    }
};

}  // namespace lumette
