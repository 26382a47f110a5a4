#pragma once
// The make-up station's screen: the instruction, the progress bar, the cursor, and a small store of
// the station's colours. The store is a StoreManager of its own with a one-section catalogue made from
// the station's options; it reads the same save record as the main store, so a colour bought there is
// owned here, and one bought here is owned there. A chosen colour is relayed to the station.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/store/Item3DDisplayWidget.h"
#include "game/store/StoreButtonVisualInsertWidget.h"
#include "game/store/StoreManager.h"

namespace lumette {

class MakeUpMiniGameUIWidget : public Component {
    LUMETTE_COMPONENT(MakeUpMiniGameUIWidget)
public:
    static Ref<MakeUpMiniGameUIWidget> instance;

    Ref<GameObject> my_canvas;
    Ref<TextLabel> main_text;
    Ref<Image> progress_fill;
    Ref<TextLabel> progress_text;
    Ref<MeshVisualInsertWidget> makeup_meshVisualInsertWidget_TEMPLATE;
    Ref<RelayStoreSelectionDisplayWidget> CONNECTED_STORE_SELECTION_DISPLAY;
    Ref<StoreManager> storeManager;
    Asset<StoreItemsDataSet_SO> MAKE_UP_STORE_ITEMS_DATASET_SO_TEMPLATE;
    Ref<RectTransform> aim_cursor;           // drawn where the tool aims
    Ref<RectTransform> aim_start;            // where the cursor starts
    Ref<RectTransform> cursor_bottom_limit;  // the cursor stays above this (the colours' panel)
    template <class V>
    void Fields(V& v) {
        v("my_canvas", my_canvas);
        v("main_text", main_text);
        v("progress_fill", progress_fill);
        v("progress_text", progress_text);
        v("makeup_meshVisualInsertWidget_TEMPLATE", makeup_meshVisualInsertWidget_TEMPLATE);
        v("CONNECTED_STORE_SELECTION_DISPLAY", CONNECTED_STORE_SELECTION_DISPLAY);
        v("storeManager", storeManager);
        v("MAKE_UP_STORE_ITEMS_DATASET_SO_TEMPLATE", MAKE_UP_STORE_ITEMS_DATASET_SO_TEMPLATE);
        v("aim_cursor", aim_cursor);
        v("aim_start", aim_start);
        v("cursor_bottom_limit", cursor_bottom_limit);
    }

    using StoreItemMetaDataCallback = std::function<void(const StoreItemMetaData_SO&)>;
    std::vector<Ref<MeshVisualInsertWidget>> makeup_meshVisualInsertWidgets;
    std::vector<Ref<StoreItemButtonWidget>> storeItemButtonWidgets;

    void Awake() override;
    void OnDestroy() override;

    void SetUp(const std::string& instructions, const std::vector<Asset<StoreItemMetaData_SO>>& items,
               StoreItemMetaDataCallback callback);
    void UpdateProgress(float progress);
    // The i-th colour's visual in its button takes that colour.
    void ColorItemVisual(int index, const Color& color);
    void CloseSystem();
    bool isOpen() const { return open_; }

    Vec2 AimStart() const;
    float CursorBottom() const;
    void PlaceCursor(Vec2 screen_point);

private:
    Routine HideRoutine();
    StoreItemMetaDataCallback STORE_ITEM_META_DATA_CALLBACK;
    Asset<StoreItemsDataSet_SO> catalogue_;
    bool open_ = false;
};

}  // namespace lumette
