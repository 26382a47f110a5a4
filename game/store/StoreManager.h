#pragma once
// The store of a level scene: opens its screen over the start screen (hiding the world interface it
// lists), closes it back, and answers the screen with the save record and the coin count.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "game/store/IStoreConnection.h"
#include "game/store/Item3DDisplayWidget.h"
#include "game/store/StoreUIWidget.h"
#include "game/ui/MoneyCountDisplayWidget.h"

namespace lumette {

class StoreManager : public Component, public IStoreConnection {
    LUMETTE_COMPONENT(StoreManager)
public:
    // The store of the level scene, for the tools that visit it.
    static Ref<StoreManager> instance;

    Ref<StoreUIWidget> storeUIWidget;
    Ref<StoreSelectionDisplayWidget> item3DDisplayWidget;
    Asset<StoreItemsDataSet_SO> storeItemsDataSet_SO;
    Ref<GameObject> open_store_button;
    Ref<GameObject> darkness_background;
    std::vector<Ref<GameObject>> things_to_hide_when_store_opens;
    Ref<MoneyCountDisplayWidget> my_moneyCountDisplayWidget;
    // The main store offers itself only on the start screen; a tool picker sets this off.
    bool only_before_the_run = true;
    // The level's main store is the scene's store (instance); a tool picker's store is not.
    bool scene_store = true;
    template <class V>
    void Fields(V& v) {
        v("storeUIWidget", storeUIWidget);
        v("item3DDisplayWidget", item3DDisplayWidget);
        v("storeItemsDataSet_SO", storeItemsDataSet_SO);
        v("open_store_button", open_store_button);
        v("darkness_background", darkness_background);
        v("things_to_hide_when_store_opens", things_to_hide_when_store_opens);
        v("my_moneyCountDisplayWidget", my_moneyCountDisplayWidget);
        v("only_before_the_run", only_before_the_run);
        v("scene_store", scene_store);
    }

    bool is_setup = false;
    SimpleCallback STORE_SETUP_COMPLETE_CALLBACK;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void SetUp();
    void OpenStore(std::function<void()> callback);
    void OpenStoreClicked();
    void UpdateMoneyCountVisual();
    bool isOpen() const { return storeUIWidget && storeUIWidget->isOpen(); }

    // ---- IStoreConnection
    float GetAvailableGameCurrencyCount() override;
    void IncrementGameCurrencyCount(float amt) override;
    StoreSaveData* GetStoreData() override;
    void SaveStoreData() override;
    // A home item asks the home for its piece: the next visit shows it being unlocked.
    void ItemPurchased(const StoreItemMetaData_SO& item) override;
    void ItemSelected(StoreItemButtonWidget& button) override;
    void StoreCloseRequested() override;
    void IndicateNotEnoughMoney() override;

private:
    // Home items whose piece already stands in the home (paid for with coins there) are owned here too,
    // so the store never sells them a second time.
    void OwnPiecesBoughtInTheHome();
    MoneyCountDisplayWidget* CoinDisplay() const;
    void ShowWorldInterface(bool show);
    std::function<void()> open_callback_;
};

}  // namespace lumette
