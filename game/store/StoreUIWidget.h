#pragma once
// The store screen: one tab per shown catalogue section, each a scrolling grid of item buttons; the
// preview of the selected item, the coins-for-video button and the not-enough-money message. The rules
// for clicking, buying, selecting and the video answers live here and reach the owner through
// IStoreConnection.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/ui/ScrollRect.h"
#include "game/monetisation/AdTypes.h"
#include "game/monetisation/RVButtonWidget.h"
#include "game/outcome/CoinParticleSystem.h"
#include "game/store/IStoreConnection.h"
#include "game/store/StoreItemButtonWidget.h"
#include "game/ui/GenericIndicationWidget.h"

namespace lumette {

class StoreSaveData;

// One tab's content: its grid, its buttons in catalogue order and the one selected.
struct TabContentData {
    int tab_index = -1;
    Ref<ScrollRect> scroll_view;
    std::vector<Ref<StoreItemButtonWidget>> buttons;
    Ref<StoreItemButtonWidget> selected_button;
    Asset<ItemCategoryMetaData_SO> itemCategoryMetaData_SO;
    Ref<TabButtonWidget> tabButtonWidget;

    ItemCategoryID category() const {
        return itemCategoryMetaData_SO ? itemCategoryMetaData_SO->itemCategoryID : ItemCategoryID::none;
    }
    // The button of that item becomes the selected one; no match keeps the previous one.
    void SetSelectedButton(ItemID id);
    void Refresh();
};

class StoreUIWidget : public Component {
    LUMETTE_COMPONENT(StoreUIWidget)
public:
    Ref<StoreItemButtonWidget> item_button_template;
    Ref<GameObject> scrollview_holder;
    Ref<ScrollRect> tab_content_scrollview_template;
    Ref<GameObject> tabs_holder;
    Ref<TabButtonWidget> tabButtonWidget_template;
    Ref<Button> close_button;
    Ref<RectTransform> indications_panel;
    Ref<GameObject> not_enough_money_indicator;  // template of the message
    Ref<AudioSource> main_audio_source;
    std::string purchase_made_sound = "purchase_made_sound";
    Ref<RVButtonWidget> get_game_currency_rv_button;
    Ref<CoinParticleSystem> coinParticleSystem;
    Ref<GenericIndicationWidget> genericIndicationWidget;
    Ref<RectTransform> upper_section_indication_spot;
    int CURRENCY_RV_REWARD_AMOUNT = 400;
    // The grid: columns, the size of a cell and the gap between cells, in canvas units.
    int grid_columns = 3;
    Vec2 grid_cell_size{280, 330};
    float grid_spacing = 24;
    float tab_width = 150;
    template <class V>
    void Fields(V& v) {
        v("item_button_template", item_button_template);
        v("scrollview_holder", scrollview_holder);
        v("tab_content_scrollview_template", tab_content_scrollview_template);
        v("tabs_holder", tabs_holder);
        v("tabButtonWidget_template", tabButtonWidget_template);
        v("close_button", close_button);
        v("indications_panel", indications_panel);
        v("not_enough_money_indicator", not_enough_money_indicator);
        v("main_audio_source", main_audio_source);
        v("purchase_made_sound", purchase_made_sound);
        v("get_game_currency_rv_button", get_game_currency_rv_button);
        v("coinParticleSystem", coinParticleSystem);
        v("genericIndicationWidget", genericIndicationWidget);
        v("upper_section_indication_spot", upper_section_indication_spot);
        v("CURRENCY_RV_REWARD_AMOUNT", CURRENCY_RV_REWARD_AMOUNT);
        v("grid_columns", grid_columns);
        v("grid_cell_size", grid_cell_size);
        v("grid_spacing", grid_spacing);
        v("tab_width", tab_width);
    }

    Asset<StoreItemsDataSet_SO> storeItemsDataSet_SO;
    Ref<IStoreConnection> store_connection;
    int active_tab = -1;
    std::vector<TabContentData> tabs;
    std::vector<ItemID> active_items;
    Ref<GameObject> active_indication;
    Ref<StoreItemButtonWidget> ITEM_TO_PURCHASE_BUTTON;
    std::string temp_ad_name;
    int money_check = 0;

    void SetUp(IStoreConnection* connection, const Asset<StoreItemsDataSet_SO>& catalogue);
    void OpenStore();
    void CloseStore();
    void CloseClicked();
    void TabClicked(TabButtonWidget& button);
    void TabSelected(int tab_index);
    // Every button of every tab, shown or not, takes what the save record owns and the active item of
    // its category: items become hers while the store is closed (a reward, a piece paid for in the
    // home), and a tab shown later must not draw them for sale first.
    void ShowOwnership();
    void RefreshAdVisuals(bool ad_available);
    void AdAvailabilitycChanged(bool available);
    void ShowNotEnoughMoneyIndication();

    // ---- buying and selecting
    void ItemButtonClicked(StoreItemButtonWidget& button);
    void PurchaseItem(StoreItemButtonWidget& button);
    void SelectButton(StoreItemButtonWidget& button);
    void VideoAdRewardedListener(const AdResponseData& response);
    void GetGameCurrencyRVClicked();
    void IndicateMoneyAdded(float amount);

    bool isOpen() const { return is_open_; }
    // The tab showing that category, or null.
    TabContentData* TabOf(ItemCategoryID category);
    // The button of that item in any tab, or null.
    StoreItemButtonWidget* ButtonOf(ItemID id);
    bool coinFlightUnderWay() const {
        return coinParticleSystem && coinParticleSystem->flightsInProgress() > 0;
    }

    void OnDisable() override;

private:
    StoreSaveData* SaveRef() const;
    bool AdAvailable() const;
    void LayOutGrid(TabContentData& tab);
    void ShowIndication(const std::string& text, IndicationTheme theme);
    Routine ShowIndicationRoutine(Ref<GameObject> indicator);
    RoutineHandle active_indication_routine;
    Subscription availability_;
    bool is_open_ = false;
};

}  // namespace lumette
