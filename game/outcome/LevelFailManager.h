#pragma once
// The failed screen after a lost contest: retry the level, or watch a video that ruins the rival's
// outfit and has the contest score again in the heroine's favour.
#include <functional>

#include "engine/ui/Canvas.h"
#include "game/monetisation/RVButtonWidget.h"
#include "game/monetisation/RewardableBaseClass.h"

namespace lumette {

class LevelFailManager : public RewardableBaseClass {
    LUMETTE_COMPONENT(LevelFailManager)
public:
    // Published until the level scene's asset hub hands it out.
    static Ref<LevelFailManager> instance;
    // The re-scoring after a paid ruin video; by default the judged contest of the loaded level. A level
    // that ends in another scenario has nothing to re-score, and is not offered the video.
    static std::function<void()> ruinOpponentsOutfit;

    Ref<GameObject> my_canvas;
    Ref<RVButtonWidget> ruin_opponents_outfit_button;

    template <class V>
    void Fields(V& v) {
        v("my_canvas", my_canvas);
        v("ruin_opponents_outfit_button", ruin_opponents_outfit_button);
    }

    void Awake() override;

    // Only in a level with a rival bot. A later loss (after a re-score) shows the screen again.
    void SetUp() override;
    void ActuallySetUp();
    void RetryLevel();
    void RuinOpponentsOutfitClicked();
    void VideoAdRewardedListener(const AdResponseData& response_data) override;
    void RefreshAdVisuals(bool ad_available) override;
    void CollectNormalRewardClicked() {}

    static bool CanRuinOpponentsOutfit();
    bool shown() const { return my_canvas && my_canvas->activeSelf(); }

private:
    Routine RuinOpponentsOutfitRoutine();
    bool failed_ = false;
    bool waiting_for_video_ = false;
    bool leaving_ = false;
};

}  // namespace lumette
