#pragma once
// The store's authored catalogue: items, categories and the sections a store sells, in display order.
// The purchased/selected flags and default_display_state are run-time state applied from the save record.
#include <string>
#include <vector>
#include "engine/ui/PictureNames.h"

#include "engine/content/DataAsset.h"
#include "engine/content/FieldVisitors.h"
#include "engine/core/Reflect.h"
#include "game/shared/StoreTypes.h"

namespace lumette {

struct StoreItemSaveData;

class StoreItemMetaData_SO : public DataAsset {
    LUMETTE_DATA_ASSET(StoreItemMetaData_SO)
public:
    ItemCategoryID itemCategoryID = ItemCategoryID::none;
    ItemID itemID = ItemID::none;
    std::string item_display_name;
    PictureName item_sprite;  // icon name
    PurchaseMethod purchaseMethod = PurchaseMethod::game_currency;
    float price = 0;  // coins; only with game_currency
    DisplayState default_display_state = DisplayState::visible;
    bool purchased = false;
    bool selected = false;

    template <class V>
    void Fields(V& v) {
        v("itemCategoryID", itemCategoryID);
        v("itemID", itemID);
        v("item_display_name", item_display_name);
        v("item_sprite", item_sprite);
        v("purchaseMethod", purchaseMethod);
        v("price", price);
        v("default_display_state", default_display_state);
        v("purchased", purchased);
        v("selected", selected);
    }
};

class ItemCategoryMetaData_SO : public DataAsset {
    LUMETTE_DATA_ASSET(ItemCategoryMetaData_SO)
public:
    ItemCategoryID itemCategoryID = ItemCategoryID::none;
    PictureName sprite;  // tab icon name
    std::string display_text;

    template <class V>
    void Fields(V& v) {
        v("itemCategoryID", itemCategoryID);
        v("sprite", sprite);
        v("display_text", display_text);
    }
};

// One catalogue section; its category is its category asset's.
struct CategorizedItems {
    Asset<ItemCategoryMetaData_SO> itemCategoryMetaData_SO;
    std::vector<Asset<StoreItemMetaData_SO>> items;
    bool show_in_the_store = true;

    template <class V>
    void Fields(V& v) {
        v("itemCategoryMetaData_SO", itemCategoryMetaData_SO);
        v("items", items);
        v("show_in_the_store", show_in_the_store);
    }

    ItemCategoryID category() const {
        return itemCategoryMetaData_SO ? itemCategoryMetaData_SO->itemCategoryID : ItemCategoryID::none;
    }
    StoreItemMetaData_SO* GetItemMetaData(ItemID itemID) const;
    // Applies a save entry to its catalogue item; the item, or null when the section lacks it.
    StoreItemMetaData_SO* ModifyItem(const StoreItemSaveData& data) const;
};

class StoreItemsDataSet_SO : public DataAsset {
    LUMETTE_DATA_ASSET(StoreItemsDataSet_SO)
public:
    std::vector<CategorizedItems> categorizedItems;

    template <class V>
    void Fields(V& v) {
        v("categorizedItems", categorizedItems);
    }

    const CategorizedItems* GetCategorizedItems(ItemCategoryID category) const;
    StoreItemMetaData_SO* GetItemMetaData(ItemID itemID, ItemCategoryID category) const;
    StoreItemMetaData_SO* ModifyItem(const StoreItemSaveData& data, ItemCategoryID category) const;
};

}  // namespace lumette
