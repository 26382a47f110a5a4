#pragma once
// The store's part of the save record: owned items per category, the active item of each, and the
// reward being revealed. Operations change the record in place; the caller saves.
#include <vector>

#include "game/shared/StoreTypes.h"

namespace lumette {

class StoreItemMetaData_SO;

struct StoreItemSaveData {
    ItemID id = ItemID::none;
    ItemCategoryID category = ItemCategoryID::none;
    bool purchased = false;
    DisplayState displayState = DisplayState::leave_as_is;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("category", category);
        v("purchased", purchased);
        v("displayState", displayState);
    }
};

struct CategorizedItemsSaveData {
    ItemCategoryID category = ItemCategoryID::none;
    std::vector<StoreItemSaveData> saved_items;
    ItemID active_item = ItemID::none;

    template <class V>
    void Fields(V& v) {
        v("category", category);
        v("saved_items", saved_items);
        v("active_item", active_item);
    }
};

struct RewardItemSaveData {
    ItemID item = ItemID::none;
    ItemCategoryID category = ItemCategoryID::none;

    template <class V>
    void Fields(V& v) {
        v("item", item);
        v("category", category);
    }
};

class StoreSaveData {
public:
    ItemID active_reward_id = ItemID::none;
    ItemCategoryID active_reward_category_id = ItemCategoryID::none;
    float active_reward_progress = 0;
    std::vector<RewardItemSaveData> handled_rewards;
    std::vector<CategorizedItemsSaveData> categorized_saved_items;

    template <class V>
    void Fields(V& v) {
        v("active_reward_id", active_reward_id);
        v("active_reward_category_id", active_reward_category_id);
        v("active_reward_progress", active_reward_progress);
        v("handled_rewards", handled_rewards);
        v("categorized_saved_items", categorized_saved_items);
    }

    // Records an item as owned (creating the category's record when needed). Buying an owned item again
    // changes nothing but the active item.
    void PurchaseItem(ItemCategoryID category, ItemID itemID, bool set_as_active);
    void PurchaseItem(const StoreItemMetaData_SO& meta_data, bool set_as_active);
    void UnPurchaseItem(ItemCategoryID category, ItemID itemID);
    // Whether the record holds the item as bought, in its category.
    bool Owns(ItemCategoryID category, ItemID itemID) const;

    // The category's record (the first one), or null. The pointer is valid until the lists change.
    CategorizedItemsSaveData* GetItemsInCategory(ItemCategoryID category);
    ItemID GetActiveItemID(ItemCategoryID category);
    void SetActiveItem(ItemCategoryID category, ItemID itemID);
    void SetActiveItem(CategorizedItemsSaveData& record, ItemID itemID);

    // The reward being revealed, given by the store item it grants; null clears it.
    void SetActiveReward(const StoreItemMetaData_SO* reward_store_item);
    void AddHandledreward(const StoreItemMetaData_SO& reward_store_item);
    const RewardItemSaveData* GetRewardSaveData(ItemID itemID) const;

    // Position of the entry last looked up (-1: none); a working field, never stored. An index rather
    // than a pointer, so a copied record never points into another record's list.
    int temp_cat_items = -1;
};

}  // namespace lumette
