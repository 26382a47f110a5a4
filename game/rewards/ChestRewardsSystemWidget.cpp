/*
 * Runs the room where keys from the save record are spent on chests. SetUp opens it and gives each
 * chest a callback to ChestWasClicked, which takes a key, draws a prize and starts OpeningRoutine
 * to reveal it and send it off as a coin flight. unpaid_prizes_ holds what is drawn but not yet
 * handed to a flight, so CloseSystem can pay the rest itself. A rewarded video adds keys, and
 * Refresh matches the buttons to the count. CloseSystem calls the function given to SetUp as its
 * last step.
 */
#include "game/rewards/ChestRewardsSystemWidget.h"

#include "engine/audio/AudioSystem.h"
#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/core/ChestKeysLabel.h"
#include "game/persistence/SaveDataManager.h"
#include "game/shared/ReachedLedger.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(ChestButtonWidget);
LUMETTE_REGISTER_COMPONENT(ChestRewardsSystemWidget);
LUMETTE_REGISTER_METHOD(ChestButtonWidget, ChestClicked);
LUMETTE_REGISTER_METHOD(ChestRewardsSystemWidget, MoreKeysButtonClicked);
LUMETTE_REGISTER_METHOD(ChestRewardsSystemWidget, NoThanksButtonClicked);
LUMETTE_REGISTER_METHOD(ChestRewardsSystemWidget, CloseButtonClicked);

Ref<ChestRewardsSystemWidget> ChestRewardsSystemWidget::instance;

namespace {
// Null when there is no save manager, so callers test it or show 0 instead.
SaveData* Record() {
    auto* saves = SaveDataManager::saveDataManager;
    return saves ? &saves->save_data : nullptr;
}
}  // namespace

void ChestButtonWidget::Awake() {
    if (my_button) Listen(my_button->onClick, [this] { ChestClicked(); });
}

void ChestButtonWidget::SetUp(int index, ChestClickedCallback clicked_callback) {
    index_id = index;
    clicked_callback_ = std::move(clicked_callback);
}

// Does nothing before SetUp. The button does not look at keys; the room decides whether the chest
// opens.
void ChestButtonWidget::ChestClicked() {
    if (clicked_callback_) clicked_callback_(*this);
}

void ChestButtonWidget::OpenChest() {
    if (my_button) my_button->interactable = false;
    if (my_animation) my_animation->SetTrigger("open");
}

void ChestButtonWidget::IndicatePrize(const std::string& words, const std::string& sprite) {
    if (chest_holder) chest_holder->SetActive(false);
    if (chest_open_effect) chest_open_effect->Play();
    if (main_image) {
        main_image->sprite = sprite;
        main_image->gameObject()->SetActive(true);
    }
    if (main_text) {
        main_text->SetText(words);
        main_text->gameObject()->SetActive(true);
    }
}

void ChestRewardsSystemWidget::Awake() {
    instance = this;
    if (room_panel) room_panel->SetActive(false);
    // Ties a button to a method of this room and skips buttons that are not wired.
    auto wire = [this](Button* b, void (ChestRewardsSystemWidget::*fn)()) {
        if (b) Listen(b->onClick, [this, fn] { (this->*fn)(); });
    };
    wire(get_more_keys_rv_button ? get_more_keys_rv_button->my_button.get() : nullptr,
         &ChestRewardsSystemWidget::MoreKeysButtonClicked);
    wire(no_thanks_button.get(), &ChestRewardsSystemWidget::NoThanksButtonClicked);
    wire(close_button.get(), &ChestRewardsSystemWidget::CloseButtonClicked);
}

void ChestRewardsSystemWidget::OnDestroy() {
    RewardableBaseClass::OnDestroy();
    // Cleared only if it still points here, so destroying an old room does not drop a newer one
    // that has taken its place.
    if (instance.get() == this) instance = nullptr;
}

void ChestRewardsSystemWidget::ShowRoom(bool show) {
    if (room_panel)
        room_panel->SetActive(show);
    else
        gameObject()->SetActive(show);
}

int ChestRewardsSystemWidget::KeysHeld() const {
    const SaveData* record = Record();
    return record ? record->chest_keys_count : 0;
}

void ChestRewardsSystemWidget::SetUp(std::function<void()> return_to_caller_callback) {
    return_to_caller_callback_ = std::move(return_to_caller_callback);
    gameObject()->SetActive(true);
    ShowRoom(true);
    open_ = true;
    ReachedLedger::Note("chest_room");
    for (size_t i = 0; i < chest_buttons.size(); ++i)
        if (auto* chest = chest_buttons[i].get())
            chest->SetUp(static_cast<int>(i), [this](ChestButtonWidget& c) { ChestWasClicked(c); });
    IndicateMoneyAdded(0);
    Refresh();
    // A room opened again while its base class is still set up only subscribes to ad availability.
    if (!isSetUp())
        RewardableBaseClass::SetUp();
    else
        ManualSubscribeToAdAvailability();
}

// With no keys left, the offer of more keys and the way out appear; with at least one, both are
// hidden so the player can go on opening chests.
void ChestRewardsSystemWidget::Refresh() {
    int keys = KeysHeld();
    if (keys <= 0) {
        if (get_more_keys_rv_button)
            get_more_keys_rv_button->SetUp(rewards::MoreKeysLabel(amount_of_keys_to_give),
                                           IsRewardedVideoAvailable());
        if (no_thanks_button) no_thanks_button->gameObject()->SetActive(true);
    } else {
        if (get_more_keys_rv_button) get_more_keys_rv_button->gameObject()->SetActive(false);
        if (no_thanks_button) no_thanks_button->gameObject()->SetActive(false);
    }
    if (chest_key_count_text) chest_key_count_text->SetText(ChestKeysLabel(keys));
}

void ChestRewardsSystemWidget::ChestWasClicked(ChestButtonWidget& chest) {
    SaveData* record = Record();
    // Refuses a closed room, an opened chest, a missing record or an empty key count; a refused
    // click still refreshes the display.
    if (open_ && !chest.opened() && record && record->chest_keys_count >= 1) {
        record->IncrementChestKeysCount(-1);
        // Drawn at the tap, so a key spent is never a prize lost, even if the room closes at once.
        int prize = money_values[static_cast<size_t>(
            Random::Global().Range(0, static_cast<int>(money_values.size())))];
        // Two chests drawn at 50 and 100 make 150 here. Once the first flight starts, 100 is left,
        // and closing then pays just that 100.
        unpaid_prizes_ += prize;
        chest.OpenChest();
        StartRoutine(OpeningRoutine(Ref<ChestButtonWidget>(&chest), prize));
    }
    Refresh();
}

Routine ChestRewardsSystemWidget::OpeningRoutine(Ref<ChestButtonWidget> chest, int prize) {
    co_await WaitSeconds(2.f / 3.f);
    if (chest) chest->IndicatePrize(fmt("${0}", prize), test_sprite);
    if (my_audio_source)
        my_audio_source->Play();
    else
        world().System<AudioSystem>().PlayOneShot("coin_sound", 0.3f);
    // One coin flight at a time: a second chest waits for the first flight to land.
    co_await WaitUntil([this] { return !flight_busy_; });
    flight_busy_ = true;
    // The flight takes over the prize from here. Left in the total, it would be paid again by
    // CloseSystem.
    unpaid_prizes_ -= prize;
    // The flight's callbacks may run after this widget is gone, so they hold a Ref and test it.
    Ref<ChestRewardsSystemWidget> self(this);
    RewardLinks::Get().CoinFlight(
        prize, rewards::kChestCoinsInFlight,
        [self](int amount) {
            if (self) self->IndicateMoneyAdded(amount);
        },
        [self] {
            if (self) self->flight_busy_ = false;
        });
}

// Ignores the amount and shows the record's total, so the text cannot drift from what is held.
void ChestRewardsSystemWidget::IndicateMoneyAdded(int) {
    if (money_count_text) money_count_text->SetText(fmt("{0}", Record() ? Record()->coin_count : 0));
}

void ChestRewardsSystemWidget::CloseSystem() {
    if (!open_) return;
    // Cleared first, so a second call returns at once and late clicks or ad responses are turned
    // away.
    open_ = false;
    Log::Info("CloseSystem()");
    // Chests still opening are paid here, once: their routines must not pay them again.
    StopAllRoutines();
    if (SaveData* record = Record(); record && unpaid_prizes_ > 0) record->IncrementCoinCount(unpaid_prizes_);
    unpaid_prizes_ = 0;
    // Saved after the payment above, so the coins just added are part of the save.
    if (auto* saves = SaveDataManager::saveDataManager) saves->saveGame();
    Log::Info("return_to_caller_callback()");
    // Moved out and cleared before the call, so a caller that opens the room again from inside it
    // can set a new callback without losing it.
    auto done = std::move(return_to_caller_callback_);
    return_to_caller_callback_ = nullptr;
    RewardableBaseClass::CloseSystem();
    // A flight cut short by the closing must not keep the chests of the next visit waiting.
    flight_busy_ = false;
    ShowRoom(false);
    if (done) done();
}

void ChestRewardsSystemWidget::VideoAdRewardedListener(const AdResponseData& response) {
    // Only a successful video in an open room earns keys.
    if (!open_ || response.adResponseType != AdResponseType::SUCCESS) return;
    if (SaveData* record = Record()) record->IncrementChestKeysCount(amount_of_keys_to_give);
    if (no_thanks_button) no_thanks_button->gameObject()->SetActive(false);
    Refresh();
    RewardLinks::Get().PopUp(fmt("+{0}<sprite=5>", amount_of_keys_to_give), indication_point.get(), 2);
}

// Changes only whether the button can be pressed; Refresh decides when to offer it.
void ChestRewardsSystemWidget::RefreshAdVisuals(bool ad_available) {
    if (get_more_keys_rv_button) get_more_keys_rv_button->EnableButton(ad_available);
}

}  // namespace lumette
