/*
 * Plays the reveal of a reward item and passes the player's decision back to the caller. SetUp
 * stores the item and both callbacks and starts RevealRoutine, which counts the label and picture
 * up, then shows the buttons and, at full progress, the item itself. Clicks and video responses
 * lead to Report, which feeds the reveal callback, and to CloseAndReturnToCaller, which runs the
 * completion callback. A rewarded progress boost keeps the screen open and restarts the routine
 * from the previous target.
 */
#include "game/rewards/ObjectRevealProgressionUIWidget.h"

#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/scenario/JudgePodiumLevelCompleteScenario.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(ObjectRevealProgressionUIWidget);
LUMETTE_REGISTER_METHOD(ObjectRevealProgressionUIWidget, OkClicked);
LUMETTE_REGISTER_METHOD(ObjectRevealProgressionUIWidget, GetClicked);
LUMETTE_REGISTER_METHOD(ObjectRevealProgressionUIWidget, ProgressBoostRVClicked);
LUMETTE_REGISTER_METHOD(ObjectRevealProgressionUIWidget, ClaimRewardRVClicked);
LUMETTE_REGISTER_METHOD(ObjectRevealProgressionUIWidget, NoThanksButtonClicked);
LUMETTE_REGISTER_METHOD(ObjectRevealProgressionUIWidget, OKForRVProgressClicked);

namespace {
// The Show overloads and ButtonOf accept empty references, so a scene may leave out any of these
// controls.
void Show(const Ref<Button>& b, bool on) {
    if (b) b->gameObject()->SetActive(on);
}
void Show(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
void Show(const Ref<RVButtonWidget>& b, bool on) {
    if (b) b->gameObject()->SetActive(on);
}
// Null stands for a missing widget, which wire in Awake skips.
Button* ButtonOf(const Ref<RVButtonWidget>& b) {
    return b ? b->my_button.get() : nullptr;
}
}  // namespace

void ObjectRevealProgressionUIWidget::Awake() {
    // The click handler copies fn, because the parameter is gone by the time a click arrives.
    auto wire = [this](Button* b, void (ObjectRevealProgressionUIWidget::*fn)()) {
        if (b) Listen(b->onClick, [this, fn] { (this->*fn)(); });
    };
    wire(ok_button.get(), &ObjectRevealProgressionUIWidget::OkClicked);
    wire(get_button.get(), &ObjectRevealProgressionUIWidget::GetClicked);
    wire(ok_for_progress_boost.get(), &ObjectRevealProgressionUIWidget::OKForRVProgressClicked);
    wire(ButtonOf(progress_boost_rv_button), &ObjectRevealProgressionUIWidget::ProgressBoostRVClicked);
    wire(ButtonOf(claim_unlocked_rv_button), &ObjectRevealProgressionUIWidget::ClaimRewardRVClicked);
    wire(no_thanks_button.get(), &ObjectRevealProgressionUIWidget::NoThanksButtonClicked);
}

// Prepares the screen for one item and can be called again for the next. percentage_fill is a
// fraction, with 1 meaning fully revealed, and the count-up starts from 0 whatever the value.
void ObjectRevealProgressionUIWidget::SetUp(Asset<RewardItem_SO> reward_item, float percentage_fill,
                                            RevealCallback reveal_callback,
                                            std::function<void()> action_complete_callback) {
    reward_item_ = std::move(reward_item);
    percentage_fill_ = target_percentage_fill_ = percentage_fill;
    reveal_callback_ = std::move(reveal_callback);
    action_complete_callback_ = std::move(action_complete_callback);
    // Without this reset, a claim on the previous item would make Report swallow the claim on this
    // one.
    claimed_ = false;
    turning_ = false;
    gameObject()->SetActive(true);
    open_ = true;
    std::string sprite = reward_item_ && reward_item_->storeItemMetaData_SO
                             ? reward_item_->storeItemMetaData_SO->item_sprite
                             : std::string();
    for (auto* image : {object_hidden_image.get(), object_reveal_image.get()})
        if (image) {
            image->sprite = sprite;
            image->gameObject()->SetActive(true);
        }
    // Everything a finished earlier reveal may have switched on goes off again; RevealRoutine
    // turns it back on only at full progress.
    Show(shine_effect, false);
    Show(alpaca_mount, false);
    if (boyfriendCharacterStructureWidget) boyfriendCharacterStructureWidget->gameObject()->SetActive(false);
    if (character_animator) character_animator->gameObject()->SetActive(false);
    // Two reveals running together would both write the label and the fill amount.
    StopRoutine(reveal_routine_);
    reveal_routine_ = StartRoutine(RevealRoutine(0, target_percentage_fill_));
    OpenOffer();
}

// The base set-up follows availability the first time; a screen opened again follows it by hand.
void ObjectRevealProgressionUIWidget::OpenOffer() {
    if (!isSetUp()) {
        RewardableBaseClass::SetUp();
        return;
    }
    RefreshAdVisuals(IsRewardedVideoAvailable());
    ManualSubscribeToAdAvailability();
}

void ObjectRevealProgressionUIWidget::HideAllButtons() {
    // The list holds pointers so the references are not copied.
    for (const Ref<Button>* b : {&ok_button, &get_button, &ok_for_progress_boost, &no_thanks_button})
        Show(*b, false);
    Show(progress_boost_rv_button, false);
    Show(claim_unlocked_rv_button, false);
}

// Hides everything first, so the code below only has to switch on what applies. Without an item
// only the OK button appears, which still lets the player close the screen.
void ObjectRevealProgressionUIWidget::RefreshInteractionButtons(float progress) {
    HideAllButtons();
    if (!reward_item_) {
        Show(ok_button, true);
        return;
    }
    rewards::RevealButtons b = rewards::ButtonsFor(reward_item_->rewardType, progress);
    Show(ok_button, b.ok);
    Show(get_button, b.get);
    Show(ok_for_progress_boost, b.ok_for_progress_boost);
    Show(no_thanks_button, b.no_thanks);
    bool available = IsRewardedVideoAvailable();
    // The video buttons go through their own SetUp, which takes the current availability, instead
    // of a plain Show.
    if (b.progress_boost_rv && progress_boost_rv_button) progress_boost_rv_button->SetUp(available);
    if (b.claim_unlocked_rv && claim_unlocked_rv_button) claim_unlocked_rv_button->SetUp(available);
}

// Moves label and fill linearly from start to target over one second. From 0.34 to 0.68, half a
// second gives t = 0.5 and progress 0.51, so the label reads 51%. Below full progress it ends once
// the buttons are up; otherwise it goes on to present the item.
Routine ObjectRevealProgressionUIWidget::RevealRoutine(float start, float target) {
    HideAllButtons();
    const float duration = 1;
    float elapsed = 0;
    while (true) {
        // The first pass has t = 0 and draws the start value before any wait. The loop is left
        // only after the pass with t = 1 has been drawn, so a long last frame cannot stop it short
        // of the target or carry it past.
        float t = math::Clamp01(elapsed / duration);
        float progress = start + (target - start) * t;
        if (percentage_reveal_text) percentage_reveal_text->SetText(rewards::ProgressLabel(progress));
        if (object_reveal_image) object_reveal_image->SetFillAmount(progress);
        if (t >= 1) break;
        co_await NextFrame();
        elapsed += world().time().deltaTime;
    }
    // Buttons come back only now, having been hidden throughout the count-up, and are chosen by
    // the target.
    RefreshInteractionButtons(target);
    if (target < 1) co_return;

    if (shine_effect) {
        shine_effect->SetActive(true);
        // ScaleToRoutine takes its starting scale from the transform, so this must be zero before
        // it starts for the shine to grow from nothing.
        shine_effect->transform().localScale = Vec3(0);
        StartRoutine(ScaleToRoutine(Ref<Transform>(&shine_effect->transform()), Vec3(1), 0.3f));
    }
    const StoreItemMetaData_SO* item = reward_item_ ? reward_item_->storeItemMetaData_SO.get() : nullptr;
    if (item && percentage_reveal_text)
        percentage_reveal_text->SetText(
            rewards::RevealedLabel(rewards::RevealTitle(item->itemCategoryID, item->item_display_name)));
    // Only the silhouette goes; the picture above it stays, filled up to the target.
    if (object_hidden_image) object_hidden_image->gameObject()->SetActive(false);
    // A dance is shown by the character performing it; other items go to ShowModel, as does a
    // dance when there is no animator.
    if (item && item->itemCategoryID == ItemCategoryID::dance && character_animator) {
        character_animator->gameObject()->SetActive(true);
        int dance = GetDanceAnimInt(static_cast<int>(item->itemID));
        Log::Info(fmt("dance_anim {0}", dance));
        if (model_holder) model_holder->SetLocalEulerAngles(Vec3(0, 180, 0));
        turning_ = false;
        co_await NextFrame();
        // Checked again because the animator may have been destroyed during the frame's wait.
        if (character_animator) {
            character_animator->SetInteger(selected_dance_anim, dance);
            character_animator->SetTrigger(dance_anim_trigger);
        }
    } else {
        ShowModel();
    }
    // A free item is claimed by the reveal itself, with no click needed. If GetClicked comes
    // later, its second report is dropped by claimed_.
    if (reward_item_ && reward_item_->rewardType == RewardType::free) Report(RevealStatus::reward_claimed, 1);
}

// Switches on the 3D model that fits the item and starts it turning. The alpaca is picked by item
// ID, the boyfriend by category, with the item ID passed on to his widget. Items that match
// neither leave turning_ as it was and show no model.
void ObjectRevealProgressionUIWidget::ShowModel() {
    const StoreItemMetaData_SO* item = reward_item_ ? reward_item_->storeItemMetaData_SO.get() : nullptr;
    if (!item) return;
    if (item->itemID == ItemID::alpaca_mount && alpaca_mount) {
        alpaca_mount->SetActive(true);
        turning_ = true;
    } else if (item->itemCategoryID == ItemCategoryID::him && boyfriendCharacterStructureWidget) {
        boyfriendCharacterStructureWidget->gameObject()->SetActive(true);
        boyfriendCharacterStructureWidget->Refresh(item->itemID);
        if (model_holder) model_holder->SetLocalEulerAngles(Vec3(0, 180, 0));
        turning_ = true;
    } else if (item->itemCategoryID == ItemCategoryID::meta_item) {
        Log::Info(fmt("No home model to show for {0}", EnumName(item->itemID)));
    }
}

void ObjectRevealProgressionUIWidget::Update() {
    // Scaling by the frame time keeps the speed independent of the frame rate: 180 degrees per
    // second over a 0.02 s frame turns the holder by 3.6 degrees.
    if (turning_ && continue_rotation && model_holder)
        model_holder->localRotation =
            model_holder->localRotation * math::Euler(rotation_vectorm * world().time().deltaTime);
}

// Scales from whatever size the object has at the start. A duration of zero or less jumps to the
// end scale in the first pass, which avoids the division. The loop tests the object after each
// wait because it may be destroyed meanwhile.
Routine ObjectRevealProgressionUIWidget::ScaleToRoutine(Ref<Transform> thing, Vec3 end_scale,
                                                        float duration) {
    if (!thing) co_return;
    Vec3 from = thing->localScale;
    float elapsed = 0;
    while (thing) {
        float t = duration > 0 ? math::Clamp01(elapsed / duration) : 1.f;
        thing->localScale = from + (end_scale - from) * t;
        if (t >= 1) break;
        co_await NextFrame();
        elapsed += world().time().deltaTime;
    }
}

// Only claims are limited to one; progress increases go through each time, since several boosts
// can follow one another.
void ObjectRevealProgressionUIWidget::Report(RevealStatus status, float progress) {
    if (status == RevealStatus::reward_claimed) {
        if (claimed_) return;  // one claim per item, however the screen got there
        claimed_ = true;
    }
    if (reveal_callback_) reveal_callback_(reward_item_, status, progress);
}

void ObjectRevealProgressionUIWidget::OkClicked() {
    CloseAndReturnToCaller();
}

void ObjectRevealProgressionUIWidget::GetClicked() {
    // Stops a count-up still in progress, so it cannot go on to present the item after the close.
    StopAllRoutines();
    // Taken before the reveal had finished announcing it: the claim still counts.
    if (reward_item_ && reward_item_->rewardType == RewardType::free) Report(RevealStatus::reward_claimed, 1);
    CloseAndReturnToCaller();
}

void ObjectRevealProgressionUIWidget::NoThanksButtonClicked() {
    // Leaving after a claim is no refusal, so the caller never hears of both from this button.
    if (!claimed_) Report(RevealStatus::reward_declined, target_percentage_fill_);
    CloseAndReturnToCaller();
}

// The caller hears of the close once, whichever button closed the screen.
void ObjectRevealProgressionUIWidget::CloseAndReturnToCaller() {
    // open_ is cleared before anything else runs, so a second close, even one triggered from
    // inside this one, returns here.
    if (!open_) return;
    open_ = false;
    turning_ = false;
    RewardableBaseClass::CloseSystem();
    // The callback is moved out and the member emptied before the call, because the caller may
    // open the screen again from inside it. SetUp then stores a new callback that nothing here
    // overwrites. Deactivating the object first matters for the same reason: done later, it would
    // hide the reopened screen.
    auto done = std::move(action_complete_callback_);
    action_complete_callback_ = nullptr;
    gameObject()->SetActive(false);
    if (done) done();
}

void ObjectRevealProgressionUIWidget::VideoAdRewardedListener(const AdResponseData& response) {
    // A response that arrives after the close, or without success, changes nothing. Responses for
    // placements other than the two below are ignored as well.
    if (!open_ || response.adResponseType != AdResponseType::SUCCESS) return;
    if (response.placement_name == EnumName(AdPlacementName::Item_Progression_Boost)) {
        // The new count-up continues from the old target: a boost at 0.34 runs from 0.34 to 0.54
        // instead of starting at zero.
        float start = target_percentage_fill_;
        target_percentage_fill_ += 0.2f;
        // Reported before the animation, so the caller has the new progress even if the player
        // closes the screen during the count-up.
        Report(RevealStatus::reward_progress_increased, target_percentage_fill_);
        StopRoutine(reveal_routine_);
        reveal_routine_ = StartRoutine(RevealRoutine(start, target_percentage_fill_));
    } else if (response.placement_name == EnumName(AdPlacementName::Claim_Unlocked_Item)) {
        Report(RevealStatus::reward_claimed, 1);
        CloseAndReturnToCaller();
    }
}

// Both video buttons get the new availability; which of them is offered remains the decision of
// RefreshInteractionButtons.
void ObjectRevealProgressionUIWidget::RefreshAdVisuals(bool ad_available) {
    for (const Ref<RVButtonWidget>* b : {&progress_boost_rv_button, &claim_unlocked_rv_button})
        if (*b) (*b)->EnableButton(ad_available);
}

}  // namespace lumette
