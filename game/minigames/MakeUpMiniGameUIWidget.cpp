/*
 * Runs the make-up screen for whichever station calls SetUp: it shows the instruction and an empty
 * bar, builds the colours' store on first use and passes each chosen item to that station's
 * callback. While she is painted the station sends progress and cursor positions here. CloseSystem
 * closes the store at once but leaves the canvas up for a moment. The store and its button visuals
 * are kept for later stations, while the callback is replaced by each SetUp.
 */
#include "game/minigames/MakeUpMiniGameUIWidget.h"

#include <cmath>

#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(MakeUpMiniGameUIWidget);

Ref<MakeUpMiniGameUIWidget> MakeUpMiniGameUIWidget::instance;

namespace {
constexpr float kHideAfterSeconds = 2;
}

void MakeUpMiniGameUIWidget::Awake() {
    instance = this;
    if (!storeManager) storeManager = GetComponent<StoreManager>();
}

void MakeUpMiniGameUIWidget::OnDestroy() {
    // Only the registered screen clears the entry, so destroying another copy leaves it alone.
    if (instance.get() == this) instance = nullptr;
}

void MakeUpMiniGameUIWidget::SetUp(const std::string& instructions,
                                   const std::vector<Asset<StoreItemMetaData_SO>>& items,
                                   StoreItemMetaDataCallback callback) {
    STORE_ITEM_META_DATA_CALLBACK = std::move(callback);
    if (main_text) main_text->SetText(instructions);
    UpdateProgress(0);
    if (my_canvas) my_canvas->SetActive(true);
    open_ = true;
    if (!storeManager) {
        Log::Warning("MakeUpMiniGameUIWidget: no store for the colours; she paints with the first one");
        return;
    }
    // The picker's store is built once, from the first station's colours; a later station of the same
    // level offers the same ones.
    if (!storeManager->is_setup) {
        if (!MAKE_UP_STORE_ITEMS_DATASET_SO_TEMPLATE ||
            MAKE_UP_STORE_ITEMS_DATASET_SO_TEMPLATE->categorizedItems.empty()) {
            Log::Warning("MakeUpMiniGameUIWidget: the make-up catalogue has no section to fill");
            return;
        }
        // The section's items are replaced below, so this works on a copy and the template asset
        // keeps its own list.
        catalogue_ = std::make_shared<StoreItemsDataSet_SO>(*MAKE_UP_STORE_ITEMS_DATASET_SO_TEMPLATE);
        // Keeps the first section with its other settings and drops the rest; the check above
        // makes sure there is one.
        catalogue_->categorizedItems.resize(1);
        catalogue_->categorizedItems[0].items = items;
        storeManager->storeItemsDataSet_SO = catalogue_;
    }
    if (CONNECTED_STORE_SELECTION_DISPLAY) {
        Ref<MakeUpMiniGameUIWidget> self(this);
        // The relay looks up the callback when a colour is chosen, not when it is connected, so a
        // choice goes to the station that called SetUp last.
        CONNECTED_STORE_SELECTION_DISPLAY->Connect([self](const StoreItemMetaData_SO& item) {
            if (self && self->STORE_ITEM_META_DATA_CALLBACK) self->STORE_ITEM_META_DATA_CALLBACK(item);
        });
        storeManager->item3DDisplayWidget = CONNECTED_STORE_SELECTION_DISPLAY;
    }
    // Read before OpenStore, so it tells whether the store had been built when this call began.
    // Visuals are added only then; a later station would otherwise give the buttons a second set.
    const bool first = !storeManager->is_setup;
    storeManager->OpenStore(nullptr);
    StoreUIWidget* screen = storeManager->storeUIWidget.get();
    if (!first || !screen || screen->tabs.empty()) return;
    // Each colour's button gets its own tool picture, raised while that colour is chosen.
    for (auto& button : screen->tabs.front().buttons) {
        if (!button) continue;
        storeItemButtonWidgets.push_back(button);
        if (!makeup_meshVisualInsertWidget_TEMPLATE) continue;
        GameObject* copy =
            world().Instantiate(makeup_meshVisualInsertWidget_TEMPLATE->gameObject(), gameObject());
        auto* insert = copy->GetComponent<MeshVisualInsertWidget>();
        if (!insert) continue;
        insert->SetUp(*button);
        makeup_meshVisualInsertWidgets.emplace_back(insert);
    }
}

void MakeUpMiniGameUIWidget::ColorItemVisual(int index, const Color& color) {
    // Without a template no visuals exist, so any index is out of range here and is ignored.
    if (index < 0 || index >= static_cast<int>(makeup_meshVisualInsertWidgets.size())) return;
    if (auto* insert = makeup_meshVisualInsertWidgets[index].get()) insert->SetColor(color);
}

void MakeUpMiniGameUIWidget::UpdateProgress(float progress) {
    if (progress_fill) progress_fill->SetFillAmount(math::Clamp01(progress));
    // The percentage is cut, not rounded: 0.799 shows 79%, so the text does not run ahead of the
    // progress.
    if (progress_text) progress_text->SetText(fmt("{0}%", static_cast<int>(std::trunc(progress * 100))));
}

void MakeUpMiniGameUIWidget::CloseSystem() {
    if (!open_) return;
    open_ = false;
    if (storeManager) storeManager->StoreCloseRequested();
    if (aim_cursor) aim_cursor->gameObject()->SetActive(false);
    StartRoutine(HideRoutine());
}

Routine MakeUpMiniGameUIWidget::HideRoutine() {
    // The full bar stays a moment, so the player sees the face done.
    co_await WaitSeconds(kHideAfterSeconds);
    // A station that opened the screen during the wait has set open_ again, and its canvas must
    // stay.
    if (!open_ && my_canvas) my_canvas->SetActive(false);
}

// Besides giving the point, this shows the cursor and puts it there. Without a marker the point
// lies at 30% of the width and 55% of the height: (300, 1100) on a 1000 by 2000 screen.
Vec2 MakeUpMiniGameUIWidget::AimStart() const {
    Vec2 p =
        aim_start ? aim_start->ScreenRect().center() : Vec2(Screen::width() * 0.3f, Screen::height() * 0.55f);
    if (aim_cursor) {
        aim_cursor->gameObject()->SetActive(true);
        aim_cursor->SetScreenPosition(p);
    }
    return p;
}

float MakeUpMiniGameUIWidget::CursorBottom() const {
    // Zero is the screen's bottom edge, so without a limit the whole height is open to the cursor.
    return cursor_bottom_limit ? cursor_bottom_limit->ScreenRect().yMax() : 0.f;
}

void MakeUpMiniGameUIWidget::PlaceCursor(Vec2 screen_point) {
    if (aim_cursor) aim_cursor->SetScreenPosition(screen_point);
}

}  // namespace lumette
