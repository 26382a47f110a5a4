/*
 * Turns a match, level number, multiplier or needle time into the numbers the outcome screens use.
 * The functions keep no state and can be called in any order.
 */
#include "game/outcome/OutcomeRules.h"
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace lumette {

int LevelStars(float percentage) {
    if (percentage >= 1) return 3;
    if (percentage >= 0.5f) return 2;
    return 1;
}

int ScaledReward(float percentage, float reward) {
    double amount = static_cast<double>(percentage) * static_cast<double>(reward);
    if (!(amount > 0)) return 0;  // also NaN
    // Example: 0.57f times 100 gives about 56.9999993; rounded to thousandths it is 57, where a
    // bare floor would pay 56.
    amount = std::round(amount * 1000.0) / 1000.0;
    // The cap keeps the cast within int, even for an infinite product.
    return static_cast<int>(std::min(std::floor(amount), 2.0e9));
}

int NextLevelSceneIndex(int level_ID, int max_level_index) {
    // With max_level_index 8, level 6 leads to 7 and level 7 wraps to 0; the saturating add keeps
    // the largest int from overflowing.
    int next = math::SaturatingAdd(level_ID, 1);
    return next < max_level_index && next >= 0 ? next : 0;
}

int FlyingCoinsForMultiplier(float multiplier) {
    if (multiplier == 1) return 20;
    if (multiplier == 2) return 30;
    if (multiplier == 3) return 40;
    if (multiplier == 4) return 50;
    if (multiplier == 5) return 60;
    return 50;
}

std::vector<int> CoinShares(int amount, int coins) {
    if (coins <= 0) return {};
    std::vector<int> shares(static_cast<size_t>(coins), 0);
    if (coins == 1) {
        shares[0] = amount;
        return shares;
    }
    // 100 over 20 coins: 19 carry 5 and the last 100 % 19 = 5. With 10, 19 carry 0 and the last
    // all 10.
    int each = amount / (coins - 1);
    for (int i = 0; i < coins - 1; ++i) shares[static_cast<size_t>(i)] = each;
    shares.back() = amount % (coins - 1);
    return shares;
}

int SectionIndexForAngle(const std::vector<float>& max_angles, float angle) {
    float a = std::fabs(angle);
    for (size_t i = 0; i < max_angles.size(); ++i)
        if (a < max_angles[i]) return static_cast<int>(i);
    // The needle's sweep ends on the last bound: the last section reaches to the dial's end, so the
    // needle never stands where no section is.
    return max_angles.empty() ? -1 : static_cast<int>(max_angles.size()) - 1;
}

float NeedleAngle(float t, bool forward) {
    t = std::clamp(t, 0.f, 1.f);
    // Smoothstep easing: t = 0.25 has covered only 0.15625 of the 175 degrees, about 27.3.
    float sweep = 175.f * (3 * t * t - 2 * t * t * t);
    return forward ? -sweep : sweep - 175.f;
}

}  // namespace lumette

namespace lumette {

float RelationshipProgressAfterLevel(float progress, float manual_progress_increment, int level_ID) {
    // Zero means no manual increment. The sum is not capped: 0.9 becomes 1.11 in a later level.
    if (manual_progress_increment != 0) return progress + manual_progress_increment;
    if (level_ID <= 2) return progress + 0.35f;
    return progress + 0.2f + 0.01f;
}

}  // namespace lumette
