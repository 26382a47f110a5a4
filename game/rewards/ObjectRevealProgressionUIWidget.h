/*
 * Declares the screen that fills in a reward picture up to a given fraction and offers the buttons
 * that suit the item's reward type. A caller starts it with the four-argument SetUp and hears back
 * through two callbacks, one for progress, claim or refusal and one for the close. The video
 * buttons only request an ad; its effect comes later through VideoAdRewardedListener. open_,
 * turning_ and claimed_ carry the state between these calls.
 */
#pragma once
// The reward reveal: each won level draws more of the next reward item out of its silhouette; at 100 %
// the item turns in 3D and is taken at once, or for a video.
#include <functional>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/boyfriend/BoyfriendCharacterStructureWidget.h"
#include "game/monetisation/RVButtonWidget.h"
#include "game/monetisation/RewardableBaseClass.h"
#include "game/rewards/RewardItemsDataSet_SO.h"
#include "game/rewards/RewardLinks.h"
#include "game/rewards/RewardRules.h"

namespace lumette {

using RevealCallback =
    std::function<void(const Asset<RewardItem_SO>& reward, RevealStatus status, float progress)>;

class ObjectRevealProgressionUIWidget : public RewardableBaseClass {
    LUMETTE_COMPONENT(ObjectRevealProgressionUIWidget)
public:
    Ref<TextLabel> percentage_reveal_text;
    Ref<Image> object_hidden_image;
    Ref<Image> object_reveal_image;
    Ref<GameObject> shine_effect;
    Ref<Button> ok_button;
    Ref<Button> get_button;
    Ref<Transform> model_holder;
    Ref<GameObject> alpaca_mount;
    Ref<Animator> character_animator;
    Ref<BoyfriendCharacterStructureWidget> boyfriendCharacterStructureWidget;
    Ref<Button> ok_for_progress_boost;
    Ref<RVButtonWidget> progress_boost_rv_button;
    Ref<RVButtonWidget> claim_unlocked_rv_button;
    Ref<Button> no_thanks_button;
    // Setting this to false halts the model in Update while turning_ stays as it is.
    bool continue_rotation = true;
    Vec3 rotation_vectorm{0, 180, 0};  // degrees per second
    // The names are hashed once when the widget is built, and the routine then passes the numbers
    // to the animator.
    int selected_dance_anim = Animator::StringToHash("selected_dance");
    int dance_anim_trigger = Animator::StringToHash("dance");

    template <class V>
    void Fields(V& v) {
        v("percentage_reveal_text", percentage_reveal_text);
        v("object_hidden_image", object_hidden_image);
        v("object_reveal_image", object_reveal_image);
        v("shine_effect", shine_effect);
        v("ok_button", ok_button);
        v("get_button", get_button);
        v("model_holder", model_holder);
        v("alpaca_mount", alpaca_mount);
        v("character_animator", character_animator);
        v("boyfriendCharacterStructureWidget", boyfriendCharacterStructureWidget);
        v("ok_for_progress_boost", ok_for_progress_boost);
        v("progress_boost_rv_button", progress_boost_rv_button);
        v("claim_unlocked_rv_button", claim_unlocked_rv_button);
        v("no_thanks_button", no_thanks_button);
        v("rotation_vectorm", rotation_vectorm);
    }

    void Awake() override;
    void Update() override;

    using RewardableBaseClass::SetUp;
    // reveal_callback may run several times for one item, for instance after each boost, while
    // action_complete_callback runs once, when the screen closes. Either may be empty.
    void SetUp(Asset<RewardItem_SO> reward_item, float percentage_fill, RevealCallback reveal_callback,
               std::function<void()> action_complete_callback);
    void HideAllButtons();
    void RefreshInteractionButtons(float progress);
    void OkClicked();
    void GetClicked();
    // The boost is added only when a successful response for this placement arrives.
    void ProgressBoostRVClicked() { WatchAd(AdPlacementName::Item_Progression_Boost); }
    void ClaimRewardRVClicked() { WatchAd(AdPlacementName::Claim_Unlocked_Item); }
    void NoThanksButtonClicked();
    // Closes without a report: the item is not yet fully revealed, so there is nothing to claim or
    // decline.
    void OKForRVProgressClicked() { CloseAndReturnToCaller(); }
    void VideoAdRewardedListener(const AdResponseData& response_data) override;
    void RefreshAdVisuals(bool ad_available) override;

    float target_percentage_fill() const { return target_percentage_fill_; }
    bool open() const { return open_; }

private:
    Routine RevealRoutine(float start_progress, float target_progress);
    Routine ScaleToRoutine(Ref<Transform> thing, Vec3 end_scale, float duration);
    void ShowModel();
    void CloseAndReturnToCaller();
    void Report(RevealStatus status, float progress);
    void OpenOffer();

    // Where the current reveal ends, as a fraction. It starts as the value given to SetUp and
    // grows by 0.2 with each rewarded boost.
    float target_percentage_fill_ = 0;
    float percentage_fill_ = 0;
    std::function<void()> action_complete_callback_;
    RevealCallback reveal_callback_;
    Asset<RewardItem_SO> reward_item_;
    // Kept so that a new reveal can stop the one still running.
    RoutineHandle reveal_routine_;
    // True from SetUp until the first close; video responses and further closes are ignored while
    // it is false.
    bool open_ = false;
    bool turning_ = false;
    // Set by the first claim and cleared by SetUp. It also keeps the no-thanks button from
    // reporting a refusal after a claim.
    bool claimed_ = false;
};

}  // namespace lumette
