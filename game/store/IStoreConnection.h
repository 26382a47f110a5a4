#pragma once
// What the store screen needs of its owner: the coins, the store's save record, and where the screen's
// selections, close request and short purchases go. The main store and the make-up tool picker each
// answer it their own way.
namespace lumette {

class StoreItemButtonWidget;
class StoreItemMetaData_SO;
class StoreSaveData;

class IStoreConnection {
public:
    virtual ~IStoreConnection() = default;
    virtual float GetAvailableGameCurrencyCount() = 0;
    // amt is truncated to whole coins; negative pays.
    virtual void IncrementGameCurrencyCount(float amt) = 0;
    // The store's save record; null when there is no save record.
    virtual StoreSaveData* GetStoreData() = 0;
    virtual void SaveStoreData() = 0;
    // A new item has just been bought; called before the purchase is saved, so anything the owner adds to
    // the record goes to the file with it.
    virtual void ItemPurchased(const StoreItemMetaData_SO& item) = 0;
    virtual void ItemSelected(StoreItemButtonWidget& button) = 0;
    virtual void StoreCloseRequested() = 0;
    virtual void IndicateNotEnoughMoney() = 0;
};

}  // namespace lumette
