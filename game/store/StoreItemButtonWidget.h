#pragma once
// One item of the store grid: its icon, its price or ownership and its selection frame; and one tab
// header of the store. Both pass their clicks to the store screen.
#include <functional>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/store/StoreCatalogue.h"

namespace lumette {

class StoreItemButtonWidget : public Component {
    LUMETTE_COMPONENT(StoreItemButtonWidget)
public:
    Ref<Image> main_image;       // the icon while the item is for sale
    Ref<Image> icon_only_image;  // the icon once owned
    Ref<Image> item_selected_image;
    Ref<TextLabel> price_text;
    Ref<TextLabel> name_text;  // the item's display name, when the template has a place for it
    Ref<Button> my_button;
    template <class V>
    void Fields(V& v) {
        v("main_image", main_image);
        v("icon_only_image", icon_only_image);
        v("item_selected_image", item_selected_image);
        v("price_text", price_text);
        v("name_text", name_text);
        v("my_button", my_button);
    }

    static constexpr Color NORMAL_COLOR{1, 1, 1, 1};
    static constexpr Color DISABLED_COLOR{1, 1, 1, 0.5f};

    Asset<StoreItemMetaData_SO> meta_data;
    Callback<> ButtonStateChangedCallback;  // raised after every redraw
    bool BUTTON_ENABLED_STATE = true;
    bool last_known_enable_state = true;

    void SetUp(const Asset<StoreItemMetaData_SO>& item, std::function<void(StoreItemButtonWidget&)> callback);
    void RefreshUI();
    void Select();
    void UnSelect();
    void Clicked();
    void EnableButton(bool enable);

private:
    std::function<void(StoreItemButtonWidget&)> click_callback_;
};

// "$500  <sprite=0>", "<color=#ffb700><sprite=4> FREE" or "BUY": the price line of an unowned item.
std::string StorePriceLabel(const StoreItemMetaData_SO& item);

class TabButtonWidget : public Component {
    LUMETTE_COMPONENT(TabButtonWidget)
public:
    Ref<Image> tab_background_image;
    Ref<Image> main_image;
    Ref<TextLabel> main_text;
    Color tab_selected_color = Color(1, 0.48f, 0.76f, 1);
    Color tab_unselected_color = Color(1, 0.85f, 0.93f, 1);
    template <class V>
    void Fields(V& v) {
        v("tab_background_image", tab_background_image);
        v("main_image", main_image);
        v("main_text", main_text);
        v("tab_selected_color", tab_selected_color);
        v("tab_unselected_color", tab_unselected_color);
    }

    int tab_index = -1;
    Asset<ItemCategoryMetaData_SO> category;

    void SetUp(int index, const Asset<ItemCategoryMetaData_SO>& category_asset,
               std::function<void(TabButtonWidget&)> callback);
    void TabClicked();
    void Select();
    void UnSelect();

private:
    std::function<void(TabButtonWidget&)> click_callback_;
};

}  // namespace lumette
