/*
 * Evaluates keyed curves and builds the common two-key shapes, which differ only in their
 * tangents. The key list is public and may be in any order, so Evaluate wraps the time when
 * looping, then checks the order and sorts a copy if needed before EvaluateSorted picks the
 * segment.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace lumette {

namespace {

bool ByTime(const CurveKey& a, const CurveKey& b) {
    return a.time < b.time;
}

float EvaluateSorted(const std::vector<CurveKey>& keys, float t) {
    if (keys.empty()) return 0;
    const CurveKey& first = keys.front();
    const CurveKey& last = keys.back();
    if (!(t > first.time)) return first.value;  // also catches a NaN time
    if (t >= last.time) return last.value;
    // Finds the first key later than t. The two returns above guarantee that it exists and has a
    // key before it.
    auto hi =
        std::upper_bound(keys.begin(), keys.end(), t, [](float x, const CurveKey& k) { return x < k.time; });
    const CurveKey& k1 = *hi;
    const CurveKey& k0 = *(hi - 1);
    float dt = k1.time - k0.time;
    if (dt <= 0) return k1.value;
    float s = (t - k0.time) / dt;
    float s2 = s * s;
    float s3 = s2 * s;
    // The Hermite weights; tangents are slopes over time, hence the factor dt. With flat keys (0,
    // 0) and (2, 10), t = 0.5 gives s = 0.25, h01 = 0.15625 and a value of 1.5625.
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace

float AnimationCurve::Evaluate(float time) const {
    if (loop && keys.size() > 1) {
        float first = firstTime(), span = lastTime() - first;
        // Rounding down also wraps times before the first key: with keys from 1 to 3, time 0
        // becomes 2. An infinite time or a zero span skips the wrap and is left to the clamping.
        if (span > 0 && std::isfinite(time))
            time = first + (time - first) - span * std::floor((time - first) / span);
    }
    if (std::is_sorted(keys.begin(), keys.end(), ByTime)) return EvaluateSorted(keys, time);
    std::vector<CurveKey> sorted = keys;
    // Stable, so that keys at the same time keep their authored order and a jump between them
    // keeps its direction.
    std::stable_sort(sorted.begin(), sorted.end(), ByTime);
    return EvaluateSorted(sorted, time);
}

void AnimationCurve::AddKey(const CurveKey& key) {
    // The binary search relies on keys already being in time order.
    auto it = std::lower_bound(keys.begin(), keys.end(), key, ByTime);
    if (it != keys.end() && it->time == key.time)
        *it = key;
    else
        keys.insert(it, key);
}

float AnimationCurve::firstTime() const {
    if (keys.empty()) return 0;
    return std::min_element(keys.begin(), keys.end(), ByTime)->time;
}

float AnimationCurve::lastTime() const {
    if (keys.empty()) return 0;
    return std::max_element(keys.begin(), keys.end(), ByTime)->time;
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // The same slope at both keys makes the cubic a straight line: (0, 2) to (4, 10) has slope 2
    // and gives 4 at time 1. Equal times would divide by zero, so they get slope 0.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

}  // namespace lumette
