#include "game/persistence/SaveData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace lumette {

namespace {
// Counters come from the file: a huge stored value plus a reward must not overflow.
int SaturatingAdd(int a, int b) {
    int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int>(
        std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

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
    coin_count = SaturatingAdd(coin_count, amount);
    COIN_COUNT_CHANGED.Invoke();
}

void SaveData::IncrementChestKeysCount(int amount) {
    chest_keys_count = SaturatingAdd(chest_keys_count, amount);
    CHEST_KEYS_COUNT_CHANGED.Invoke();
}

void SaveData::AddMountData(const MountData& mountData, bool set_active) {
    auto it = std::find_if(mountCollectionDatas.begin(), mountCollectionDatas.end(),
                           [&](const MountCollectionData& c) { return c.mountID == mountData.mountID; });
    if (it == mountCollectionDatas.end()) {
        mountCollectionDatas.emplace_back(mountData.mountID, mountData, std::vector<MountData>{});
        it = std::prev(mountCollectionDatas.end());
    }
    it->mountDatas.push_back(mountData);
    if (set_active) {
        it->ACTIVE_MOUNT_DAT = mountData;
        MOST_RECENT_mountData = mountData;
    }
}

}  // namespace lumette
