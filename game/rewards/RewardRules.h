#pragma once
// The reveal and chest-room rules without a scene: labels, which buttons a reveal offers, the key label
// and the chest prizes.
#include <array>
#include <string>

#include "engine/core/Random.h"
#include "game/shared/StoreTypes.h"

namespace lumette {

// reward_declined: the player chose to leave a fully revealed video-claim item.
enum class RevealStatus : int32_t { reward_progress_increased = 0, reward_claimed = 1, reward_declined = 2 };

namespace rewards {

// "REWARD<br>" and the progress as a whole percent.
std::string ProgressLabel(float progress);
// The title of a revealed item: a home item's own name, "Pet" for a mount, else the category's name.
std::string RevealTitle(ItemCategoryID category, const std::string& item_display_name);
std::string RevealedLabel(const std::string& title);

struct RevealButtons {
    bool ok = false;
    bool get = false;
    bool ok_for_progress_boost = false;
    bool progress_boost_rv = false;
    bool claim_unlocked_rv = false;
    bool no_thanks = false;
    bool AnyWayOn() const { return ok || get || ok_for_progress_boost || no_thanks; }
};
// Every reveal leaves the player a button that does not need a video.
RevealButtons ButtonsFor(RewardType type, float progress);

std::string MoreKeysLabel(int keys_to_give);

inline constexpr std::array<int, 10> kChestPrizes{350, 450, 275, 250, 300, 550, 600, 375, 500, 400};
inline constexpr int kChestCoinsInFlight = 25;
int DrawChestPrize(Random& random);

}  // namespace rewards
}  // namespace lumette

LUMETTE_ENUM_NAMES(lumette::RevealStatus,
                   {{lumette::RevealStatus::reward_progress_increased, "reward_progress_increased"},
                    {lumette::RevealStatus::reward_claimed, "reward_claimed"},
                    {lumette::RevealStatus::reward_declined, "reward_declined"}});
