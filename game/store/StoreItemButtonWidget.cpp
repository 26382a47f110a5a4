/*
 * Draws a store item's button and a category tab, and passes clicks to the callback given at SetUp
 * without changing the selection itself. RefreshUI rebuilds the item button from its item: a
 * bought one shows the icon alone, an unbought visible one the main picture and price, and
 * otherwise the button hides. Select, UnSelect and EnableButton change state and then redraw
 * through it; code that changes the item directly must call RefreshUI.
 */
#include "game/store/StoreItemButtonWidget.h"

#include <cmath>

#include "engine/content/Registry.h"
#include "engine/core/Format.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(StoreItemButtonWidget);
LUMETTE_REGISTER_COMPONENT(TabButtonWidget);

std::string StorePriceLabel(const StoreItemMetaData_SO& item) {
    switch (item.purchaseMethod) {
        case PurchaseMethod::real_money:
            return "BUY";
        case PurchaseMethod::rewarded_video:
            return "<color=#ffb700><sprite=4> FREE";
        case PurchaseMethod::game_currency:
            break;
    }
    // Prices are whole coins; a fraction in content would only print noise.
    return fmt("${0}  <sprite=0>", static_cast<long long>(std::trunc(item.price)));
}

void StoreItemButtonWidget::SetUp(const Asset<StoreItemMetaData_SO>& item,
                                  std::function<void(StoreItemButtonWidget&)> callback) {
    meta_data = item;
    click_callback_ = std::move(callback);
    if (my_button) {
        // SetUp may run again on the same button; without this, one click would call Clicked
        // twice.
        my_button->onClick.RemoveOwner(this);
        my_button->onClick.Add(this, [this] { Clicked(); });
    }
    if (name_text && meta_data) name_text->SetText(meta_data->item_display_name);
    RefreshUI();
}

void StoreItemButtonWidget::RefreshUI() {
    if (icon_only_image) icon_only_image->gameObject()->SetActive(false);
    if (main_image) main_image->gameObject()->SetActive(false);
    // An earlier refresh may have hidden the button, so it is shown again before the item's state
    // decides.
    gameObject()->SetActive(true);
    // Undoes the dimming a rewarded-video item may have left here.
    if (price_text) price_text->color = NORMAL_COLOR;
    if (main_image) main_image->color = NORMAL_COLOR;
    const StoreItemMetaData_SO* item = meta_data.get();
    if (!item) {
        // Returns before the state callback, so listeners hear nothing of an emptied button.
        gameObject()->SetActive(false);
        return;
    }
    if (my_button) my_button->interactable = true;
    // Tested before the display state, so a bought item stays on show even if its default state
    // would hide it.
    if (item->purchased) {
        if (icon_only_image) {
            icon_only_image->gameObject()->SetActive(true);
            icon_only_image->sprite = item->item_sprite;
        }
        if (price_text) price_text->gameObject()->SetActive(false);
    } else if (item->default_display_state != DisplayState::visible) {
        gameObject()->SetActive(false);
    } else {
        if (price_text) {
            price_text->gameObject()->SetActive(true);
            price_text->SetText(StorePriceLabel(*item));
        }
        if (main_image) {
            main_image->gameObject()->SetActive(true);
            main_image->sprite = item->item_sprite;
        }
        if (item->purchaseMethod == PurchaseMethod::rewarded_video) {
            // Only unbought rewarded-video items follow the enabled state; others stay clickable.
            if (my_button) my_button->interactable = BUTTON_ENABLED_STATE;
            Color c = BUTTON_ENABLED_STATE ? NORMAL_COLOR : DISABLED_COLOR;
            if (price_text) price_text->color = c;
            if (main_image) main_image->color = c;
        }
    }
    if (item_selected_image) item_selected_image->gameObject()->SetActive(item->selected);
    // Called last, so listeners find the button fully redrawn; it also runs when the item has just
    // been hidden.
    if (ButtonStateChangedCallback) ButtonStateChangedCallback();
}

void StoreItemButtonWidget::Select() {
    // The flag lives on the item, and no other item's flag is cleared, so the caller must UnSelect
    // the previous button.
    if (meta_data) meta_data->selected = true;
    RefreshUI();
}

void StoreItemButtonWidget::UnSelect() {
    if (meta_data) meta_data->selected = false;
    RefreshUI();
}

void StoreItemButtonWidget::Clicked() {
    if (click_callback_) click_callback_(*this);
}

void StoreItemButtonWidget::EnableButton(bool enable) {
    BUTTON_ENABLED_STATE = enable;
    // The new state is stored above in either case; only the redraw is skipped when nothing
    // changed since the last call.
    if (enable == last_known_enable_state) return;
    last_known_enable_state = enable;
    RefreshUI();
}

void TabButtonWidget::SetUp(int index, const Asset<ItemCategoryMetaData_SO>& category_asset,
                            std::function<void(TabButtonWidget&)> callback) {
    tab_index = index;
    category = category_asset;
    click_callback_ = std::move(callback);
    // Without a category the tab keeps its authored picture and text but still takes clicks.
    if (main_image && category) main_image->sprite = category->sprite;
    if (main_text && category) main_text->SetText(category->display_text);
    if (auto* button = GetComponent<Button>()) {
        button->onClick.RemoveOwner(this);
        button->onClick.Add(this, [this] { TabClicked(); });
    }
}

void TabButtonWidget::TabClicked() {
    if (click_callback_) click_callback_(*this);
}

void TabButtonWidget::Select() {
    if (tab_background_image) tab_background_image->color = tab_selected_color;
}

void TabButtonWidget::UnSelect() {
    if (tab_background_image) tab_background_image->color = tab_unselected_color;
}

}  // namespace lumette
