#pragma once
// The arithmetic of a growth item: its score and progress, what gates and collectables do to it, how
// each kind turns progress into growth, and how the end-of-level scenarios read the result. Plain
// functions so tests call them without a scene.
#include <vector>

#include "engine/core/Math.h"
#include "game/shared/GateTypes.h"
#include "game/shared/KeyItemTypes.h"
#include "game/shared/MountTypes.h"

namespace lumette {

class SaveData;

namespace keyitem {

// Points a good collectable adds (a bad one takes as many), and what a barrier or saw blade takes.
constexpr float kCollectablePoints = 5;
constexpr float kHazardPoints = 15;
// At this share of the maximum (in percent) the podium is won and the item bursts.
constexpr float kWinPercentage = 50;

enum class Flash { none, good, bad };

// A score after a change, and the flash that shows it.
struct ScoreChange {
    float score = 0;
    Flash flash = Flash::none;
};

// The score held to 0 … max_score; a maximum of 0 or less (or a broken number) leaves 0.
float ClampScore(float score, float max_score);
// score / max_score held to 0 … 1; 0 without a maximum.
float Progress(float score, float max_score);
// The score at the start of a level: start_progress of the maximum, held in range.
float StartScore(float start_progress, float max_score);

// A collectable or an add/subtract gate: the score moves by amount, flashing good for amount >= 0
// (even when the score is already at its end and does not move) and bad otherwise.
ScoreChange Increment(float score, float amount, float max_score);
// A key-item gate's process on the score: add and subtract move it, multiply flashes good, divide bad;
// divide by 0, set and none leave it without a flash.
ScoreChange ApplyScoreManipulation(float score, GateProcess process, float amount, float max_score);

// ---- growth by kind (p is the progress, 0 … 1)

// The uniform scale of large hands (and of a big head).
float HandScale(float min_scale, float max_scale, float p);
// A scale blended by p between the scales at 0 and 1 (ears).
Vec3 BlendScale(const Vec3& at_zero, const Vec3& at_one, float p);
// A limb stretched by a growth item: max_distance × ratio, never below the rest distance and never
// above max_distance unless the rest is longer (then the rest stays).
float StretchedDistance(float max_distance, float ratio, float rest_distance);
// How far the gameplay camera pulls back: the progress, capped at half for the riding items.
float PullbackProgress(float p, bool capped);
// The petals a flower shows at a score: the score cut to a whole number, none below 0.
int PetalsShown(float score, int petal_count);

// The feathers of two wings in the order they appear: right 1, left 1, right 2, left 2, … as many
// pairs as the right wing has; a left wing with fewer feathers leaves its missing turns out.
template <class T>
std::vector<T> InterleaveWings(const std::vector<T>& right, const std::vector<T>& left) {
    std::vector<T> order;
    for (size_t i = 0; i < right.size(); ++i) {
        order.push_back(right[i]);
        if (i < left.size()) order.push_back(left[i]);
    }
    return order;
}

// A critically damped step from current towards target that settles in about smooth_time seconds;
// velocity carries over between calls (the camera's pull-back, a trailing hair). A smooth time of 0 or
// less lands on the target.
template <class T>
T SmoothDamp(const T& current, const T& target, T& velocity, float smooth_time, float dt) {
    if (!(smooth_time > 0)) {
        velocity = T(0);
        return target;
    }
    float omega = 2 / smooth_time;
    float x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    T change = current - target;
    T temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * decay;
    return target + (change + temp) * decay;
}

// ---- the sound of quick collections

struct CollectPitch {
    float pitch = 1;
    bool own_source = false;  // climbs on the collectable's own source, else through the sounds manager
};
// A good collection at `now`, the previous one at `last_time`: within 0.5 s the pitch climbs by 0.1.
CollectPitch NextGoodCollectPitch(double last_time, double now, float pitch);

// ---- the end of a key-item level

// The success percentage of a grown item.
float SuccessPercentage(float progress);
bool PodiumWins(float percentage);

enum class HatchOutcome { failed, pet, bonus };
// What the egg scenario shows: below half nothing bursts; a money roll pays a bonus, anything else
// hatches the pet it holds.
HatchOutcome Hatch(KeyItemID item, float percentage);

// Records a hatched pet for the home's pet farm with a blank look. A pet the record already holds
// (hatched before, or dressed in a pet level) is not added again. Returns whether it was new.
bool RecordHatchedPet(SaveData& save, MountID pet);

}  // namespace keyitem
}  // namespace lumette
