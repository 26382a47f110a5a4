#include "game/rewards/RewardItemsDataSet_SO.h"

#include "engine/content/Registry.h"

namespace lumette {

LUMETTE_REGISTER_ASSET(RewardItem_SO);
LUMETTE_REGISTER_ASSET(RewardItemsDataSet_SO);

std::vector<std::string> RewardItem_SO::Problems() const {
    std::vector<std::string> problems;
    if (!storeItemMetaData_SO) problems.push_back("storeItemMetaData_SO: a reward must grant a store item");
    if (!(unlock_percentage_increment_per_level > 0))
        problems.push_back("unlock_percentage_increment_per_level: must be above 0, or the item never shows");
    return problems;
}

Asset<RewardItem_SO> RewardItemsDataSet_SO::GetReward(ItemID item_id) const {
    for (const auto& r : rewards)
        if (r && r->itemID() == item_id) return r;
    return nullptr;
}

Asset<RewardItem_SO> RewardItemsDataSet_SO::GetAvailableReward(const StoreSaveData& store_data) const {
    for (const auto& r : rewards)
        if (r && r->storeItemMetaData_SO && !store_data.GetRewardSaveData(r->itemID())) return r;
    return nullptr;
}

}  // namespace lumette
