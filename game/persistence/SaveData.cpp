/*
 * Applies changes to the in-memory player record. Coin and key changes invoke their callback after
 * the new value is stored, so listeners read the updated count. Mount looks are grouped into one
 * collection per mount, created on first use.
 */
#include "game/persistence/SaveData.h"

#include <algorithm>

#include "engine/core/Math.h"

namespace lumette {

SaveData::SaveData() {
    storeSaveData.PurchaseItem(ItemCategoryID::dance, ItemID::normal_dance, true);
    storeSaveData.PurchaseItem(ItemCategoryID::him, ItemID::normal_boyfriend, true);
    storeSaveData.PurchaseItem(ItemCategoryID::color, ItemID::default_makeup, true);
}

void SaveData::SetCoinCount(int count) {
    coin_count = count;
    COIN_COUNT_CHANGED.Invoke();
}

void SaveData::IncrementCoinCount(int amount) {
    // Saturates, so a reward on top of a nearly full count stays at the int limit instead of
    // wrapping negative.
    coin_count = math::SaturatingAdd(coin_count, amount);
    COIN_COUNT_CHANGED.Invoke();
}

void SaveData::IncrementChestKeysCount(int amount) {
    chest_keys_count = math::SaturatingAdd(chest_keys_count, amount);
    CHEST_KEYS_COUNT_CHANGED.Invoke();
}

void SaveData::AddMountData(const MountData& mountData, bool set_active) {
    auto it = std::find_if(mountCollectionDatas.begin(), mountCollectionDatas.end(),
                           [&](const MountCollectionData& c) { return c.mountID == mountData.mountID; });
    if (it == mountCollectionDatas.end()) {
        mountCollectionDatas.emplace_back(mountData.mountID, mountData, std::vector<MountData>{});
        // emplace_back may move the vector's storage, so the iterator is taken anew.
        it = std::prev(mountCollectionDatas.end());
    }
    // Looks are appended without a duplicate check. Adding A and then B, both without set_active,
    // leaves the list A, B with A active.
    it->mountDatas.push_back(mountData);
    if (set_active) {
        it->ACTIVE_MOUNT_DAT = mountData;
        MOST_RECENT_mountData = mountData;
    }
}

const MountCollectionData* SaveData::GetMountCollectionData(MountID mountID) const {
    for (const auto& c : mountCollectionDatas)
        if (c.mountID == mountID) return &c;
    return nullptr;
}

const MountData* SaveData::GetActiveMountData(MountID mountID) const {
    const MountCollectionData* c = GetMountCollectionData(mountID);
    return c ? &c->ACTIVE_MOUNT_DAT : nullptr;
}

}  // namespace lumette
