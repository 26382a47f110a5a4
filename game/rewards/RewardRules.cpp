/*
 * Turns reward progress and item types into label texts and button choices, and draws chest
 * prizes. Apart from the random generator passed in, nothing here keeps state between calls.
 */
#include "game/rewards/RewardRules.h"

#include <cmath>

#include "engine/core/Format.h"

namespace lumette::rewards {

std::string ProgressLabel(float progress) {
    // Infinity and NaN count as 0, since converting them to an integer is undefined.
    float percent = std::isfinite(progress) ? progress * 100.f : 0.f;
    // 0.34 × 100 is a hair under 34 in binary; the label shows the value as authored.
    return fmt("REWARD<br>{0}%", static_cast<long long>(std::trunc(percent + 1e-4f)));
}

std::string RevealTitle(ItemCategoryID category, const std::string& item_display_name) {
    if (category == ItemCategoryID::meta_item) return item_display_name;
    if (category == ItemCategoryID::mount) return "Pet";
    return EnumName(category);
}

std::string RevealedLabel(const std::string& title) {
    return "REWARD<br><uppercase><color=#FFD600>NEW " + title + "</color></uppercase>";
}

// Progress of 1 or more counts as revealed. A video-claim item at 0.68 gets the boost video and
// its own OK button; at 1 it gets the claim video and no-thanks. A free item changes from OK to
// get.
RevealButtons ButtonsFor(RewardType type, float progress) {
    RevealButtons b;
    bool revealed = progress >= 1;
    switch (type) {
        case RewardType::free:
            (revealed ? b.get : b.ok) = true;
            break;
        case RewardType::rewarded_video_claim:
            if (revealed) {
                b.claim_unlocked_rv = b.no_thanks = true;
            } else {
                b.ok_for_progress_boost = b.progress_boost_rv = true;
            }
            break;
        case RewardType::make_available_in_store:
            b.ok = true;  // it goes to the store; the player still needs a way to close
            break;
    }
    return b;
}

std::string MoreKeysLabel(int keys_to_give) {
    return fmt("<sprite=5> x {0}", keys_to_give);
}

int DrawChestPrize(Random& random) {
    // The table's size is passed as the upper bound, so Range must exclude it for the index to
    // stay within 0 to 9.
    return kChestPrizes[static_cast<size_t>(random.Range(0, static_cast<int>(kChestPrizes.size())))];
}

}  // namespace lumette::rewards
