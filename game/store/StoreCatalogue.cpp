/*
 * Looks up catalogue items by section and ID, and writes save entries onto them. The data set's
 * methods find the section by category and hand over to its own lookup, so an unknown category and
 * an unknown item both give null.
 */
#include "game/store/StoreCatalogue.h"

#include "engine/content/Registry.h"
#include "game/store/StoreSaveData.h"

namespace lumette {

LUMETTE_REGISTER_ASSET(StoreItemMetaData_SO);
LUMETTE_REGISTER_ASSET(ItemCategoryMetaData_SO);
LUMETTE_REGISTER_ASSET(StoreItemsDataSet_SO);

StoreItemMetaData_SO* CategorizedItems::GetItemMetaData(ItemID itemID) const {
    // Empty entries are skipped; with duplicate IDs the first in display order wins.
    for (auto& item : items)
        if (item && item->itemID == itemID) return item.get();
    return nullptr;
}

StoreItemMetaData_SO* CategorizedItems::ModifyItem(const StoreItemSaveData& data) const {
    StoreItemMetaData_SO* item = GetItemMetaData(data.id);
    if (!item) return nullptr;
    // Written both ways: an entry that says not purchased clears the flag, while leave_as_is below
    // keeps the item's present display state.
    item->purchased = data.purchased;
    if (data.displayState != DisplayState::leave_as_is) item->default_display_state = data.displayState;
    return item;
}

const CategorizedItems* StoreItemsDataSet_SO::GetCategorizedItems(ItemCategoryID category) const {
    for (auto& section : categorizedItems)
        if (section.category() == category) return &section;
    return nullptr;
}

StoreItemMetaData_SO* StoreItemsDataSet_SO::GetItemMetaData(ItemID itemID, ItemCategoryID category) const {
    const CategorizedItems* section = GetCategorizedItems(category);
    return section ? section->GetItemMetaData(itemID) : nullptr;
}

StoreItemMetaData_SO* StoreItemsDataSet_SO::ModifyItem(const StoreItemSaveData& data,
                                                       ItemCategoryID category) const {
    const CategorizedItems* section = GetCategorizedItems(category);
    return section ? section->ModifyItem(data) : nullptr;
}

}  // namespace lumette
