/*
 * Runs the screen after a won level: it records the win, pays the coins once, then steps through
 * the follow-up screens until the next scene loads. The collect buttons and the multiplier's
 * callback end in GrantCoinRewards, whose done callback makes the first call to DoNext. DoNext
 * asks LevelCompleteFlow which step comes next, stores it in track_state and opens its screen, and
 * that screen's answer calls DoNext again or leaves the level. Answers can arrive late, so
 * callbacks hold a Ref, and those that move the chain also check track_state. The flags set_up_,
 * choice_made_, reward_granted_ and leaving_ turn repeated reports and taps into no-ops.
 */
#include "game/outcome/LevelCompleteManager.h"

#include <algorithm>

#include "engine/content/Registry.h"
#include "engine/content/SceneManager.h"
#include "engine/core/EventList.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "game/boyfriend/BoyfriendCharacterStructureWidget.h"
#include "game/character/CharacterStructureWidget.h"
#include "game/core/GlobalSystemsManager.h"
#include "game/home/HomeRecords.h"
#include "game/hub/AssetsManager.h"
#include "game/keyitems/KeyItemWidget.h"
#include "game/levels/LevelManager.h"
#include "game/monetisation/AdsManager.h"
#include "game/offers/BonusLevelOfferUIWidget.h"
#include "game/outcome/LevelCompleteFlow.h"
#include "game/outcome/OutcomeLevel.h"
#include "game/outcome/OutcomeRules.h"
#include "game/persistence/SaveDataManager.h"
#include "game/requirements/BuildRequirementsUI.h"
#include "game/rewards/ChestRewardsSystemWidget.h"
#include "game/rewards/RewardLinks.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/scenario/JudgePodiumLevelCompleteScenario.h"
#include "game/scenario/ScenarioLinks.h"
#include "game/shared/ReachedLedger.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(LevelCompleteManager);
LUMETTE_REGISTER_METHOD(LevelCompleteManager, NormalRewardClicked);
LUMETTE_REGISTER_METHOD(LevelCompleteManager, BonusRewardClicked);
LUMETTE_REGISTER_METHOD(LevelCompleteManager, NoAdsAvailableNormalRewardClicked);
LUMETTE_REGISTER_METHOD(LevelCompleteManager, DoNext);
LUMETTE_REGISTER_METHOD(LevelCompleteManager, NextLevelClicked);
LUMETTE_REGISTER_METHOD(LevelCompleteManager, GoToLevelSelectClicked);

Ref<LevelCompleteManager> LevelCompleteManager::instance;

namespace {

// The next reward to reveal: never one she owns already, whether bought in the store or, for a home
// item, paid for at its spot in the home.
Asset<RewardItem_SO> NextUnownedReward(const RewardItemsDataSet_SO& rewards, const SaveData& save) {
    // The predicate speaks only for meta_item, whose ownership is looked up in the home records.
    // For other categories it answers false and leaves the matter to the store data passed beside
    // it.
    return rewards.GetAvailableReward(save.storeSaveData, [&save](const StoreItemMetaData_SO& item) {
        return item.itemCategoryID == ItemCategoryID::meta_item &&
               home_records::PieceOwned(save, item.itemID);
    });
}

// The home's identifiers (its own subsystem names them).
constexpr RoomID kRoom0 = static_cast<RoomID>(0);
// Requested after a dress_your_pet win; kRoom0 is requested by the house intro and by a claimed
// home item.
constexpr RoomID kRoom1 = static_cast<RoomID>(1);
constexpr MetaScenario kIntroHouse = static_cast<MetaScenario>(1);

// Takes a Ref to an object or to a component on one, and switches the whole object either way. An
// empty reference does nothing, so callers need not test what the scene left unset.
template <class T>
void Show(const Ref<T>& thing, bool on) {
    if (!thing) return;
    if constexpr (std::is_same_v<T, GameObject>)
        thing->SetActive(on);
    else
        thing->gameObject()->SetActive(on);
}

// Called when the screen opens and again when the reward is paid. The whole LevelUIState is sent,
// so the fields not set here go out with their defaults.
void HideOutcomeDistractions() {
    LevelUIState ui_state;
    ui_state.retry_shown = false;
    ui_state.retry_top_shown = false;
    ScenarioLinks::Get().LevelUI(ui_state);
    if (auto* ui = BuildRequirementsUI::instance.get()) {
        ui->theme_panel_shown = false;
        ui->ForceHide(true);
    }
}

// A missing ads manager counts as no video, which sends the screen down the plain collect path.
bool VideoAvailable() {
    auto* ads = AdsManager::instance.get();
    return ads && ads->IsRewardedVideoAvailable();
}
}  // namespace

void LevelCompleteManager::Awake() {
    instance = this;
    if (coinParticleSystem) {
        // The chest room pays through this screen's coin flight.
        Ref<CoinParticleSystem> flight = coinParticleSystem;
        // The hook lives in RewardLinks and can be called after this screen is gone, so it
        // captures the coin flight itself and not the manager.
        RewardLinks::Get().coinFlight = [flight](int amount, int coins, std::function<void(int)> per_coin,
                                                 std::function<void()> done) {
            // With the flight gone the amount is added and saved in one go. No per-coin calls are
            // made then, but done still runs, so the caller waiting on it can continue.
            if (!flight) {
                if (SaveData* save = outcome::Save()) save->IncrementCoinCount(amount);
                outcome::SaveNow();
                if (done) done();
                return;
            }
            flight->SetUp(
                amount, coins,
                [per_coin](float share) {
                    // The flight reports float shares while the hook takes whole numbers: a share
                    // of 12.5 is passed on as 12.
                    if (per_coin) per_coin(static_cast<int>(share));
                },
                done, nullptr, nullptr, true);
        };
    }
}

void LevelCompleteManager::SetUp(float percentage) {
    // The scenario may report more than once (a second finish, a re-scored contest): one win per level.
    if (set_up_) return;
    // Set before the publisher is called, not in its callback, so a second report that arrives in
    // between is dropped too.
    set_up_ = true;
    Ref<LevelCompleteManager> self(this);
    // The screen opens only when the publisher calls back.
    world().services().publisher().LevelCompleted(outcome::CurrentLevel().level_number, "",
                                                  [self, percentage] {
                                                      if (self) self->ActuallySetUp(percentage);
                                                  });
}

void LevelCompleteManager::ShowStars() {
    // With stars_ at 2 and three images, 0 and 1 are lit and 2 is not. An empty entry is skipped
    // but keeps its index, so the others do not shift.
    for (size_t i = 0; i < star_images.size(); ++i) {
        Image* star = star_images[i].get();
        if (!star) continue;
        star->color = static_cast<int>(i) < stars_ ? lit_star_color : unlit_star_color;
    }
}

// The order matters here: the mode must be known before PaidBase is asked, and the win must be
// recorded before the conversation is chosen and the reward offered.
void LevelCompleteManager::ActuallySetUp(float percentage) {
    // Repeated here so that a direct call also blocks a later SetUp.
    set_up_ = true;
    HideOutcomeDistractions();
    // Everything that collects or leads onward starts hidden. The video check at the end decides
    // what comes up, and the next-level button waits for its own step in DoNext.
    Show(dynamicCoinMultiplierWidget, false);
    Show(BONUS_dynamicCoinMultiplierWidget, false);
    Show(normal_reward_button, false);
    Show(bonus_collect_reward_button, false);
    Show(next_level_button, false);
    Show(NOAdsAvailableNormalCollectButton, false);
    Log::Info(fmt("SetUp{0}", percentage));
    Log::Info(fmt("LevelCompleteManager SetUp {0}", percentage));

    OutcomeLevelFacts level = outcome::CurrentLevel();
    Show(my_canvas, true);
    Show(my_main_transform, true);
    if (level.multiplayer) Show(you_win_animator, true);

    calculated_reward = static_cast<float>(ScaledReward(percentage, normal_reward));
    stars_ = LevelStars(percentage);
    ShowStars();
    // A money_roll key item level is the bonus mode. PaidBase, the choice of multiplier widget and
    // the choice of plain button all follow this flag.
    bonus_mode_ = level.gameMode == GameMode::key_item && level.key_item_override == KeyItemID::money_roll;
    if (bonus_mode_) {
        Show(bonus_text, true);
        // Replaces the amount worked out above: a bonus level scales 1000 by the match, whatever
        // normal_reward is set to.
        calculated_reward = static_cast<float>(ScaledReward(percentage, 1000));
    }
    // In both modes the panel names what collecting pays.
    if (normal_reward_text) normal_reward_text->SetText(fmt("${0}", static_cast<int>(PaidBase())));

    SaveData* save = outcome::Save();
    if (save) {
        if (level.gameMode == GameMode::dress_your_pet) {
            save->request_open_idle_arcade_room_on_start = true;
            save->requested_room_id = kRoom1;
        }
        // The level counts as won before any reward is paid: quitting now keeps it.
        played_fake_level_index_ = save->fake_current_level_index;
        // The two counters serve different ends. current_level_index names the scene that
        // GoToNextLevel loads, while fake_current_level_index is a running count that goes up by
        // one here and once more if a bonus level is declined. The count from before the rise is
        // kept in played_fake_level_index_.
        save->current_level_index =
            NextLevelSceneIndex(level.level_ID, GlobalSystemsManager::max_level_index);
        save->fake_current_level_index = math::SaturatingAdd(save->fake_current_level_index, 1);
        save->star_count = math::SaturatingAdd(save->star_count, stars_);
        outcome::SaveNow();
    }
    const LevelIndexDataSet_SO* set = outcome::ActiveDataSet();
    // Must follow the block above, because the first-pass test reads played_fake_level_index_,
    // which is set there.
    if (set && set->gift_conversations_allowed) PreProcessConversationScenario();

    Ref<LevelCompleteManager> self(this);
    if (VideoAvailable()) {
        // Only the widget of the current mode is set up; the other stays hidden from the start of
        // this method.
        auto& widget = bonus_mode_ ? BONUS_dynamicCoinMultiplierWidget : dynamicCoinMultiplierWidget;
        if (widget)
            widget->SetUp(PaidBase(), [self](float multiplier, float base_amount) {
                // The widget reports the multiplier first and the base second; GrantCoinRewards
                // takes them the other way round.
                if (self) self->GrantCoinRewards(base_amount, multiplier);
            });
        // While the dial is on offer the plain button is held back, and ShowAfterSeconds brings it
        // up a second later.
        Show(normal_reward_button, false);
        if (normal_reward_button)
            StartRoutine(ShowAfterSeconds(Ref<GameObject>(normal_reward_button->gameObject())));
        return;
    }
    Show(dynamicCoinMultiplierWidget, false);
    Show(BONUS_dynamicCoinMultiplierWidget, false);
    // Without a video the plain buttons wait for the publisher's callback. The reward may have
    // been paid by then, so reward_granted_ is tested again before a button is shown.
    world().services().publisher().RewardedVideoChancePassed([self] {
        if (!self || self->reward_granted_) return;
        std::string label = fmt("${0}", static_cast<int>(self->PaidBase()));
        if (self->bonus_mode_) {
            Show(self->bonus_collect_reward_button, true);
            if (self->bonus_collect_reward_button_text)
                self->bonus_collect_reward_button_text->SetText(label);
        } else {
            Show(self->NOAdsAvailableNormalCollectButton, true);
            if (self->NOAdsAvailableNormalCollectButton_text)
                self->NOAdsAvailableNormalCollectButton_text->SetText(label);
        }
    });
}

Routine LevelCompleteManager::ShowAfterSeconds(Ref<GameObject> thing) {
    co_await WaitSeconds(1);
    // A second has passed, so the player may already have collected or started a payment. Showing
    // the button then would put it back on a screen that has moved on.
    if (thing && !reward_granted_ && !choice_made_) thing->SetActive(true);
}

float LevelCompleteManager::PaidBase() const {
    // A normal level pays its flat reward, a bonus level the amount scaled by the match; the labels
    // name the amount that is paid.
    return bonus_mode_ ? calculated_reward : normal_reward;
}

// Shared by the two plain buttons that have not yet reported the passed-up video. The amount is
// fixed at the tap and carried through the callback.
void LevelCompleteManager::PayPlain(float base_reward) {
    if (choice_made_ || reward_granted_) return;
    // reward_granted_ is set only when the coins are paid, which waits for the publisher. This
    // flag covers the time between, so a second tap does not report again and the delayed button
    // stays hidden.
    choice_made_ = true;
    Show(normal_reward_button, false);
    Show(bonus_collect_reward_button, false);
    Show(NOAdsAvailableNormalCollectButton, false);
    Ref<LevelCompleteManager> self(this);
    // A multiplier of 1 pays the base as it is.
    world().services().publisher().RewardedVideoChancePassed([self, base_reward] {
        if (self) self->GrantCoinRewards(base_reward, 1);
    });
}

void LevelCompleteManager::NormalRewardClicked() {
    PayPlain(PaidBase());
}

// Same path as the normal button, since PaidBase already tells the two modes apart.
void LevelCompleteManager::BonusRewardClicked() {
    PayPlain(PaidBase());
}

// Pays at once, without going through PayPlain: RewardedVideoChancePassed was already called
// before this button was shown, and a second report would count the same chance twice.
void LevelCompleteManager::NoAdsAvailableNormalRewardClicked() {
    if (choice_made_ || reward_granted_) return;
    choice_made_ = true;
    GrantCoinRewards(PaidBase(), 1);
}

void LevelCompleteManager::GrantCoinRewards(float base_reward, float multiplier) {
    // The collect button, the multiplier's video and a second tap all end here: pay once.
    if (reward_granted_) return;
    // Set before any widget is closed or any coin flies, so a call that comes back in from one of
    // those stops at the guard above.
    reward_granted_ = true;
    choice_made_ = true;
    // Kept in a member because the next_button step shows the same figure again at the end of the
    // chain.
    coins_paid_ = ScaledReward(multiplier, base_reward);
    RewardLinks::Get().PopUp(fmt("+{0}", coins_paid_), gameObject(), 2);
    HideOutcomeDistractions();
    // Only a widget that is on screen is closed; the one for the other mode was never shown.
    for (auto* w : {dynamicCoinMultiplierWidget.get(), BONUS_dynamicCoinMultiplierWidget.get()})
        if (w && w->gameObject()->activeSelf()) w->CloseSystem();
    Show(normal_reward_button, false);
    Show(bonus_collect_reward_button, false);
    Show(NOAdsAvailableNormalCollectButton, false);
    Log::Info(fmt("Level reward paid {0}", coins_paid_));
    // The number of coins in the air follows the multiplier, not the sum. The sum itself is passed
    // separately as coins_paid_.
    int coins = FlyingCoinsForMultiplier(multiplier);
    Ref<LevelCompleteManager> self(this);
    // A negative track_state means the chain has not started. If it has, a late or repeated done
    // must not push it a step further.
    auto done = [self] {
        if (self && self->track_state < 0) self->DoNext();
    };
    if (auto* flight = coinParticleSystem.get()) {
        flight->SetUp(
            coins_paid_, coins,
            [self](float amount) {
                if (self) self->IndicateMoneyAdded(amount);
            },
            done, nullptr, nullptr, true);
    } else {
        // Without a flight the coins are added and saved here, and done is called directly so that
        // the chain still starts.
        if (SaveData* save = outcome::Save()) save->IncrementCoinCount(coins_paid_);
        outcome::SaveNow();
        done();
    }
    Show(coin_rewards_panel, false);
}

void LevelCompleteManager::DoNext() {
    // Once NextLevelClicked has run, a late answer must not open another screen over the exit.
    if (leaving_) return;
    OutcomeLevelFacts level = outcome::CurrentLevel();
    const LevelIndexDataSet_SO* set = outcome::ActiveDataSet();
    SaveData* save = outcome::Save();
    // No save counts as no keys, which keeps the chest room closed.
    const int keys = save ? save->chest_keys_count : 0;
    auto* room = ChestRewardsSystemWidget::instance.get();
    LevelCompleteFlowFacts facts;
    // With no active data set the bar is allowed, but the level must still be in quillomar mode.
    facts.relationship_allowed =
        (!set || set->relationship_progress_allowed) && level.gameMode == GameMode::quillomar;
    facts.conversation_required = REQUIRED_CONVO_SCENARIO != ConvoScenario::none;
    facts.chest_room_ready = room && keys >= 3;
    // track_state is the step just finished. It is negative before the first call, which therefore
    // leads to rewards.
    const auto next = LevelCompleteFlow::Next(static_cast<LevelCompleteStep>(track_state), facts);
    // The steps passed without a screen are logged too, so the log reads as the chain went.
    for (int passed = track_state + 1; passed <= static_cast<int>(next); ++passed) {
        // Going from 0 straight to 3 logs 1, 2 and 3, and the key count along with 3.
        Log::Info(fmt("DoNext() => {0}", passed));
        if (passed == static_cast<int>(LevelCompleteStep::chest_room))
            Log::Info(fmt("chest_keys_count : {0}", keys));
    }
    // Stored before the screen opens, because the callbacks below compare their own step with it
    // and some screens may answer at once.
    track_state = static_cast<int>(next);
    Ref<LevelCompleteManager> self(this);
    const int step = track_state;
    switch (next) {
        case LevelCompleteStep::rewards:
            // The follow-up screens draw below this one: it stays away until the next-level button.
            Show(main_canvas, false);
            Show(my_canvas, false);
            CheckRewards();
            return;
        case LevelCompleteStep::relationship:
            // Brings back main_canvas, which the rewards step hid, while my_canvas stays away
            // until a later step shows it.
            Show(main_canvas, true);
            StartRoutine(RelationshipProgressRountine(0));
            return;
        case LevelCompleteStep::conversation:
            Show(main_canvas, true);
            StartRoutine(ConversationRoutine());
            return;
        // room needs no test here: this step is chosen only when chest_room_ready is true, and
        // that requires a room.
        case LevelCompleteStep::chest_room:
            Show(main_canvas, false);
            Show(my_canvas, false);
            // A screen's answer moves the chain on once, and only from the step that opened it.
            room->SetUp([self, step] {
                if (self && self->track_state == step) self->ChestSystemClosed();
            });
            return;
        case LevelCompleteStep::next_button:
            Show(main_canvas, true);
            Show(my_canvas, true);
            Show(dynamicCoinMultiplierWidget, false);
            Show(BONUS_dynamicCoinMultiplierWidget, false);
            Show(normal_reward_button, false);
            // The panel's last look says what the level paid, where the dial stood, above the way on.
            if (normal_reward_text) normal_reward_text->SetText(fmt("${0}", coins_paid_));
            // The panel names a paid amount, so it appears only if something was paid.
            Show(coin_rewards_panel, reward_granted_);
            Show(next_level_button, true);
            return;
        case LevelCompleteStep::leave:
            NextLevelClicked();
            return;
    }
}

// Adds this level's share to the reward under way, saves it, then shows the reveal. Each way out
// calls DoNext, directly or through resume, so the chain does not stall when the save, the data
// set, the reward or the reveal screen is missing.
void LevelCompleteManager::CheckRewards() {
    Ref<LevelCompleteManager> self(this);
    int step = track_state;
    // Moves on only while the chain is still at the step that opened the reveal, so a second
    // answer is ignored.
    auto resume = [self, step] {
        if (self && self->track_state == step) self->DoNext();
    };
    SaveData* save = outcome::Save();
    auto* reveal = objectRevealProgressionUIWidget.get();
    // The scene may leave the reveal widget unset; one found in the world serves as well.
    if (!reveal) reveal = world().FindObjectOfType<ObjectRevealProgressionUIWidget>(true);
    if (!save || !rewards_dataset) return DoNext();
    StoreSaveData& store = save->storeSaveData;
    bool had_active = store.active_reward_id != ItemID::none;
    active_reward_meta = NextUnownedReward(*rewards_dataset, *save);
    if (!had_active && !active_reward_meta) store.SetActiveReward(nullptr);
    if (!active_reward_meta) return DoNext();
    // The reward under way became hers another way (bought in the store, paid for in the home): the next
    // one takes its place, and the levels already won toward it still count.
    if (had_active && store.active_reward_id != active_reward_meta->itemID()) {
        // Read before SetActiveReward and written back after it, so 0.6 earned toward the old item
        // becomes the starting progress of the new one whatever that call does to the field.
        const float earned = store.active_reward_progress;
        store.SetActiveReward(active_reward_meta->storeItemMetaData_SO.get());
        store.active_reward_progress = earned;
    }
    // With 0.5 stored and an increment of 0.25 the new progress is 0.75. At 1 or more the item
    // counts as fully revealed.
    float progress = store.active_reward_progress + active_reward_meta->unlock_percentage_increment_per_level;
    UpdateRewardsSystemProgress(progress);
    if (!reveal) return DoNext();  // the progress still counts without the screen
    // active_reward_meta still names the item this level counted toward, even if the call above
    // has already made the next one active, so the reveal shows the right item.
    reveal->SetUp(
        active_reward_meta, progress,
        [self](const Asset<RewardItem_SO>& reward, RevealStatus status, float p) {
            if (self) self->RevealCallback(reward, status, p);
        },
        resume);
}

void LevelCompleteManager::UpdateRewardsSystemProgress(float new_progress) {
    SaveData* save = outcome::Save();
    if (!save) return;
    // Written before the hand-over, which may switch the active reward. Written afterwards, the
    // old item's progress would land on the new one.
    save->storeSaveData.active_reward_progress = new_progress;
    // A fully revealed item that costs a video stays the active reward until the player claims or
    // declines it: leaving the screen any other way must not lose it.
    if (new_progress >= 1 && active_reward_meta &&
        active_reward_meta->rewardType != RewardType::rewarded_video_claim)
        HandOverReward(*active_reward_meta);
    // Saved at every step, so progress made on this screen survives the player leaving the game here.
    outcome::SaveNow();
}

// Closes a reward and makes the next one active. It writes to the save data without saving, so
// callers follow it with outcome::SaveNow.
void LevelCompleteManager::HandOverReward(const RewardItem_SO& reward) {
    SaveData* save = outcome::Save();
    if (!save) return;
    StoreSaveData& store = save->storeSaveData;
    if (const StoreItemMetaData_SO* item = reward.storeItemMetaData_SO.get()) {
        // An existing record means an earlier call did the work. Stopping here keeps a claim after
        // a completed reveal from moving the active reward on twice.
        if (store.GetRewardSaveData(item->itemID)) return;  // already handed over
        store.AddHandledreward(*item);
        // Only a free reward is bought here. One that costs a video is bought when it is claimed,
        // and a declined one is recorded as handled without being bought.
        if (reward.rewardType == RewardType::free) store.PurchaseItem(*item, true);
    }
    // Chosen after the item above is recorded, so the search works on the updated store data.
    Asset<RewardItem_SO> next =
        rewards_dataset ? NextUnownedReward(*rewards_dataset, *save) : Asset<RewardItem_SO>();
    if (next)
        store.SetActiveReward(next->storeItemMetaData_SO.get());
    else
        store.active_reward_category_id = ItemCategoryID::none;
}

void LevelCompleteManager::RevealCallback(const Asset<RewardItem_SO>& reward, RevealStatus revealStatus,
                                          float progress) {
    if (revealStatus == RevealStatus::reward_progress_increased) return UpdateRewardsSystemProgress(progress);
    if (!reward) return;
    SaveData* save = outcome::Save();
    if (revealStatus == RevealStatus::reward_declined) {
        // Declining gives up a fully revealed item and moves on to the next. Below 1 nothing
        // changes, and the item stays active with its progress.
        if (save && progress >= 1) {
            HandOverReward(*reward);
            outcome::SaveNow();
        }
        return;
    }
    if (revealStatus != RevealStatus::reward_claimed) return;
    const StoreItemMetaData_SO* item = reward->storeItemMetaData_SO.get();
    if (!item || !save) return;
    // A free reward was bought when its reveal completed; claiming it then only puts it on.
    bool bought =
        reward->rewardType == RewardType::free && save->storeSaveData.GetRewardSaveData(item->itemID);
    if (!bought) save->storeSaveData.PurchaseItem(*item, true);
    HandOverReward(*reward);
    outcome::SaveNow();
    // The item is already owned and saved at this point; what follows only makes it visible, on
    // the characters present or in the home.
    switch (item->itemCategoryID) {
        case ItemCategoryID::dance:
            if (auto* runner = LumetteCharacterControllerWidget::instance.get())
                if (auto* c = runner->characterStructureWidget.get())
                    c->SetDance(GetDanceAnimInt(static_cast<int>(item->itemID)));
            break;
        case ItemCategoryID::him:
            BoyfriendCharacterStructureWidget::REFRESH_BOYFRIEND.Invoke();
            break;
        case ItemCategoryID::meta_item: {
            // The home shows the piece of the same name the next time it opens; carried by the next save.
            home_records::RequestUnlock(*save, item->itemID);
            // Until the house intro has been made the unlock is only requested, and the next start
            // does not open the home for it.
            if (save->house_intro_made) {
                save->request_open_idle_arcade_room_on_start = true;
                save->requested_room_id = kRoom0;
            }
            break;
        }
        default:
            break;
    }
}

// Runs once per relationship step with an increment of 0, and again with 0.3 when the player takes
// the video answer in the conversation that follows a new level.
Routine LevelCompleteManager::RelationshipProgressRountine(float manual_progress_increment) {
    int step = track_state;
    SaveData* save = outcome::Save();
    int level = save ? save->personal_progress_overall_level : 0;
    float progress = save ? save->personal_progress_exp_progress : 0;
    float next =
        RelationshipProgressAfterLevel(progress, manual_progress_increment, outcome::CurrentLevel().level_ID);
    if (auto* bar = RelationshipBar()) {
        bar->gameObject()->SetActive(true);
        bar->SetUp(level, progress, next);
    }
    // Reaching 1 raises the level and starts again from 0. What goes over is dropped: 1.2 gives
    // the next level with 0, not 0.2. The bar was given the full value above.
    bool new_level = next >= 1;
    if (new_level) {
        level = math::SaturatingAdd(level, 1);
        progress = 0;
    } else {
        progress = next;
    }
    // Kept for ReactToRelationshipProgress, which picks the words that belong to the level just
    // reached.
    relationship_level_ = level;
    // Saved before the wait, so leaving during the bar keeps the progress.
    if (save) {
        save->personal_progress_overall_level = level;
        save->personal_progress_exp_progress = progress;
        outcome::SaveNow();
    }
    // A new level holds the bar for 3.5 seconds, plain progress for 1.5.
    co_await WaitSeconds(new_level ? 3.5f : 1.5f);
    // The chain may have moved on during the wait. Going on would close or open screens for a step
    // that is over.
    if (track_state != step) co_return;
    if (new_level)
        ReactToRelationshipProgress();
    else
        RelationshipProgressCheckComplete();
}

// Looked up at each use through the assets hub; null when the hub or its bar is missing, which
// callers test for.
SkillLevelProgressWidget* LevelCompleteManager::RelationshipBar() const {
    auto* hub = AssetsManager::MyAssets.get();
    return hub ? hub->skillLevelProgressWidget.get() : nullptr;
}

void LevelCompleteManager::CloseRelationshipBar() {
    auto* bar = RelationshipBar();
    if (!bar) return;
    if (bar->my_animator) bar->my_animator->SetTrigger("close");
    bar->gameObject()->SetActive(false);
}

void LevelCompleteManager::ReactToRelationshipProgress() {
    auto* hub = AssetsManager::MyAssets.get();
    ConversationWidget* conversation = hub ? hub->main_conversationWidget.get() : nullptr;
    // With no conversation screen nobody could answer, so the step ends as it does without a new
    // level.
    if (relationship_level_ < 0 || !conversation) return RelationshipProgressCheckComplete();
    CloseRelationshipBar();
    auto* scenario = LevelCompleteScenario::instance.get();
    BoyfriendCharacterStructureWidget* boyfriend =
        scenario ? scenario->boyfriendCharacterStructureWidget.get() : nullptr;
    if (boyfriend) {
        boyfriend->StopAllReactions();
        boyfriend->SetAnimation(BoyfriendCharacterStructureWidget::kCoupleReaction);
        boyfriend->transform().SetRotation(math::Euler(Vec3(0, 272.56f, 0)));
    }
    // The heroine reacts even when he is missing. Only the move beside him needs his position, so
    // it is left out then.
    if (auto* runner = LumetteCharacterControllerWidget::instance.get())
        if (auto* heroine = runner->characterStructureWidget.get()) {
            heroine->SetAnimation(Animator::StringToHash("couple_reaction"));
            heroine->transform().SetRotation(math::Euler(Vec3(0, 59.384f, 0)));
            if (boyfriend)
                runner->transform().SetPosition(boyfriend->transform().position() +
                                                Vec3(-0.238f, 0, 0.08800125f));
        }
    // Without a bar the words come from an empty record. The conditional yields a temporary, which
    // the const reference keeps alive to the end of the method.
    const SkillLevelData& words =
        RelationshipBar() ? RelationshipBar()->GetSkillLevelData(relationship_level_) : SkillLevelData{};
    Ref<LevelCompleteManager> self(this);
    int step = track_state;
    // hub is not null here, since conversation was reached through it. The two callbacks are the
    // plain answer, which moves the chain on, and the video answer, which runs the bar again.
    conversation->SetUp(
        words.reaction_words, hub->BOY_CONVO_SPRITE, LOVE_BUTTON_TEXT, words.response_to_reaction_words,
        [self, step] {
            if (self && self->track_state == step) self->RelationshipConvoComplete();
        },
        [self, step] {
            if (self && self->track_state == step) self->RelationshipConvoRVSelected();
        });
}

void LevelCompleteManager::RelationshipConvoRVSelected() {
    ScenarioLinks::Get().CloseConversation();
    if (auto* bar = RelationshipBar()) {
        bar->gameObject()->SetActive(true);
        if (bar->my_animator) bar->my_animator->SetTrigger("show");
    }
    // track_state is unchanged, so the new run belongs to the same step. It starts from the
    // progress the first run saved, and if it reaches another level the conversation opens again.
    StartRoutine(RelationshipProgressRountine(0.3f));
}

void LevelCompleteManager::RelationshipConvoComplete() {
    ScenarioLinks::Get().CloseConversation();
    DoNext();
}

void LevelCompleteManager::RelationshipProgressCheckComplete() {
    CloseRelationshipBar();
    DoNext();
}

// Decides at most one level-end conversation, and DoNext later reads the result as
// conversation_required. The order of the tests is the priority: a level that qualifies for the
// house intro and also carries a gift gets the intro.
void LevelCompleteManager::PreProcessConversationScenario() {
    REQUIRED_CONVO_SCENARIO = ConvoScenario::none;
    OutcomeLevelFacts level = outcome::CurrentLevel();
    const LevelIndexDataSet_SO* set = outcome::ActiveDataSet();
    SaveData* save = outcome::Save();
    auto* levels = LevelManager::instance.get();
    int intro_level = set && set->do_photo_capture_and_gifting_scenario ? 3 : 2;
    // The first pass is judged by the level just played: the advanced counter would shut out the
    // catalogue's last level.
    bool first_pass = save && levels && played_fake_level_index_ >= 0 &&
                      played_fake_level_index_ < levels->catalogueLength();
    // In a catalogue of 50 the level at index 49 still passes as a first pass, although the saved
    // counter already reads 50. Once house_intro_made is set, the level falls through to the other
    // cases.
    if (save && level.level_ID == intro_level && first_pass && !save->house_intro_made) {
        // Written and saved now, before the conversation is shown, so a player who quits during
        // his words still finds the home open.
        save->idle_arcade_accessible = true;
        save->request_open_idle_arcade_room_on_start = true;
        save->requested_room_id = kRoom0;
        save->requested_meta_scenarios.push_back(kIntroHouse);
        outcome::SaveNow();
        REQUIRED_CONVO_SCENARIO = ConvoScenario::intro_house;
    } else if (level.grant_key_item_as_gift != KeyItemID::none) {
        REQUIRED_CONVO_SCENARIO = ConvoScenario::grant_key_item_gift;
    } else if (level.gameMode == GameMode::key_item && WAS_PET_UNLOCKED_THIS_LEVEL) {
        REQUIRED_CONVO_SCENARIO = ConvoScenario::comment_on_new_pet;
    } else if (level.gameMode == GameMode::dress_your_pet) {
        REQUIRED_CONVO_SCENARIO = ConvoScenario::comment_on_dressed_up_pet;
    }
    Log::Info("REQUIRED_CONVO_SCENARIO => " + EnumName(REQUIRED_CONVO_SCENARIO));
}

Routine LevelCompleteManager::ConversationRoutine() {
    int step = track_state;
    Log::Info("ConversationRoutine called => REQUIRED_CONVO_SCENARIO => " +
              EnumName(REQUIRED_CONVO_SCENARIO));
    co_await WaitSeconds(0.35f);
    // The characters are posed and the conversation opened only if the chain is still at this step
    // after the short wait.
    if (track_state != step) co_return;
    std::string words, answer;
    switch (REQUIRED_CONVO_SCENARIO) {
        case ConvoScenario::intro_house:
            words = "Hey! I've been worried about you. Let me help you find a safe place to stay.";
            answer = "Thank you!";
            break;
        case ConvoScenario::grant_key_item_gift:
            words = "I have a Gift for you!";
            answer = "Thanks!";
            break;
        case ConvoScenario::comment_on_dressed_up_pet:
            words = "You did a perfect dress up job!";
            answer = "Thank you!";
            break;
        case ConvoScenario::comment_on_new_pet:
            words = "A cute new member of our family!";
            answer = LOVE_BUTTON_TEXT;
            break;
        case ConvoScenario::none:
            break;
    }
    // The characters are placed before the conversation opens over them.
    StageConversation();
    ReachedLedger::Note("level_end_conversation_" + EnumName(REQUIRED_CONVO_SCENARIO));
    Ref<LevelCompleteManager> self(this);
    ConversationRequest request;
    request.words = words;
    auto* hub = AssetsManager::MyAssets.get();
    request.portrait = hub ? hub->BOY_CONVO_SPRITE : std::string();
    request.answer = answer;
    request.answered = [self, step] {
        // Only the first answer given at this step counts; it leaves the level and does not return
        // to DoNext.
        if (self && self->track_state == step) self->ConversationComplete();
    };
    ScenarioLinks::Get().OpenConversation(request);
}

// Poses the pair for the intro and the gift; the two pet comments leave them as they stand. The
// characters may be missing, so each is tested before use.
void LevelCompleteManager::StageConversation() {
    auto* scenario = LevelCompleteScenario::instance.get();
    BoyfriendCharacterStructureWidget* boyfriend =
        scenario ? scenario->boyfriendCharacterStructureWidget.get() : nullptr;
    auto* runner = LumetteCharacterControllerWidget::instance.get();
    CharacterStructureWidget* heroine = runner ? runner->characterStructureWidget.get() : nullptr;
    // Plays the animation by the hash of its name and turns her to 120 degrees about the vertical
    // axis. It does nothing without a heroine.
    auto turnHeroine = [heroine](const char* animation) {
        if (!heroine) return;
        heroine->SetAnimation(Animator::StringToHash(animation));
        heroine->transform().SetRotation(math::Euler(Vec3(0, 120, 0)));
    };
    switch (REQUIRED_CONVO_SCENARIO) {
        case ConvoScenario::intro_house:
            if (boyfriend) {
                boyfriend->StopAllReactions();
                boyfriend->SetAnimation(BoyfriendCharacterStructureWidget::kIdle);
            }
            turnHeroine("idle");
            break;
        case ConvoScenario::grant_key_item_gift: {
            // The framing does not need him, so it comes before the test below. Without him the
            // gift has no carrier, and the rest of the staging is skipped.
            if (scenario) scenario->FrameGiftGiving();
            if (!boyfriend) break;
            boyfriend->StopAllReactions();
            KeyItemID gift = outcome::CurrentLevel().grant_key_item_as_gift;
            // Without a carry point the gift hangs on his own transform.
            Transform* carry =
                boyfriend->carry_point ? boyfriend->carry_point.get() : &boyfriend->transform();
            if (!CarryGift(gift, *carry, heroine))
                // The carried object is the key item's own model; a level without one shows him empty-handed.
                Log::Info("Gift conversation: no gift object for " + EnumName(gift));
            boyfriend->SetAnimation(BoyfriendCharacterStructureWidget::kCarry);
            turnHeroine("thankful");
            // She is placed relative to wherever he stands: with him at x = 1 the runner goes to x
            // = 0.29543, at the same height and depth.
            if (runner)
                runner->transform().SetPosition(boyfriend->transform().position() + Vec3(-0.70457f, 0, 0));
            break;
        }
        default:
            break;
    }
}

// Hangs a copy of the gift's model on the carry transform and returns false if there is none to
// copy. The originals stay where they are.
bool LevelCompleteManager::CarryGift(KeyItemID gift, Transform& carry, CharacterStructureWidget* heroine) {
    GameObject* copy = nullptr;
    float turn = 0;
    // The snowflake has a model of its own. If that is not set, it is looked for among her key
    // items like the others.
    if (gift == KeyItemID::snowflake && snowball_gift) {
        copy = world().Instantiate(snowball_gift.get(), carry.gameObject());
    } else if (auto* item =
                   heroine ? dynamic_cast<KeyItemWidget*>(heroine->GetKeyItemReference(gift)) : nullptr;
               item && item->visual_holder) {
        // A copy of her own item, only its look: it must not grow, flash or take her ears.
        copy = world().Instantiate(item->gameObject(), carry.gameObject());
        if (copy)
            if (auto* widget = copy->GetComponent<KeyItemWidget>()) {
                // Disabling the widget stops its behaviour on the copy. The visual holder is then
                // moved to zero, so an offset it had on her does not push the gift away from his
                // hands.
                widget->SetEnabled(false);
                if (Transform* look = widget->visual_holder.get()) look->localPosition = Vec3(0);
            }
        // Only a copied key item is turned; the snowball keeps a turn of 0.
        turn = -96.474f;
    }
    if (!copy) return false;
    // Position, rotation and scale are all set afresh, so the placement of the original has no
    // effect on how the gift is carried.
    copy->transform().localPosition = Vec3(0, 0, 0);
    copy->transform().localRotation = math::Euler(Vec3(0, 0, turn));
    copy->transform().localScale = Vec3(1, 1, 1);
    // Her item may be switched off when it is copied, so the copy is switched on explicitly.
    copy->SetActive(true);
    ReachedLedger::Note("gift_carried_" + EnumName(gift));
    return true;
}

void LevelCompleteManager::ConversationComplete() {
    ScenarioLinks::Get().CloseConversation();
    // After a level-end conversation the chest room and the next button are skipped.
    NextLevelClicked();
}

void LevelCompleteManager::ChestSystemClosed() {
    // Opening the chest room hid this canvas; it has to be back before the chain goes on to the
    // next button.
    Show(my_canvas, true);
    DoNext();
}

// Reached from the next-level button, from the leave step and from the end of a level-end
// conversation. A bonus level ahead is offered first; otherwise the level is left at once.
void LevelCompleteManager::NextLevelClicked() {
    if (leaving_) return;
    // Set before the offer opens, so a second tap does not open it twice and DoNext stays closed
    // from here on.
    leaving_ = true;
    Show(next_level_button, false);
    // The entry after the level manager's own index is looked up, not the saved counter, which has
    // already moved on. No manager or no entry means leaving without an offer.
    auto* levels = LevelManager::instance.get();
    const LevelIndexData* next =
        levels ? levels->GetLevelIndexData(math::SaturatingAdd(levels->MY_FAKE_LEVEL_INDEX, 1)) : nullptr;
    if (next) NOTED_NEXT_LEVEL_INDEX_DATA = *next;
    if (next && next->is_bonus_level) {
        Ref<LevelCompleteManager> self(this);
        if (auto* offer = bonusLevelOfferUIWidget.get()) {
            // After a level-end conversation this screen is still hidden; the offer is on it.
            Show(my_canvas, true);
            offer->SetUp([self](bool accepted) {
                if (self) self->BonusLevelCheckCallback(accepted);
            });
            return;
        }
        // With no offer screen the bonus level counts as declined.
        return BonusLevelCheckCallback(false);
    }
    // A level with an offer raises this in BonusLevelCheckCallback instead, so either way out
    // raises it once.
    onLeaving.Invoke();
    Ref<LevelCompleteManager> self(this);
    outcome::ThroughCurtain(*this, [self] { self->GoToNextLevel(); });
}

void LevelCompleteManager::BonusLevelCheckCallback(bool accepted) {
    SaveData* save = outcome::Save();
    if (save) {
        // With the counter at 7, accepting notes 7 as the accepted bonus level and leaves the
        // counter alone; declining raises it to 8, past the bonus level. current_level_index,
        // which picks the scene, is the same in both cases.
        if (accepted)
            save->bonus_level_accepted = save->fake_current_level_index;
        else
            save->fake_current_level_index = math::SaturatingAdd(save->fake_current_level_index, 1);
        outcome::SaveNow();
    }
    onLeaving.Invoke();
    Ref<LevelCompleteManager> self(this);
    outcome::ThroughCurtain(*this, [self] { self->GoToNextLevel(); });
}

void LevelCompleteManager::GoToNextLevel() {
    SaveData* save = outcome::Save();
    // An index of 12 gives level_12. Without a save, or when that scene is not in the build,
    // level_0 is loaded.
    std::string next = fmt("level_{0}", save ? save->current_level_index : 0);
    if (!world().scenes().IsInBuild(next)) next = "level_0";
    world().scenes().LoadScene(next);
}

void LevelCompleteManager::GoToLevelSelectClicked() {
    Ref<LevelCompleteManager> self(this);
    outcome::ThroughCurtain(*this, [self] { self->GoToLevelSelect(); });
}

// Saves nothing itself: the win was written when the screen was set up.
void LevelCompleteManager::GoToLevelSelect() {
    world().scenes().LoadScene("_index");
}

}  // namespace lumette
