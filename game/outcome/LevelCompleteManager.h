#pragma once
// The won-level screen: tells the publisher, advances and saves the level counters and stars, offers the
// rewarded-video multiplier or a plain collect, flies the coins home, then walks the follow-up chain
// (reward reveal, relationship, conversation, chest room, next button) and loads the next level.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/levels/LevelCatalogue.h"
#include "game/offers/BonusLevelOfferUIWidget.h"
#include "game/outcome/CoinParticleSystem.h"
#include "game/outcome/ConvoScenario.h"
#include "game/outcome/DynamicCoinMultiplierWidget.h"
#include "game/rewards/ObjectRevealProgressionUIWidget.h"
#include "game/rewards/RewardItemsDataSet_SO.h"
#include "game/shared/KeyItemTypes.h"
#include "game/ui/SkillLevelProgressWidget.h"

namespace lumette {

class CharacterStructureWidget;

class LevelCompleteManager : public Component {
    LUMETTE_COMPONENT(LevelCompleteManager)
public:
    // Published until the level scene's asset hub hands it out.
    static Ref<LevelCompleteManager> instance;

    Ref<GameObject> my_main_transform;
    Ref<Canvas> my_canvas;
    Ref<GameObject> main_canvas;  // the level scene's main canvas
    Ref<TextLabel> level_text;
    Ref<TextLabel> normal_reward_text;
    Ref<CoinParticleSystem> coinParticleSystem;
    Asset<RewardItemsDataSet_SO> rewards_dataset;
    // The reveal screen; found in the level scene when content leaves it unset.
    Ref<ObjectRevealProgressionUIWidget> objectRevealProgressionUIWidget;
    Ref<Button> normal_reward_button;
    Ref<Button> next_level_button;
    Ref<Button> bonus_collect_reward_button;
    Ref<TextLabel> bonus_collect_reward_button_text;
    Ref<GameObject> coin_rewards_panel;
    float normal_reward = 100;
    float calculated_reward = 0;
    Ref<GameObject> bonus_sticker;
    Ref<TextLabel> bonus_amount_text;
    Ref<TextLabel> bonus_text;
    Ref<Animator> you_win_animator;
    bool WAS_PET_UNLOCKED_THIS_LEVEL = false;
    Ref<GameObject> snowball_gift;
    Ref<DynamicCoinMultiplierWidget> dynamicCoinMultiplierWidget;
    Ref<DynamicCoinMultiplierWidget> BONUS_dynamicCoinMultiplierWidget;
    Ref<Button> NOAdsAvailableNormalCollectButton;
    Ref<TextLabel> NOAdsAvailableNormalCollectButton_text;
    Ref<GameObject> NOAdsAvailableNormal_bonus_sticker;
    Ref<TextLabel> NOAdsAvailableNormal_bonus_amount_text;
    Ref<BonusLevelOfferUIWidget> bonusLevelOfferUIWidget;
    // The panel's star pictures, first to last; those beyond the stars earned are shown unlit.
    std::vector<Ref<Image>> star_images;
    Color lit_star_color = Color(1, 0.8f, 0.25f, 1);
    Color unlit_star_color = Color(0.62f, 0.6f, 0.68f, 0.45f);

    template <class V>
    void Fields(V& v) {
        v("my_main_transform", my_main_transform);
        v("my_canvas", my_canvas);
        v("main_canvas", main_canvas);
        v("level_text", level_text);
        v("normal_reward_text", normal_reward_text);
        v("coinParticleSystem", coinParticleSystem);
        v("rewards_dataset", rewards_dataset);
        v("objectRevealProgressionUIWidget", objectRevealProgressionUIWidget);
        v("normal_reward_button", normal_reward_button);
        v("next_level_button", next_level_button);
        v("bonus_collect_reward_button", bonus_collect_reward_button);
        v("bonus_collect_reward_button_text", bonus_collect_reward_button_text);
        v("coin_rewards_panel", coin_rewards_panel);
        v("normal_reward", normal_reward);
        v("bonus_sticker", bonus_sticker);
        v("bonus_amount_text", bonus_amount_text);
        v("bonus_text", bonus_text);
        v("you_win_animator", you_win_animator);
        v("snowball_gift", snowball_gift);
        v("dynamicCoinMultiplierWidget", dynamicCoinMultiplierWidget);
        v("BONUS_dynamicCoinMultiplierWidget", BONUS_dynamicCoinMultiplierWidget);
        v("NOAdsAvailableNormalCollectButton", NOAdsAvailableNormalCollectButton);
        v("NOAdsAvailableNormalCollectButton_text", NOAdsAvailableNormalCollectButton_text);
        v("NOAdsAvailableNormal_bonus_sticker", NOAdsAvailableNormal_bonus_sticker);
        v("NOAdsAvailableNormal_bonus_amount_text", NOAdsAvailableNormal_bonus_amount_text);
        v("bonusLevelOfferUIWidget", bonusLevelOfferUIWidget);
        v("star_images", star_images);
        v("lit_star_color", lit_star_color);
        v("unlit_star_color", unlit_star_color);
    }

    void Awake() override;

    // percentage: the scenario's match as a fraction (percent / 100). Runs once per level.
    void SetUp(float percentage);
    void ActuallySetUp(float percentage);
    void NormalRewardClicked();
    void BonusRewardClicked();
    void NoAdsAvailableNormalRewardClicked();
    void GrantCoinRewards(float base_reward, float multiplier);
    void IndicateMoneyAdded(float money_amount) {}
    void DoNext();
    void CheckRewards();
    void UpdateRewardsSystemProgress(float new_progress);
    void RevealCallback(const Asset<RewardItem_SO>& reward, RevealStatus revealStatus, float progress);
    void PreProcessConversationScenario();
    void ConversationComplete();
    void ReactToRelationshipProgress();
    void RelationshipConvoRVSelected();
    void RelationshipConvoComplete();
    void RelationshipProgressCheckComplete();
    void ChestSystemClosed();
    void NextLevelClicked();
    void BonusLevelCheckCallback(bool accepted);
    void GoToNextLevel();
    void GoToLevelSelectClicked();
    void GoToLevelSelect();

    // What the screen decided, for tests and the autoplayer.
    int stars() const { return stars_; }
    bool bonusMode() const { return bonus_mode_; }
    bool rewardGranted() const { return reward_granted_; }
    int coinsPaid() const { return coins_paid_; }
    int trackState() const { return track_state; }
    ConvoScenario requiredConvoScenario() const { return REQUIRED_CONVO_SCENARIO; }
    bool leaving() const { return leaving_; }
    // Told when the player leaves for the next level (after the bonus question, before the curtain).
    SimpleCallback onLeaving;

    static constexpr const char* LOVE_BUTTON_TEXT = "<size=120><sprite=3></size>";

    // Puts the gift in the boyfriend's hands: the snowball's own model, or a copy of the look of her
    // key item of that kind. False when there is none to carry.
    bool CarryGift(KeyItemID gift, Transform& carry, CharacterStructureWidget* heroine);

private:
    void ShowStars();
    Routine ShowAfterSeconds(Ref<GameObject> thing);
    Routine RelationshipProgressRountine(float manual_progress_increment);
    Routine ConversationRoutine();
    void PayPlain(float base_reward);
    // The level scene's relationship bar (its asset hub); null without one, and the step goes on.
    SkillLevelProgressWidget* RelationshipBar() const;
    void CloseRelationshipBar();
    // Records a fully revealed reward as handled (a free one as owned too) and makes the next one active.
    void HandOverReward(const RewardItem_SO& reward);
    float PaidBase() const;
    // Places the boyfriend and the heroine for the level-end conversation about to open.
    void StageConversation();

    LevelIndexData NOTED_NEXT_LEVEL_INDEX_DATA;
    Asset<RewardItem_SO> active_reward_meta;
    ConvoScenario REQUIRED_CONVO_SCENARIO = ConvoScenario::none;
    // The level counter as it was when this level was played, before the win advanced it.
    int played_fake_level_index_ = -1;
    int track_state = -1;
    bool set_up_ = false;
    bool choice_made_ = false;  // a plain collect was asked for
    bool reward_granted_ = false;
    bool bonus_mode_ = false;
    bool leaving_ = false;
    int stars_ = 0;
    int coins_paid_ = 0;
    int relationship_level_ = 0;
};

}  // namespace lumette
