/*
 * Checks reward items for authoring mistakes and searches the ordered reward list, either for a
 * given store item or for the next one still worth revealing.
 */
#include "game/rewards/RewardItemsDataSet_SO.h"

#include "engine/content/Registry.h"

namespace lumette {

LUMETTE_REGISTER_ASSET(RewardItem_SO);
LUMETTE_REGISTER_ASSET(RewardItemsDataSet_SO);

std::vector<std::string> RewardItem_SO::Problems() const {
    std::vector<std::string> problems;
    if (!storeItemMetaData_SO) problems.push_back("storeItemMetaData_SO: a reward must grant a store item");
    // Written as a negated comparison so that NaN is reported too, which a plain <= 0 test would
    // let through.
    if (!(unlock_percentage_increment_per_level > 0))
        problems.push_back("unlock_percentage_increment_per_level: must be above 0, or the item never shows");
    return problems;
}

Asset<RewardItem_SO> RewardItemsDataSet_SO::GetReward(ItemID item_id) const {
    for (const auto& r : rewards)
        if (r && r->itemID() == item_id) return r;
    return nullptr;
}

Asset<RewardItem_SO> RewardItemsDataSet_SO::GetAvailableReward(const StoreSaveData& store_data,
                                                               const OwnedElsewhere& owned_elsewhere) const {
    for (const auto& r : rewards) {
        const StoreItemMetaData_SO* item = r ? r->storeItemMetaData_SO.get() : nullptr;
        // An empty list entry, or a reward without a store item, is passed over here, as is an
        // item that already has a reward record.
        if (!item || store_data.GetRewardSaveData(item->itemID)) continue;
        if (store_data.Owns(item->itemCategoryID, item->itemID)) continue;
        // The function is optional, and calling an empty std::function would throw, so it is
        // tested first.
        if (owned_elsewhere && owned_elsewhere(*item)) continue;
        return r;
    }
    return nullptr;
}

}  // namespace lumette
