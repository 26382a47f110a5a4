/*
 * Computes scores, growth sizes, sound pitch and end results from the values passed in and keeps
 * nothing between calls. Score changes all end in ClampScore, so their results stay within 0 and
 * the maximum. RecordHatchedPet is the one function with a lasting effect, on the save it is
 * given.
 */
#include "game/keyitems/KeyItemRules.h"

#include <algorithm>
#include <cmath>

#include "game/persistence/SaveData.h"

namespace lumette::keyitem {

namespace {
constexpr double kQuickCollectSeconds = 0.5;
constexpr float kPitchStep = 0.1f;
}  // namespace

float ClampScore(float score, float max_score) {
    // Written as a negated test so that NaN fails it too. It also keeps std::clamp from getting an
    // upper bound below its lower one.
    if (!(max_score > 0) || !std::isfinite(max_score)) return 0;
    if (std::isnan(score)) return 0;
    return std::clamp(score, 0.f, max_score);
}

float Progress(float score, float max_score) {
    if (!(max_score > 0) || !std::isfinite(max_score)) return 0;
    return ClampScore(score, max_score) / max_score;
}

float StartScore(float start_progress, float max_score) {
    return ClampScore(start_progress * max_score, max_score);
}

ScoreChange Increment(float score, float amount, float max_score) {
    return {ClampScore(score + amount, max_score), amount >= 0 ? Flash::good : Flash::bad};
}

ScoreChange ApplyScoreManipulation(float score, GateProcess process, float amount, float max_score) {
    switch (process) {
        case GateProcess::add:
            return Increment(score, amount, max_score);
        case GateProcess::subtract:
            // The flash follows the sign Increment receives, so subtracting -5 from 10 gives 15
            // and flashes good.
            return Increment(score, -amount, max_score);
        case GateProcess::multiply:
            return {ClampScore(score * amount, max_score), Flash::good};
        case GateProcess::divide:
            if (amount == 0) break;
            return {ClampScore(score / amount, max_score), Flash::bad};
        case GateProcess::set:
        case GateProcess::none:
            break;
    }
    return {ClampScore(score, max_score), Flash::none};
}

float HandScale(float min_scale, float max_scale, float p) {
    return min_scale + (max_scale - min_scale) * std::clamp(p, 0.f, 1.f);
}

Vec3 BlendScale(const Vec3& at_zero, const Vec3& at_one, float p) {
    return at_zero + (at_one - at_zero) * std::clamp(p, 0.f, 1.f);
}

// With a maximum of 1 and a rest of 0.3, a ratio of 0.2 stays at 0.3 and a ratio of 0.5 gives 0.5,
// so growth shows only once it passes the rest length.
float StretchedDistance(float max_distance, float ratio, float rest_distance) {
    float d = max_distance * std::clamp(ratio, 0.f, 1.f);
    if (d < rest_distance) return rest_distance;
    return std::min(d, std::max(max_distance, rest_distance));
}

float PullbackProgress(float p, bool capped) {
    p = std::clamp(p, 0.f, 1.f);
    return capped ? std::min(p, 0.5f) : p;
}

int PetalsShown(float score, int petal_count) {
    if (!(score > 0)) return 0;
    // The cast drops the fraction, so 2.9 shows 2 petals. A negative count is treated as 0.
    return std::min(static_cast<int>(score), std::max(petal_count, 0));
}

CollectPitch NextGoodCollectPitch(double last_time, double now, float pitch) {
    // The limit is inclusive and the pitch builds on the one passed in: 0.4 s after a sound at 1.1
    // it becomes 1.2, while a longer gap returns it to 1.
    if (now - last_time <= kQuickCollectSeconds) return {pitch + kPitchStep, true};
    return {1, false};
}

float SuccessPercentage(float progress) {
    return std::clamp(progress, 0.f, 1.f) * 100;
}

bool PodiumWins(float percentage) {
    return percentage >= kWinPercentage;
}

HatchOutcome Hatch(KeyItemID item, float percentage) {
    // Tested before the item kind, so a money roll below 50 percent fails like the rest; exactly
    // 50 wins.
    if (!PodiumWins(percentage)) return HatchOutcome::failed;
    return item == KeyItemID::money_roll ? HatchOutcome::bonus : HatchOutcome::pet;
}

bool RecordHatchedPet(SaveData& save, MountID pet) {
    if (pet == MountID::none || save.GetMountCollectionData(pet)) return false;
    save.AddMountData(MountData(pet, {}, StandardColor::none), false);
    return true;
}

}  // namespace lumette::keyitem
