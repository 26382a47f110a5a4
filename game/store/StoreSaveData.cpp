/*
 * Keeps the store's ownership record: a list of bought items and one active item for each
 * category, with the reward state beside them. Changes to a category start from
 * GetItemsInCategory, and PurchaseItem is the one operation that adds a missing category record.
 * Nothing here writes to storage.
 */
#include "game/store/StoreSaveData.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/store/StoreCatalogue.h"

namespace lumette {

void StoreSaveData::PurchaseItem(ItemCategoryID category, ItemID itemID, bool set_as_active) {
    CategorizedItemsSaveData* record = GetItemsInCategory(category);
    if (!record) {
        CategorizedItemsSaveData fresh;
        fresh.category = category;
        // The address is taken after push_back, which may move the whole list. The failed lookup
        // left temp_cat_items at -1, so it is set by hand: with two records already there, the new
        // one gets index 2.
        categorized_saved_items.push_back(fresh);
        record = &categorized_saved_items.back();
        temp_cat_items = static_cast<int>(categorized_saved_items.size()) - 1;
    }
    // Owned once: a second purchase of the same item (a double tap, a reward already bought) adds no
    // second entry, so the item can never be sold or removed twice.
    bool owned = false;
    for (StoreItemSaveData& existing : record->saved_items)
        if (existing.id == itemID) {
            existing.purchased = true;
            existing.category = category;
            owned = true;
        }
    if (!owned) {
        StoreItemSaveData entry;
        entry.id = itemID;
        entry.category = category;  // the entry names its category, so it reads right on its own
        entry.purchased = true;
        record->saved_items.push_back(entry);
    }
    // When this is false, a fresh category keeps ItemID::none as its active item until something
    // is selected.
    if (set_as_active) record->active_item = itemID;
}

void StoreSaveData::PurchaseItem(const StoreItemMetaData_SO& meta_data, bool set_as_active) {
    PurchaseItem(meta_data.itemCategoryID, meta_data.itemID, set_as_active);
}

void StoreSaveData::UnPurchaseItem(ItemCategoryID category, ItemID itemID) {
    Log::Info(fmt("UnPurchaseItem {0} , {1}", EnumName(category), EnumName(itemID)));
    CategorizedItemsSaveData* record = GetItemsInCategory(category);
    if (!record) return;
    auto& items = record->saved_items;
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (it->id != itemID) continue;
        items.erase(it);
        Log::Info(fmt("ITEM REMOVED {0}", EnumName(itemID)));
        // An active item that is removed hands over to the first one left: with A, B and C owned
        // and A active, removing A makes B active, and removing the last item leaves none.
        if (record->active_item == itemID)
            record->active_item = items.empty() ? ItemID::none : items.front().id;
        return;
    }
}

// Searches for itself because GetItemsInCategory writes temp_cat_items and so can't be called from
// a const method. An entry whose purchased flag is false does not count as owned.
bool StoreSaveData::Owns(ItemCategoryID category, ItemID itemID) const {
    for (const CategorizedItemsSaveData& record : categorized_saved_items) {
        if (record.category != category) continue;
        for (const StoreItemSaveData& entry : record.saved_items)
            if (entry.id == itemID && entry.purchased) return true;
    }
    return false;
}

CategorizedItemsSaveData* StoreSaveData::GetItemsInCategory(ItemCategoryID category) {
    temp_cat_items = -1;
    for (size_t i = 0; i < categorized_saved_items.size(); ++i)
        if (categorized_saved_items[i].category == category) {
            temp_cat_items = static_cast<int>(i);
            return &categorized_saved_items[i];
        }
    return nullptr;
}

ItemID StoreSaveData::GetActiveItemID(ItemCategoryID category) {
    CategorizedItemsSaveData* record = GetItemsInCategory(category);
    return record ? record->active_item : ItemID::none;
}

void StoreSaveData::SetActiveItem(ItemCategoryID category, ItemID itemID) {
    CategorizedItemsSaveData* record = GetItemsInCategory(category);
    if (!record) {
        // Callers select only items they showed as owned; a missing record is a caller's fault.
        Log::Warning(fmt("SetActiveItem: no store record for category {0}", EnumName(category)));
        return;
    }
    SetActiveItem(*record, itemID);
}

// Ownership is not checked, so the caller must pass an item that is owned.
void StoreSaveData::SetActiveItem(CategorizedItemsSaveData& record, ItemID itemID) {
    record.active_item = itemID;
}

void StoreSaveData::SetActiveReward(const StoreItemMetaData_SO* reward_store_item) {
    active_reward_id = reward_store_item ? reward_store_item->itemID : ItemID::none;
    active_reward_category_id = reward_store_item ? reward_store_item->itemCategoryID : ItemCategoryID::none;
    // Progress starts again from 0 on every call, even when the same reward is set twice.
    active_reward_progress = 0;
}

void StoreSaveData::AddHandledreward(const StoreItemMetaData_SO& reward_store_item) {
    handled_rewards.push_back({reward_store_item.itemID, reward_store_item.itemCategoryID});
}

// AddHandledreward does not look for duplicates, so the first match is returned. The pointer goes
// stale when handled_rewards grows.
const RewardItemSaveData* StoreSaveData::GetRewardSaveData(ItemID itemID) const {
    for (auto& r : handled_rewards)
        if (r.item == itemID) return &r;
    return nullptr;
}

}  // namespace lumette
