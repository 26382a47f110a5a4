/*
 * Carries one store from its button to its close. Opening hides the world interface, builds the
 * screen on the first visit and selects its active tab again; closing reverses this, saves, and
 * then runs the callback the opener left. In between, the screen reaches coins, ownership and
 * saving through the IStoreConnection methods here. The save record is looked up through
 * SaveDataManager at each use; with no manager the coin count reads 0 and the store data null.
 */
#include "game/store/StoreManager.h"

#include <cmath>

#include "engine/content/Registry.h"
#include "engine/core/EventList.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/boyfriend/BoyfriendCharacterStructureWidget.h"
#include "game/home/HomeRecords.h"
#include "game/persistence/SaveDataManager.h"
#include "game/runners/GamePlayManager.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(StoreManager);
LUMETTE_REGISTER_METHOD(StoreManager, OpenStoreClicked);
LUMETTE_REGISTER_METHOD(StoreManager, StoreCloseRequested);

Ref<StoreManager> StoreManager::instance;

namespace {
SaveData* StoreSave() {
    return SaveDataManager::saveDataManager ? &SaveDataManager::saveDataManager->save_data : nullptr;
}
}  // namespace

void StoreManager::Awake() {
    if (scene_store) instance = this;
}

void StoreManager::OnDestroy() {
    // Gives up the claim only if it is still its own, so the end of a tool picker's store leaves
    // the scene's store in place.
    if (instance.get() == this) instance = nullptr;
}

void StoreManager::Update() {
    // Once the run is under way the store is no longer on offer: its button goes with the start screen.
    if (!only_before_the_run || isOpen() || !open_store_button) return;
    GamePlayManager* gm = GamePlayManager::instance.get();
    // With no GamePlayManager this is false and the button is hidden, just as it is during a run.
    // The comparison below keeps SetActive to real changes, though this is checked every frame.
    bool before_run = gm && !gm->run_started();
    if (open_store_button->activeSelf() != before_run) open_store_button->SetActive(before_run);
}

void StoreManager::SetUp() {
    if (is_setup) return;
    is_setup = true;
    // Built when first opened rather than at the level's first frame: building selects the first tab,
    // which saves, and a level load that never opens the store has nothing to save.
    if (storeUIWidget) storeUIWidget->SetUp(this, storeItemsDataSet_SO);
    if (STORE_SETUP_COMPLETE_CALLBACK) STORE_SETUP_COMPLETE_CALLBACK();
}

void StoreManager::OpenStore(std::function<void()> callback) {
    // Kept until StoreCloseRequested runs it once. A call while the store is already open still
    // replaces the callback that was waiting.
    open_callback_ = std::move(callback);
    OpenStoreClicked();
}

void StoreManager::OpenStoreClicked() {
    if (isOpen()) return;
    // Comes before SetUp and the screen's OpenStore, because both read the save to mark what is
    // owned.
    OwnPiecesBoughtInTheHome();
    SetUp();
    ShowWorldInterface(false);
    if (item3DDisplayWidget) item3DDisplayWidget->gameObject()->SetActive(true);
    UpdateMoneyCountVisual();
    if (storeUIWidget) {
        storeUIWidget->OpenStore();
        // Selecting the active tab again passes its selected item on to ItemSelected, which sets
        // up the 3D preview switched on above.
        if (storeUIWidget->active_tab >= 0) storeUIWidget->TabSelected(storeUIWidget->active_tab);
    }
    Log::Info("Store opened");
}

void StoreManager::OwnPiecesBoughtInTheHome() {
    SaveData* save = StoreSave();
    const StoreItemsDataSet_SO* catalogue = storeItemsDataSet_SO.get();
    const CategorizedItems* homes =
        catalogue ? catalogue->GetCategorizedItems(ItemCategoryID::meta_item) : nullptr;
    if (!save || !homes) return;
    for (const Asset<StoreItemMetaData_SO>& item : homes->items) {
        if (!item || item->purchased || !home_records::PieceOwned(*save, item->itemID)) continue;
        // Passing false keeps the category's active item as it was. Nothing is written out here;
        // that waits for a later SaveStoreData, at the latest the one on closing.
        save->storeSaveData.PurchaseItem(*item, false);
        item->purchased = true;
        Log::Info(fmt("Store: {0} already stands in the home; owned", EnumName(item->itemID)));
    }
}

void StoreManager::ShowWorldInterface(bool show) {
    if (open_store_button) open_store_button->SetActive(show);
    if (darkness_background) darkness_background->SetActive(show);
    for (auto& thing : things_to_hide_when_store_opens)
        if (thing) thing->SetActive(show);
}

void StoreManager::UpdateMoneyCountVisual() {
    if (MoneyCountDisplayWidget* display = CoinDisplay())
        display->UpdateMoneyCount(static_cast<int>(GetAvailableGameCurrencyCount()));
}

MoneyCountDisplayWidget* StoreManager::CoinDisplay() const {
    return my_moneyCountDisplayWidget ? my_moneyCountDisplayWidget.get()
                                      : MoneyCountDisplayWidget::instance.get();
}

float StoreManager::GetAvailableGameCurrencyCount() {
    SaveData* save = StoreSave();
    return save ? static_cast<float>(save->coin_count) : 0.f;
}

void StoreManager::IncrementGameCurrencyCount(float amt) {
    // The fraction is dropped toward zero for gains and charges alike: 12.7 adds 12, and -12.7
    // takes 12.
    if (SaveData* save = StoreSave()) save->IncrementCoinCount(static_cast<int>(std::trunc(amt)));
    UpdateMoneyCountVisual();
}

StoreSaveData* StoreManager::GetStoreData() {
    SaveData* save = StoreSave();
    return save ? &save->storeSaveData : nullptr;
}

void StoreManager::SaveStoreData() {
    if (SaveDataManager::saveDataManager) SaveDataManager::saveDataManager->saveGame();
}

// The screen has already entered the item in the store's record, so this only adds the home's
// request. If RequestUnlock answers false the purchase still stands.
void StoreManager::ItemPurchased(const StoreItemMetaData_SO& item) {
    SaveData* save = StoreSave();
    if (!save || item.itemCategoryID != ItemCategoryID::meta_item) return;
    if (home_records::RequestUnlock(*save, item.itemID))
        Log::Info(fmt("Store: {0} waits for her in the home", EnumName(item.itemID)));
    else
        Log::Warning(fmt("Store: the home holds no piece for {0}; bought, not shown", EnumName(item.itemID)));
}

void StoreManager::ItemSelected(StoreItemButtonWidget& button) {
    // The screen changes the active item just before calling this, so saving here is what keeps
    // the choice.
    SaveStoreData();
    if (item3DDisplayWidget && button.meta_data) item3DDisplayWidget->SetUp(*button.meta_data);
}

void StoreManager::StoreCloseRequested() {
    if (!isOpen()) return;
    ShowWorldInterface(true);
    if (BoyfriendCharacterStructureWidget::REFRESH_BOYFRIEND)
        BoyfriendCharacterStructureWidget::REFRESH_BOYFRIEND();
    // Coins of a flight still under way are paid as the screen goes (the flight pays them on its way
    // out); the record is saved with them.
    if (storeUIWidget) storeUIWidget->CloseStore();
    if (item3DDisplayWidget) item3DDisplayWidget->gameObject()->SetActive(false);
    SaveStoreData();
    UpdateMoneyCountVisual();
    if (open_callback_) {
        // Taken out and cleared before the call, so the callback can open the store again with a
        // new callback without losing that one or running itself twice.
        auto done = std::move(open_callback_);
        open_callback_ = nullptr;
        done();
    }
    Log::Info("Store closed");
}

void StoreManager::IndicateNotEnoughMoney() {
    if (MoneyCountDisplayWidget* display = CoinDisplay()) display->IndicateNotEnoughMoney();
}

}  // namespace lumette
