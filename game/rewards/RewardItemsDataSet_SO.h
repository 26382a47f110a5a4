#pragma once
// The reward items revealed level by level, in order, and the store item each one grants.
#include <functional>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldVisitors.h"
#include "game/store/StoreCatalogue.h"
#include "game/store/StoreSaveData.h"

namespace lumette {

class RewardItem_SO : public DataAsset {
    LUMETTE_DATA_ASSET(RewardItem_SO)
public:
    RewardType rewardType = RewardType::make_available_in_store;
    Asset<StoreItemMetaData_SO> storeItemMetaData_SO;
    float unlock_percentage_increment_per_level = 0.34f;  // three won levels reveal an item

    template <class V>
    void Fields(V& v) {
        v("rewardType", rewardType);
        v("storeItemMetaData_SO", storeItemMetaData_SO);
        v("unlock_percentage_increment_per_level", unlock_percentage_increment_per_level);
    }
    std::vector<std::string> Problems() const override;
    ItemID itemID() const { return storeItemMetaData_SO ? storeItemMetaData_SO->itemID : ItemID::none; }
};

class RewardItemsDataSet_SO : public DataAsset {
    LUMETTE_DATA_ASSET(RewardItemsDataSet_SO)
public:
    std::vector<Asset<RewardItem_SO>> rewards;

    template <class V>
    void Fields(V& v) {
        v("rewards", rewards);
    }

    // The first reward granting that item, or none.
    Asset<RewardItem_SO> GetReward(ItemID item_id) const;
    // The first reward, in list order, whose item the store record has not handled yet and she does not
    // own already, or none. She owns what the record holds as bought, and what `owned_elsewhere` says
    // she has outside the store (a home piece paid for in the home): a reward that is hers already would
    // reveal nothing.
    using OwnedElsewhere = std::function<bool(const StoreItemMetaData_SO&)>;
    Asset<RewardItem_SO> GetAvailableReward(const StoreSaveData& store_data,
                                            const OwnedElsewhere& owned_elsewhere = {}) const;
};

}  // namespace lumette
