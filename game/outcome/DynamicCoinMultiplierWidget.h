#pragma once
// The rewarded-video multiplier: a needle sweeps back and forth over a half dial of sections; asking
// for a video stops it, and the section under it multiplies the reward once the video pays off.
#include <functional>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/monetisation/RVButtonWidget.h"
#include "game/monetisation/RewardableBaseClass.h"
#include "game/outcome/MultiplierSectionWidget.h"

namespace lumette {

using DynamicCoinMultiplierCallback = std::function<void(float multiplier, float base_amount)>;

class DynamicCoinMultiplierWidget : public RewardableBaseClass {
    LUMETTE_COMPONENT(DynamicCoinMultiplierWidget)
public:
    Ref<RVButtonWidget> claim_multiply_rv_button;
    std::vector<Ref<MultiplierSectionWidget>> multiplierSectionWidgets;  // by increasing angle
    Ref<Transform> rotating_section;                                     // the needle
    // What the player sees of the needle: UI rectangles do not turn, so marks laid out from the dial's
    // hub (the first) to its tip (the last) follow the needle's angle, 0 pointing left.
    std::vector<Ref<RectTransform>> needle_marks;
    float needle_length = 200;
    bool multiply_reward_was_granted = false;

    template <class V>
    void Fields(V& v) {
        v("claim_multiply_rv_button", claim_multiply_rv_button);
        v("multiplierSectionWidgets", multiplierSectionWidgets);
        v("rotating_section", rotating_section);
        v("needle_marks", needle_marks);
        v("needle_length", needle_length);
    }

    using RewardableBaseClass::SetUp;
    void SetUp(float the_base_reward, DynamicCoinMultiplierCallback action_complete_callback);
    void MultiplyClicked();
    void OnEnable() override;
    void VideoAdRewardedListener(const AdResponseData& response_data) override;
    void RefreshAdVisuals(bool ad_available) override;
    void CloseSystem() override;
    // The multiplier of the section containing |angle|; 0 outside the dial.
    float GetMultiplyAmount(float angle) const;
    void DetermineCurrentSection(float angle);
    void GrantReward() {}
    void NormalRewardClicked() {}

    float needleAngle() const { return adjusted_vector.z; }
    float currentMultiplier() const { return calc_multiplier; }
    bool sweeping() const { return animate; }
    bool waitingForVideo() const { return waiting_for_video_; }
    // Tests and tools: where the needle stands (stops the sweep).
    void StopNeedleAt(float angle);

private:
    Routine RotationRoutine();
    void PlaceNeedle(float z);
    void PlaceNeedleMarks(float z);
    int SectionIndex(float angle) const;

    float base_reward = 100;
    DynamicCoinMultiplierCallback action_complete_callback;
    RoutineHandle rotation_routine;
    Vec3 adjusted_vector{0, 0, 0};
    bool move_forward = true;
    float calc_multiplier = 1;
    bool animate = true;
    bool set_up_ = false;
    Ref<MultiplierSectionWidget> CURRENT_SECTION;
    bool waiting_for_video_ = false;
    bool paid_ = false;
};

}  // namespace lumette
