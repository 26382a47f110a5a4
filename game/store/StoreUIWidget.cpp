/*
 * Builds the store screen from the catalogue, with a tab and a grid of buttons for each section it
 * can show, and turns taps into purchases and selections. The save decides the state:
 * ShowOwnership copies owned and active items from it into the catalogue's items, then refreshes
 * the buttons. A tap on an owned item goes straight to SelectButton; coin and video purchases meet
 * in PurchaseItem, which ends there too. SetUp has to run first, as it supplies the connection and
 * the tabs. Coins, saving and closing go through that connection.
 */
#include "game/store/StoreUIWidget.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Registry.h"
#include "engine/core/EventList.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/monetisation/AdsManager.h"
#include "game/shared/ReachedLedger.h"
#include "game/store/StoreSaveData.h"
#include "game/ui/MoneyCountDisplayWidget.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(StoreUIWidget);
LUMETTE_REGISTER_METHOD(StoreUIWidget, CloseClicked);
LUMETTE_REGISTER_METHOD(StoreUIWidget, GetGameCurrencyRVClicked);

namespace {

// Compared with both the name in the ad's answer and temp_ad_name, so it must stay equal to the
// placement name that comes back for AdPlacementName::Store_Gems, or the coins are not paid.
constexpr const char* kCoinsForVideo = "Store_Gems";

// Every purchase made in a store, by category (store_purchase_him, store_purchase_dance, ...).
void NotePurchase(ItemCategoryID category) {
    ReachedLedger::Note(ReachedLedger::Key("store_purchase", EnumName(category)));
}

}  // namespace

// When no button matches, selected_button keeps its earlier value; an active item of none
// therefore does not clear the tab's choice.
void TabContentData::SetSelectedButton(ItemID id) {
    for (auto& button : buttons)
        if (button && button->meta_data && button->meta_data->itemID == id) {
            selected_button = button;
            return;
        }
}

void TabContentData::Refresh() {
    for (auto& button : buttons)
        if (button) button->RefreshUI();
}

// Null without a connection or without a save, so each caller tests the result before using it.
StoreSaveData* StoreUIWidget::SaveRef() const {
    return store_connection ? store_connection->GetStoreData() : nullptr;
}

bool StoreUIWidget::AdAvailable() const {
    return AdsManager::instance && AdsManager::instance->IsRewardedVideoAvailable();
}

void StoreUIWidget::SetUp(IStoreConnection* connection, const Asset<StoreItemsDataSet_SO>& catalogue) {
    store_connection = connection;
    storeItemsDataSet_SO = catalogue;
    if (!storeItemsDataSet_SO) {
        Log::Warning("StoreUIWidget: no catalogue to sell; the store stays empty");
        return;
    }
    // The save decides what is owned and which item of each category is active.
    active_items.clear();
    // active_items gets one entry per saved category, in the save's order, which need not be the
    // order of the tabs. A saved entry for which ModifyItem returns null is passed over.
    if (StoreSaveData* save = SaveRef()) {
        for (const CategorizedItemsSaveData& record : save->categorized_saved_items) {
            active_items.push_back(record.active_item);
            for (const StoreItemSaveData& entry : record.saved_items)
                if (StoreItemMetaData_SO* item = storeItemsDataSet_SO->ModifyItem(entry, record.category))
                    item->selected = item->itemID == record.active_item;
        }
    }
    tabs.clear();
    for (const CategorizedItems& section : storeItemsDataSet_SO->categorizedItems) {
        if (!section.show_in_the_store) continue;
        // A tab finds its items through its section: with none there is nothing to show for it.
        if (section.items.empty() || !section.itemCategoryMetaData_SO) {
            Log::Warning(fmt("StoreUIWidget: the store section {0} has no items; it is not shown",
                             EnumName(section.category())));
            continue;
        }
        if (!tabButtonWidget_template || !tab_content_scrollview_template || !item_button_template) {
            Log::Warning("StoreUIWidget: the screen lacks its tab, grid or button template");
            break;
        }
        TabContentData tab;
        // Counts the tabs really made, not the catalogue's sections: if the second of three
        // sections is skipped, the third gets index 1. TabSelected uses this number to index tabs.
        tab.tab_index = static_cast<int>(tabs.size());
        tab.itemCategoryMetaData_SO = section.itemCategoryMetaData_SO;
        GameObject* header = world().Instantiate(tabButtonWidget_template->gameObject(), tabs_holder.get());
        tab.tabButtonWidget = header->GetComponent<TabButtonWidget>();
        if (tab.tabButtonWidget)
            tab.tabButtonWidget->SetUp(tab.tab_index, section.itemCategoryMetaData_SO,
                                       [this](TabButtonWidget& b) { TabClicked(b); });
        // Centres the header in its slot: with a tab_width of 200, tab 0 stands at 100 and tab 1
        // at 300.
        if (auto* r = header->GetComponent<RectTransform>())
            r->anchoredPosition.x = (tab.tab_index + 0.5f) * tab_width;
        GameObject* view =
            world().Instantiate(tab_content_scrollview_template->gameObject(), scrollview_holder.get());
        // Every view starts hidden; TabSelected shows one and hides the one before it.
        view->SetActive(false);
        tab.scroll_view = view->GetComponent<ScrollRect>();
        // A template without a scroll area or content still works: its buttons then hang directly
        // under the view.
        GameObject* content =
            tab.scroll_view && tab.scroll_view->content ? tab.scroll_view->content->gameObject() : view;
        for (const Asset<StoreItemMetaData_SO>& item : section.items) {
            if (!item) continue;
            GameObject* go = world().Instantiate(item_button_template->gameObject(), content);
            auto* button = go->GetComponent<StoreItemButtonWidget>();
            if (!button) continue;
            // Clears what the loop over the save set above. ShowOwnership sets it again from the
            // save once the tabs are built; with no save nothing stays selected.
            item->selected = false;
            button->SetUp(item, [this](StoreItemButtonWidget& b) { ItemButtonClicked(b); });
            tab.buttons.emplace_back(button);
        }
        header->SetActive(true);
        tabs.push_back(std::move(tab));
        // Laid out through tabs.back() because the local tab has been moved from by now.
        LayOutGrid(tabs.back());
    }
    if (close_button) close_button->gameObject()->SetAsLastSibling();
    ShowOwnership();
    if (!tabs.empty()) TabSelected(0);
    if (get_game_currency_rv_button)
        get_game_currency_rv_button->SetUp(fmt("<sprite=0>{0}", CURRENCY_RV_REWARD_AMOUNT), AdAvailable());
    RefreshAdVisuals(AdAvailable());
}

void StoreUIWidget::LayOutGrid(TabContentData& tab) {
    // Buttons fill rows left to right from the top; hidden ones leave no gap.
    int shown = 0;
    // At least one column, since the row and column of each button are found by dividing by this
    // number.
    const int columns = std::max(grid_columns, 1);
    // Cells plus the gaps between them: three columns 200 wide with a spacing of 20 give 3 * 200 +
    // 2 * 20 = 640.
    const float width = columns * grid_cell_size.x + (columns - 1) * grid_spacing;
    for (auto& button : tab.buttons) {
        if (!button || !button->gameObject()->activeSelf()) continue;
        auto* r = button->GetComponent<RectTransform>();
        if (!r) continue;
        int row = shown / columns, col = shown % columns;
        r->anchorMin = r->anchorMax = Vec2(0.5f, 1);
        r->pivot = Vec2(0.5f, 0.5f);
        r->sizeDelta = grid_cell_size;
        // Positions are cell centres measured from the top middle. With the 640 width above, the
        // columns stand at x = -220, 0 and 220; with cells 240 high, the rows stand at y = -140
        // and -400.
        r->anchoredPosition =
            Vec2(-width / 2 + grid_cell_size.x / 2 + col * (grid_cell_size.x + grid_spacing),
                 -grid_spacing - grid_cell_size.y / 2 - row * (grid_cell_size.y + grid_spacing));
        ++shown;
    }
    if (tab.scroll_view && tab.scroll_view->content) {
        // Rounds up, so a part-filled row counts: 7 buttons in 3 columns need (7 + 2) / 3 = 3
        // rows, and no buttons need 0.
        int rows = (shown + columns - 1) / columns;
        RectTransform& c = *tab.scroll_view->content;
        c.anchorMin = Vec2(0, 1);
        c.anchorMax = Vec2(1, 1);
        c.pivot = Vec2(0.5f, 1);
        c.anchoredPosition = Vec2(0, 0);
        // One spacing above the first row and one below each row: two rows of 240 with a spacing
        // of 20 give 20 + 2 * 260 = 540, which leaves 20 under the last row.
        c.sizeDelta = Vec2(0, grid_spacing + rows * (grid_cell_size.y + grid_spacing));
    }
}

void StoreUIWidget::OpenStore() {
    // Drops a purchase still pending from an earlier visit, so a video answer that arrives after
    // reopening no longer buys that item.
    ITEM_TO_PURCHASE_BUTTON = nullptr;
    ShowOwnership();
    RefreshAdVisuals(AdAvailable());
    // The subscription of an earlier opening goes before a new one is made, so one change in
    // availability is not answered twice.
    availability_.Remove();
    if (AdsManager::instance)
        availability_ = AdsManager::instance->SubscribeToAdAvailability(
            this, [this](bool a) { AdAvailabilitycChanged(a); });
    gameObject()->SetActive(true);
    is_open_ = true;
}

// Leaves store_connection in place, because a coin flight that pays out as the screen goes still
// needs it to reach the save.
void StoreUIWidget::CloseStore() {
    availability_.Remove();
    if (AdsManager::instance) AdsManager::instance->UnSubscribeToAdAvailability(this);
    is_open_ = false;
    gameObject()->SetActive(false);
}

void StoreUIWidget::CloseClicked() {
    if (store_connection) store_connection->StoreCloseRequested();
}

void StoreUIWidget::TabClicked(TabButtonWidget& button) {
    TabSelected(button.tab_index);
}

// The pointer leads into tabs, so it holds only until SetUp builds the list again.
TabContentData* StoreUIWidget::TabOf(ItemCategoryID category) {
    for (auto& tab : tabs)
        if (tab.category() == category) return &tab;
    return nullptr;
}

StoreItemButtonWidget* StoreUIWidget::ButtonOf(ItemID id) {
    for (auto& tab : tabs)
        for (auto& button : tab.buttons)
            if (button && button->meta_data && button->meta_data->itemID == id) return button.get();
    return nullptr;
}

void StoreUIWidget::TabSelected(int tab_index) {
    // An index outside the list is ignored, but the tab already active is accepted: it is
    // unselected and selected again, which StoreManager relies on when it reopens the store.
    if (tab_index < 0 || tab_index >= static_cast<int>(tabs.size())) return;
    if (active_tab >= 0 && active_tab < static_cast<int>(tabs.size())) {
        TabContentData& old = tabs[active_tab];
        if (old.tabButtonWidget) old.tabButtonWidget->UnSelect();
        if (old.scroll_view) old.scroll_view->gameObject()->SetActive(false);
    }
    active_tab = tab_index;
    TabContentData& tab = tabs[tab_index];
    // Runs before selected_button is read below, because it points that button at the save's
    // active item. It also redraws tabs whose buttons changed while they were hidden.
    ShowOwnership();
    if (tab.tabButtonWidget) tab.tabButtonWidget->Select();
    if (tab.selected_button) SelectButton(*tab.selected_button);
    if (tab.scroll_view) tab.scroll_view->gameObject()->SetActive(true);
}

void StoreUIWidget::ShowOwnership() {
    StoreSaveData* save = SaveRef();
    for (TabContentData& tab : tabs) {
        // With no save the flags stay as they are and the buttons are only redrawn.
        if (save) {
            const ItemID active = save->GetActiveItemID(tab.category());
            for (auto& button : tab.buttons)
                if (StoreItemMetaData_SO* item = button ? button->meta_data.get() : nullptr) {
                    item->purchased = save->Owns(item->itemCategoryID, item->itemID);
                    // An item counts as selected only when it is owned too, so an active id
                    // without a purchase behind it is not marked.
                    item->selected = item->purchased && item->itemID == active;
                }
            tab.SetSelectedButton(active);
        }
        tab.Refresh();
    }
}

void StoreUIWidget::ItemButtonClicked(StoreItemButtonWidget& button) {
    Log::Info("ItemButtonClicked " + button.gameObject()->name);
    StoreItemMetaData_SO* item = button.meta_data.get();
    if (!item || !store_connection) return;
    if (item->purchased) {
        SelectButton(button);
        return;
    }
    switch (item->purchaseMethod) {
        case PurchaseMethod::rewarded_video: {
            // Remembered before the video is asked for, because VideoAdRewardedListener has only
            // this to tell it which item was meant.
            ITEM_TO_PURCHASE_BUTTON = &button;
            Log::Info("Skin_Store");
            AdPlacementName placement = item->itemCategoryID == ItemCategoryID::color
                                            ? AdPlacementName::MakeUp_Tool
                                            : AdPlacementName::Skin_Store;
            // Replaces the name a coins request may have left, so after this a late answer to that
            // request pays no coins.
            temp_ad_name = EnumName(placement);
            if (AdsManager::instance)
                AdsManager::instance->ShowRewardedVideo(
                    placement, [this](const AdResponseData& r) { VideoAdRewardedListener(r); }, this);
            break;
        }
        case PurchaseMethod::game_currency: {
            float coins = store_connection->GetAvailableGameCurrencyCount();
            // Truncated just as IncrementGameCurrencyCount truncates, so the test and the charge
            // agree: a price of 499.9 counts as 499, and a player with 499 coins can buy it and is
            // left with 0.
            float price = std::trunc(item->price);
            if (coins - price >= 0) {
                Log::Info("Can Afford it");
                // The coins are taken before PurchaseItem because that call saves; the charge and
                // the item then go into the same save.
                store_connection->IncrementGameCurrencyCount(-price);
                PurchaseItem(button);
            } else {
                store_connection->IndicateNotEnoughMoney();
                ShowNotEnoughMoneyIndication();
                Log::Info("Can NOTT Afford it");
            }
            break;
        }
        case PurchaseMethod::real_money:
            break;
    }
}

void StoreUIWidget::PurchaseItem(StoreItemButtonWidget& button) {
    StoreItemMetaData_SO* item = button.meta_data.get();
    if (!item || !store_connection) return;
    // An item already owned is only selected: a second answer or tap never sells it twice.
    if (!item->purchased) {
        // The record changes first, then the connection hears of the purchase, and only then comes
        // the save, so that it also holds what ItemPurchased adds, such as the home's unlock
        // request.
        if (StoreSaveData* save = SaveRef()) save->PurchaseItem(*item, true);
        store_connection->ItemPurchased(*item);
        store_connection->SaveStoreData();
        // Set before SelectButton, and also what stops a repeated call at the test above from
        // buying the item again.
        item->purchased = true;
        NotePurchase(item->itemCategoryID);
        if (main_audio_source) main_audio_source->PlayOneShot(purchase_made_sound, 0.3f);
        ShowIndication("Purchased! <sprite=3>", IndicationTheme::good);
    }
    SelectButton(button);
}

void StoreUIWidget::SelectButton(StoreItemButtonWidget& button) {
    StoreItemMetaData_SO* item = button.meta_data.get();
    if (!item) return;
    // Null when the item's category has no tab; the item is then still made active and reported,
    // but no earlier button is unselected.
    TabContentData* tab = TabOf(item->itemCategoryID);
    if (tab && tab->selected_button && tab->selected_button.get() != &button)
        tab->selected_button->UnSelect();
    if (tab) tab->selected_button = &button;
    button.Select();
    // Has to come before ItemSelected, which in StoreManager saves the record: the other way
    // round, that save would hold the previous choice.
    if (StoreSaveData* save = SaveRef()) save->SetActiveItem(item->itemCategoryID, item->itemID);
    Log::Info("Do something with already purchased item");
    if (store_connection) store_connection->ItemSelected(button);
}

void StoreUIWidget::VideoAdRewardedListener(const AdResponseData& response) {
    Log::Info(
        fmt("VideoAdRewardedListener {0} , {1}", response.placement_name, EnumName(response.adResponseType)));
    const bool success = response.adResponseType == AdResponseType::SUCCESS;
    if (success && ITEM_TO_PURCHASE_BUTTON) {
        // Copied out and cleared before the purchase, so a second SUCCESS for the same video finds
        // nothing pending.
        Ref<StoreItemButtonWidget> pending = ITEM_TO_PURCHASE_BUTTON;
        ITEM_TO_PURCHASE_BUTTON = nullptr;
        PurchaseItem(*pending);
    }
    // Coins only for the coins video this screen asked for: another offer's answer pays nothing here.
    if (success && response.placement_name == kCoinsForVideo && temp_ad_name == kCoinsForVideo) {
        // Cleared before paying, so a repeated answer no longer matches and the reward is given
        // once for each request.
        temp_ad_name.clear();
        int amount = CURRENCY_RV_REWARD_AMOUNT;
        ShowIndication(fmt("REWARD +<sprite=0>{0}", amount), IndicationTheme::normal);
        CoinParticleSystem* flight = coinParticleSystem.get();
        if (flight && flight->isActiveAndEnabled()) {
            MoneyCountDisplayWidget* display = MoneyCountDisplayWidget::instance.get();
            // The callbacks may run after this method has returned, so they hold a Ref and test it
            // rather than rely on a plain this.
            Ref<StoreUIWidget> self(this);
            // Each amount the flight hands to the first callback is added to the coin count at
            // once; saving is left to the second callback instead of being done for every portion.
            flight->SetUp(
                amount, 25,
                [self](float amt) {
                    if (self && self->store_connection)
                        self->store_connection->IncrementGameCurrencyCount(amt);
                    if (self) self->IndicateMoneyAdded(amt);
                },
                [self] {
                    if (self && self->store_connection) self->store_connection->SaveStoreData();
                },
                Camera::main(), display ? display->money_text_display.get() : nullptr, false);
        } else if (store_connection) {
            // No flight to show (the screen went away first): the coins are paid all the same.
            store_connection->IncrementGameCurrencyCount(static_cast<float>(amount));
            store_connection->SaveStoreData();
        }
    }
    // Done whatever the answer was, since availability may have changed once a video was asked
    // for.
    RefreshAdVisuals(AdAvailable());
}

void StoreUIWidget::GetGameCurrencyRVClicked() {
    // Marks the request as this screen's own; without it the listener would refuse the coins even
    // on SUCCESS.
    temp_ad_name = kCoinsForVideo;
    if (AdsManager::instance)
        AdsManager::instance->ShowRewardedVideo(
            AdPlacementName::Store_Gems, [this](const AdResponseData& r) { VideoAdRewardedListener(r); },
            this);
}

void StoreUIWidget::IndicateMoneyAdded(float) {
    if (MoneyCountDisplayWidget* display = MoneyCountDisplayWidget::instance.get())
        display->IndicateMoneyAdded();
}

void StoreUIWidget::RefreshAdVisuals(bool ad_available) {
    if (get_game_currency_rv_button) get_game_currency_rv_button->EnableButton(ad_available);
    for (auto& tab : tabs)
        for (auto& button : tab.buttons) {
            StoreItemMetaData_SO* item = button ? button->meta_data.get() : nullptr;
            // Owned and selected items are left out, so having no video to show does not disable
            // something the player can already use.
            if (!item || item->purchased || item->selected ||
                item->purchaseMethod != PurchaseMethod::rewarded_video)
                continue;
            button->EnableButton(ad_available);
        }
    // Only the visible tab is redrawn here. The others catch up when they are chosen, as
    // TabSelected goes through ShowOwnership.
    if (active_tab >= 0 && active_tab < static_cast<int>(tabs.size())) tabs[active_tab].Refresh();
}

void StoreUIWidget::AdAvailabilitycChanged(bool available) {
    RefreshAdVisuals(available);
}

void StoreUIWidget::ShowIndication(const std::string& text, IndicationTheme theme) {
    if (!genericIndicationWidget) return;
    // The spot used when the screen names none: the middle at 80% of the height, so (540, 1536) on
    // a 1080 by 1920 screen.
    Vec3 spot(Screen::width() / 2.f, Screen::height() * 0.8f, 0);
    if (upper_section_indication_spot) {
        Vec2 c = upper_section_indication_spot->ScreenRect().center();
        spot = Vec3(c.x, c.y, 0);
    }
    genericIndicationWidget->SetUp(text, spot, 2, theme);
}

void StoreUIWidget::ShowNotEnoughMoneyIndication() {
    // Made on the first shortage and kept in active_indication, so later ones reuse the same
    // object.
    if (!active_indication && not_enough_money_indicator)
        active_indication =
            world().Instantiate(not_enough_money_indicator.get(),
                                indications_panel ? indications_panel->gameObject() : gameObject());
    if (!active_indication) return;
    // The earlier run is stopped first, or two routines would move and scale the same message.
    StopRoutine(active_indication_routine);
    active_indication_routine = StartRoutine(ShowIndicationRoutine(active_indication));
}

// The Ref is taken by value so the coroutine owns its copy across frames. The plain rect pointer
// is used only after indicator has been tested again, because the object may go away during a
// wait.
Routine StoreUIWidget::ShowIndicationRoutine(Ref<GameObject> indicator) {
    auto* rect = indicator ? indicator->GetComponent<RectTransform>() : nullptr;
    if (!indicator) co_return;
    // An earlier run ends at scale 0, so without this reset a reused message would stay invisible.
    indicator->transform().localScale = Vec3(1);
    indicator->SetActive(true);
    const Vec2 from = rect ? rect->anchoredPosition : Vec2(0);
    if (rect) rect->anchoredPosition = Vec2(0, 0);
    for (float t = 0; t < 1;) {
        co_await NextFrame();
        // Rises 100 units in one second; the clamp makes the last step land exactly on 100. With
        // frames of 0.25 seconds the message stands at 25, 50, 75 and 100.
        t = std::min(1.f, t + Time::deltaTime());
        if (indicator && rect) rect->anchoredPosition = Vec2(0, 100 * t);
    }
    for (float t = 0; t < 0.3f;) {
        co_await NextFrame();
        t = std::min(0.3f, t + Time::deltaTime());
        // Shrinks from full size to nothing in 0.3 seconds: at t = 0.15 the scale is 0.5.
        if (indicator) indicator->transform().localScale = Vec3(1 - t / 0.3f);
    }
    if (indicator) {
        // Hidden before it is put back at its starting position, so the jump is not seen.
        indicator->SetActive(false);
        if (rect) rect->anchoredPosition = from;
    }
}

void StoreUIWidget::OnDisable() {
    // A closed screen shows no message; the next short purchase starts it afresh.
    if (active_indication) active_indication->SetActive(false);
}

}  // namespace lumette
