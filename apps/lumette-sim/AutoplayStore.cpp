/*
 * Visits the store from the start screen and checks it while shopping. VisitStore opens the store
 * by its button, compares what the tabs draw with the save record, then goes through the tabs in a
 * seeded order, scrolling to affordable items and tapping some of them. The coin count and the
 * item's purchased flag are compared around each drag and tap, and the first mismatch is written
 * to the visit's problem and ends the shopping.
 */
#include "apps/lumette-sim/AutoplayStore.h"

#include "apps/lumette-sim/AutoplayScreens.h"

#include <algorithm>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"
#include "game/persistence/SaveDataManager.h"
#include "game/store/StoreManager.h"

namespace lumette {

namespace {

// Points on the border count as outside, so a centre lying exactly on the view's edge is scrolled
// further in.
bool Inside(const Rect& outer, Vec2 p) {
    return p.x > outer.x && p.x < outer.x + outer.width && p.y > outer.y && p.y < outer.y + outer.height;
}

// Drags a finger over the grid, as a player scrolls it; a drag must never buy anything.
void DragGrid(World& world, const Rect& view, float dy) {
    InputSystem& input = world.System<InputSystem>();
    // The start leaves room for the travel: the caller drags by half the view's height, so the
    // finger goes from 0.2 to 0.7 of it, or from 0.8 to 0.3, and stays inside.
    Vec2 p(view.x + view.width / 2, dy > 0 ? view.y + view.height * 0.2f : view.y + view.height * 0.8f);
    input.BeginTouch(0, p);
    world.StepFrames(1);
    // The way is split into eight moves with a frame after each, so the input arrives as a drag
    // and not a jump: 200 pixels become 25 per frame.
    for (int i = 0; i < 8; ++i) {
        p.y += dy / 8;
        input.MoveTouch(0, p);
        world.StepFrames(1);
    }
    input.EndTouch(0, p);
    world.StepFrames(2);
}

// Every button of every tab, its tab shown or not, draws what the save record owns: an owned item is
// never drawn for sale, nor one for sale as owned. Empty when all is right.
std::string OwnershipShownWrong(StoreUIWidget& screen) {
    SaveData* save =
        SaveDataManager::saveDataManager ? &SaveDataManager::saveDataManager->save_data : nullptr;
    // Without a save record there is nothing to compare with, and the empty result counts as no
    // problem.
    if (!save) return {};
    for (TabContentData& tab : screen.tabs)
        for (auto& button : tab.buttons) {
            const StoreItemMetaData_SO* item = button ? button->meta_data.get() : nullptr;
            if (!item) continue;
            const bool owned = save->storeSaveData.Owns(item->itemCategoryID, item->itemID);
            const bool drawnForSale = button->price_text && button->price_text->gameObject()->activeSelf();
            // The first test compares the item's own flag with the record; the second catches an
            // owned item whose price is still visible.
            if (item->purchased != owned || (owned && drawnForSale))
                return fmt("the store draws {0} as {1} though the save record {2} it",
                           item->item_display_name, drawnForSale ? "for sale" : "owned",
                           owned ? "owns" : "does not own");
        }
    return {};
}

}  // namespace

// If the store's button is missing or hidden, the visit comes back with visited false and no
// problem, so a caller can tell "not offered" from "went wrong".
StoreVisit VisitStore(World& world, Random& rng, std::FILE* err) {
    StoreVisit visit;
    StoreManager* store = StoreManager::instance.get();
    if (!store || !store->open_store_button || !store->open_store_button->activeInHierarchy()) return visit;
    UIEventSystem& ui = UIEventSystem::Of(world);
    // As on the start screen's own tap: the button takes taps once the curtain has gone.
    Button* open = store->open_store_button->GetComponent<Button>();
    // Waits at most 300 frames for the button to be what a raycast hits. If it is still covered
    // then, the tap below is tried anyway and its failure is reported.
    for (int frames = 0; frames < 300 && ui.Raycast(ScreenCentreOf(*store->open_store_button)).button != open;
         ++frames)
        world.StepFrames(1);
    if (!ui.Tap(ScreenCentreOf(*store->open_store_button)) || !store->isOpen()) {
        visit.problem = "the store's button on the start screen did not open it";
        return visit;
    }
    visit.visited = true;
    world.StepFrames(2);
    StoreUIWidget& screen = *store->storeUIWidget;
    visit.problem = OwnershipShownWrong(screen);
    if (!visit.problem.empty()) return visit;
    std::vector<int> order;
    for (size_t i = 0; i < screen.tabs.size(); ++i) order.push_back(static_cast<int>(i));
    // A Fisher-Yates shuffle: with three tabs, slot 2 is swapped with one of 0 to 2, then slot 1
    // with 0 or 1. Range must leave out its upper bound, or the index could run past the end.
    for (size_t i = order.size(); i > 1; --i)
        std::swap(order[i - 1], order[rng.Range(0, static_cast<int>(i))]);
    for (int t : order) {
        TabContentData& tab = screen.tabs[t];
        if (!tab.tabButtonWidget || !ui.Tap(ScreenCentreOf(*tab.tabButtonWidget))) {
            visit.problem = fmt("the store's tab {0} took no tap", t);
            break;
        }
        world.StepFrames(1);
        if (!tab.scroll_view) continue;
        Rect view = tab.scroll_view->GetComponent<RectTransform>()->ScreenRect();
        for (auto& button : tab.buttons) {
            StoreItemMetaData_SO* item = button ? button->meta_data.get() : nullptr;
            if (!item || item->purchased || !button->gameObject()->activeInHierarchy()) continue;
            // The coins are read again for each item, so earlier purchases count: with 100 coins,
            // buying for 60 leaves 40 and an item at 50 is passed over.
            if (item->purchaseMethod != PurchaseMethod::game_currency || item->price > SavedCoins()) continue;
            if (!rng.Chance(0.7f)) continue;  // not everything she could afford
            // Scroll until the button is in the view; the coins must not move while scrolling.
            int before = SavedCoins();
            // Each drag moves the grid by half a view towards the button, whose centre is measured
            // again before the next try. After six tries a button still out of view is skipped
            // without a problem.
            for (int tries = 0; tries < 6 && !Inside(view, ScreenCentreOf(*button)); ++tries)
                DragGrid(world, view,
                         ScreenCentreOf(*button).y < view.y ? view.height * 0.5f : -view.height * 0.5f);
            if (SavedCoins() != before || item->purchased) {
                visit.problem = "a drag over the store's grid bought something";
                break;
            }
            if (!Inside(view, ScreenCentreOf(*button))) continue;
            int price = static_cast<int>(item->price);
            ui.Tap(ScreenCentreOf(*button));
            world.StepFrames(1);
            // Both must hold after one frame: the item is marked as purchased and exactly its
            // price is gone, so 100 coins and a price of 30 must leave 70.
            if (!item->purchased || SavedCoins() != before - price) {
                visit.problem = fmt("tapping {0} for {1} coins left {2} of {3}", item->item_display_name,
                                    price, SavedCoins(), before);
                break;
            }
            visit.spent += price;
            ++visit.bought;
        }
        // The breaks above leave only the loop over buttons; this one leaves the loop over tabs.
        if (!visit.problem.empty()) break;
    }
    world.StepFrames(30);
    if (!screen.close_button || !ui.Tap(ScreenCentreOf(*screen.close_button)) || store->isOpen()) {
        // An earlier problem is kept, since it is the first thing that went wrong. Either way the
        // store is then asked to close directly.
        if (visit.problem.empty()) visit.problem = "the store's close button did not close it";
        store->StoreCloseRequested();
    }
    world.StepFrames(2);
    return visit;
}

}  // namespace lumette
