/*
 * Describes the running game as one JSON object, so that a reader outside it can see what is on
 * screen and where to touch. StateJson builds the object and asks one helper per screen for its
 * part; most positions come from Centre, which gives null for a control that is not shown. The
 * store, guide, settings and home helpers return null as a whole when the object they start from
 * does not exist, while the finish and developer parts are always objects. Nothing is kept here
 * between calls, and the keys come out in the order they are set.
 */
#include "apps/lumette-web/StateQuery.h"

#include <nlohmann/json.hpp>

#include "engine/content/SceneManager.h"
#include "engine/core/Haptics.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayRecording.h"
#include "engine/services/LocalServices.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/devtools/DeveloperControls.h"
#include "game/devtools/DeveloperPanel.h"
#include "game/home/HomeExtras.h"
#include "game/home/IdleArcadeMetaManager.h"
#include "game/hub/AssetsManager.h"
#include "game/levels/LevelInstanceManager.h"
#include "game/outcome/LevelCompleteManager.h"
#include "game/persistence/SaveDataManager.h"
#include "game/runners/GamePlayManager.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/runners/RunCoins.h"
#include "game/scenario/LevelCompleteScenario.h"
#include "game/store/StoreManager.h"
#include "game/ui/MoneyCountDisplayWidget.h"
#include "game/ui/ScreenHolders.h"
// The coin counter on screen: the shared money display where the scene has one, else the run screen's own
// (where that is built).
#if __has_include("game/runners/CoinCounterLabel.h")
#include "game/runners/CoinCounterLabel.h"
// Set only where the header exists, so CoinLabel's use of the class is compiled under the same
// condition as its include.
#define LUMETTE_HAS_RUN_COIN_LABEL 1
#endif

namespace lumette {

namespace {
// Returns the text the player sees, not the number behind it; StateJson reports RunCoins::Count
// beside it, so the two can be compared. A money display without a text label falls through to the
// run screen's counter, and null means neither has a label. The world parameter goes unused when
// that counter is not built, hence maybe_unused.
nlohmann::ordered_json CoinLabel([[maybe_unused]] World& world) {
    if (auto* display = MoneyCountDisplayWidget::instance.get())
        if (auto* label = display->money_text_display.get()) return label->text;
#ifdef LUMETTE_HAS_RUN_COIN_LABEL
    if (auto* counter = world.FindObjectOfType<CoinCounterLabel>())
        if (auto* label = counter->label.get()) return label->text;
#endif
    return nullptr;
}
// Where a shown control is, in the engine's pixels; null when it is not on screen.
nlohmann::ordered_json Centre(const GameObject* g) {
    // Takes null, so callers can pass a reference that may be unset. An object without a
    // RectTransform also gives null.
    const RectTransform* r = g ? g->GetComponent<RectTransform>() : nullptr;
    if (!r || !g->activeInHierarchy()) return nullptr;
    Vec2 c = r->ScreenRect().center();
    // Two numbers in braces become a JSON array: a centre at 540, 960 is written as [540.0,
    // 960.0].
    return {c.x, c.y};
}

// The store: its button, whether it is open, its tabs and the items of the shown tab, and the active
// item of every category in the save record.
nlohmann::ordered_json StoreState() {
    StoreManager* store = StoreManager::instance.get();
    if (!store) return nullptr;
    nlohmann::ordered_json s;
    s["open"] = store->isOpen();
    s["button"] = Centre(store->open_store_button.get());
    // Made as arrays from the start, so a store without its screen reports empty lists, not null.
    nlohmann::ordered_json tabs = nlohmann::ordered_json::array(), items = nlohmann::ordered_json::array();
    if (StoreUIWidget* screen = store->storeUIWidget.get()) {
        s["close"] = screen->close_button ? Centre(screen->close_button->gameObject()) : nullptr;
        // A tab without a button widget is still listed, with a null position, so the list keeps
        // the order and length of the screen's tabs.
        for (const TabContentData& tab : screen->tabs)
            tabs.push_back(
                {{"category", EnumName(tab.category())},
                 {"at", tab.tabButtonWidget ? Centre(tab.tabButtonWidget->gameObject()) : nullptr}});
        // The shown tab's index is checked at both ends; an index such as -1 leaves the items
        // empty.
        if (screen->active_tab >= 0 && screen->active_tab < static_cast<int>(screen->tabs.size()))
            for (const auto& button : screen->tabs[screen->active_tab].buttons) {
                // Buttons that carry no item data are left out, so positions in this list may not
                // match those in the tab's button list.
                const StoreItemMetaData_SO* item = button ? button->meta_data.get() : nullptr;
                if (!item) continue;
                items.push_back({{"id", EnumName(item->itemID)},
                                 {"owned", item->purchased},
                                 {"selected", item->selected},
                                 {"method", EnumName(item->purchaseMethod)},
                                 {"price", static_cast<int>(item->price)},
                                 {"at", Centre(button->gameObject())}});
            }
    }
    s["tabs"] = tabs;
    s["items"] = items;
    nlohmann::ordered_json active = nlohmann::ordered_json::object();
    // Read from the save record, not from the screen, so it covers categories whose tab is not
    // shown. It stays an empty object without a save manager, and if a category had two records
    // the later one would win.
    if (SaveDataManager* saves = SaveDataManager::saveDataManager)
        for (const auto& record : saves->save_data.storeSaveData.categorized_saved_items)
            active[EnumName(record.category)] = EnumName(record.active_item);
    s["active"] = active;
    return s;
}

// The first-run guide: whether it is up and where its button is.
nlohmann::ordered_json GuideState() {
    // Null means no guide is up, while an object with a null "go" means the guide is up but no
    // button with the expected call was found.
    auto* level = LevelInstanceManager::instance.get();
    TutorialGuideWidget* guide = level ? level->tutorialGuideWidget.get() : nullptr;
    if (!guide || !guide->isActiveAndEnabled()) return nullptr;
    // The button is recognised by the call its click makes, not by its name or text. Renaming that
    // call means changing the string here too, or "go" turns null.
    for (auto* b : guide->gameObject()->GetComponentsInChildren<Button>())
        for (const auto& c : b->onClickCalls.calls)
            if (c.call == "TutorialGuideWidget.CloseSystem") return {{"go", Centre(b->gameObject())}};
    return {{"go", nullptr}};
}

// The start screen's settings: the button, whether the menu is up and where its Close is.
nlohmann::ordered_json SettingsState(World& world) {
    AssetsManager* hub = AssetsManager::MyAssets.get();
    if (!hub) return nullptr;
    nlohmann::ordered_json s;
    s["button"] = hub->setting_menu_button ? Centre(hub->setting_menu_button->gameObject()) : nullptr;
    // The menu found here may be hidden, so "open" is decided by whether it is active, not by
    // whether it exists.
    SettingsMenuWidget* menu = world.FindObjectOfType<SettingsMenuWidget>(true);
    s["open"] = menu && menu->gameObject()->activeInHierarchy();
    // Set before the search so that the key is present even when there is no menu or no matching
    // button.
    s["close"] = nullptr;
    if (menu)
        for (auto* b : menu->gameObject()->GetComponentsInChildren<Button>())
            for (const auto& c : b->onClickCalls.calls)
                if (c.call == "SettingsMenuWidget.CloseSystem") s["close"] = Centre(b->gameObject());
    return s;
}

// The home: its button on the start screen, whether it is open, its Done button, the heroine and the open
// purchase spots on screen, and the version each revealed piece shows (-1: not bought yet).
nlohmann::ordered_json HomeState() {
    IdleArcadeMetaManager* home = IdleArcadeMetaManager::instance.get();
    if (!home) return nullptr;
    nlohmann::ordered_json h;
    AssetsManager* hub = AssetsManager::MyAssets.get();
    Button* open = hub ? hub->idle_arcade_open_button.get() : nullptr;
    // Given only while the home is closed, so the button is not offered as a target once the home
    // covers that step.
    h["button"] = open && !home->IsOpen() ? Centre(open->gameObject()) : nullptr;
    h["open"] = home->IsOpen();
    h["done"] = home->done_button ? Centre(home->done_button->gameObject()) : nullptr;
    Camera* camera = home->main_camera.get();
    // Projects a world point through the home's own camera. Unlike Centre it does not check
    // whether the thing is shown, so the callers below test IsOpen first.
    auto on_screen = [camera](Vec3 world) -> nlohmann::ordered_json {
        if (!camera) return nullptr;
        Vec3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    };
    Transform* heroine = home->HeroineTransform();
    h["heroine"] = home->IsOpen() && heroine ? on_screen(heroine->position()) : nullptr;
    nlohmann::ordered_json spots = nlohmann::ordered_json::array(), pieces = nlohmann::ordered_json::object();
    // The conditional yields a temporary vector, a copy of the room's list or an empty one for a
    // null room, and the loop keeps it alive until it ends. The elements are references to the
    // same pieces, so the copy does not affect what is read.
    for (auto& room : home->rooms)
        for (auto& piece : room ? room->ALL_UNLOCKABLES : std::vector<Ref<UnlockableObjectWidget>>{}) {
            if (!piece || !piece->revealed()) continue;
            // Revealed pieces are listed whether or not the home is open, while spots are added
            // only when it is open and the spot itself is active.
            pieces[EnumName(piece->unlockableID)] = piece->unlocked_version();
            InteractionRegionWidget* spot = piece->interactionRegionWidget.get();
            if (home->IsOpen() && spot && spot->gameObject()->activeInHierarchy())
                spots.push_back({{"id", EnumName(piece->unlockableID)},
                                 {"price", piece->unlock_credits_price},
                                 {"paid", spot->accumulated_unlock_credits},
                                 {"at", on_screen(spot->Centre())},
                                 {"inside", spot->inside()}});
        }
    h["spots"] = spots;
    h["pieces"] = pieces;
    // The video upgrade offer a bought piece may open, and where its "No thanks" is.
    UpgradeMetaItemWidget* offer = home->upgradeMetaItemWidget.get();
    // Three outcomes follow: null when no offer is up, an object with a position when "NoThanks"
    // is found and shown, and an object holding null when it is not. The object is looked up by
    // name, so renaming it would lose the position.
    const bool offered = offer && offer->gameObject()->activeInHierarchy();
    GameObject* no = offered ? offer->gameObject()->Find("NoThanks") : nullptr;
    h["upgrade"] =
        offered ? nlohmann::ordered_json{{"no", no ? Centre(no) : nullptr}} : nlohmann::ordered_json(nullptr);
    return h;
}

// The finish: the boyfriend waiting there (the one chosen in the store), and the won-level screen once it
// is up: where its "GET xN" and "No, thanks" are, whether the reward is paid and how much.
nlohmann::ordered_json FinishState() {
    nlohmann::ordered_json f;
    // The keys are filled with null first and overwritten when known, so a reader finds the same
    // keys at every stage of the level. The boyfriend is reported whether or not the won-level
    // screen is up.
    f["boyfriend"] = nullptr;
    if (auto* finish = LevelCompleteScenario::instance.get())
        if (auto* him = finish->boyfriendCharacterStructureWidget.get())
            if (auto* look = him->ACTIVE_BOYFRIEND.get()) f["boyfriend"] = EnumName(look->itemID);
    LevelCompleteManager* won = LevelCompleteManager::instance.get();
    const bool shown = won && won->my_canvas && won->my_canvas->gameObject()->activeInHierarchy();
    f["complete"] = shown;
    f["get"] = nullptr;
    f["noThanks"] = nullptr;
    if (shown) {
        // Bonus mode has its own dial, so the claim button must be taken from the dial that
        // belongs to the current mode.
        auto& dial =
            won->bonusMode() ? won->BONUS_dynamicCoinMultiplierWidget : won->dynamicCoinMultiplierWidget;
        if (dial && dial->claim_multiply_rv_button)
            f["get"] = Centre(dial->claim_multiply_rv_button->gameObject());
        if (won->normal_reward_button) f["noThanks"] = Centre(won->normal_reward_button->gameObject());
    }
    // Null until the reward is granted, which keeps a payment of 0 coins apart from no payment
    // yet. It does not depend on the screen still being up.
    f["paid"] = won && won->rewardGranted() ? nlohmann::ordered_json(won->coinsPaid())
                                            : nlohmann::ordered_json(nullptr);
    return f;
}

// The developer tools: the switch, whether the panel is open and where each of its buttons is (by its
// text), and whether a play is being recorded or replayed.
nlohmann::ordered_json DeveloperState(World& world) {
    nlohmann::ordered_json d;
    d["on"] = developer::SwitchedOn();
    // The panel, recorder and replayer may each be missing; a missing one is reported as false.
    DeveloperPanel* panel = world.FindSystem<DeveloperPanel>();
    d["open"] = panel && panel->open();
    nlohmann::ordered_json buttons = nlohmann::ordered_json::object();
    // The search goes over all text labels found in the world, so it is done only while the panel
    // is open.
    if (panel && panel->open())
        for (auto* label : world.FindObjectsOfType<TextLabel>()) {
            // Climbs to the topmost parent to tell the panel's labels from the game's own. The
            // label must also sit directly under a button, so headings and plain text are passed
            // over.
            GameObject* root = label->gameObject();
            while (root->parent()) root = root->parent();
            GameObject* button = label->gameObject()->parent();
            // The label's text is the key: a button whose text changes appears under a new key,
            // and of two with the same text the later one is kept.
            if (root->name == "DeveloperPanel" && button && button->GetComponent<Button>())
                buttons[label->text] = Centre(button);
        }
    d["buttons"] = buttons;
    PlayRecorder* recorder = world.FindSystem<PlayRecorder>();
    PlayReplayer* replayer = world.FindSystem<PlayReplayer>();
    d["recording"] = recorder && recorder->recording();
    d["replaying"] = replayer && replayer->playing();
    return d;
}
}  // namespace

std::string StateJson(World& world, int frame) {
    nlohmann::ordered_json state;
    state["frame"] = frame;
    state["scene"] = world.scenes().ActiveSceneName();
    // Null until a character controller exists, so a reader can tell that from a heroine standing
    // at the start.
    if (auto* heroine = LumetteCharacterControllerWidget::instance.get()) {
        state["heroine"] = {{"percent", heroine->pos_percentage},
                            {"lateral", heroine->calc_local_x},
                            {"moving", heroine->CanIMove()}};
    } else {
        state["heroine"] = nullptr;
    }
    const auto& input = world.System<InputSystem>();
    Vec2 at = input.mousePosition();
    // Each inner pair that starts with a string becomes a member, while a pair of numbers becomes
    // an array: a screen of 1080 by 1920 is written as "screen":[1080,1920].
    state["input"] = {{"screen", {input.screenWidth(), input.screenHeight()}},
                      {"touches", input.touchCount()},
                      {"held", input.mouseHeld()},
                      {"position", {at.x, at.y}}};
    state["coins"] = RunCoins::Count();
    state["coinLabel"] = CoinLabel(world);
    state["haptics"] = Haptics::pulseCount();
    // Null where the services have no local publisher, which differs from a publisher with no
    // video playing.
    if (LocalPublisher* videos = world.services().localPublisher())
        state["video"] = {{"playing", videos->videoPlaying()}, {"placement", videos->videoPlacement()}};
    else
        state["video"] = nullptr;
    state["store"] = StoreState();
    state["guide"] = GuideState();
    state["settings"] = SettingsState(world);
    // False both before the run starts and when there is no gameplay manager.
    state["runStarted"] = GamePlayManager::instance && GamePlayManager::instance->run_started();
    state["home"] = HomeState();
    state["finish"] = FinishState();
    state["developer"] = DeveloperState(world);
    // Without an indent argument dump writes everything on one line. It throws on text that is not
    // valid UTF-8, which matters for the label texts copied in above.
    return state.dump();
}

}  // namespace lumette
