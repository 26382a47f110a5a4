#pragma once
// The continue screen after a death on the track: the world nearly stops (time scale 0.0001) and the
// player may revive by video, skip to a won finish by video, or give up and restart. Its waits are in
// real time, since game time hardly moves while it is open.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "game/monetisation/AdTypes.h"
#include "game/monetisation/RVButtonWidget.h"

namespace lumette {

class LevelContinueWidget : public Component {
    LUMETTE_COMPONENT(LevelContinueWidget)
public:
    // Published until the level scene's asset hub hands it out.
    static Ref<LevelContinueWidget> instance;
    static constexpr float kFrozenTimeScale = 0.0001f;

    Ref<RVButtonWidget> revive_rv_button;
    Ref<RVButtonWidget> skip_rv_button;
    Ref<Button> no_thanks_button;
    Ref<GameObject> screen;  // the panel; this object stays active so its real-time waits run

    template <class V>
    void Fields(V& v) {
        v("revive_rv_button", revive_rv_button);
        v("skip_rv_button", skip_rv_button);
        v("no_thanks_button", no_thanks_button);
        v("screen", screen);
    }

    void Awake() override;
    void Start() override;
    void Update() override;

    void SetUp();
    void ReviveClicked();
    void SkipClicked();
    void NoThanksClicked();
    void VideoAdRewardedListener(const AdResponseData& response_data);
    void RefreshAdVisuals(bool ad_available);
    void CloseSystem();

    bool isOpen() const { return open_; }

private:
    Routine OpenRoutine();
    Routine ShowNoThanksRoutine();
    void RequestVideo(AdPlacementName placement);
    void Revive();
    void FinishAsWon();
    void GiveControlsBack();
    void WireToGamePlay();

    std::string temp_ad_name;
    bool open_ = false;
    bool waiting_for_video_ = false;
    bool answered_ = false;  // revive, skip or no-thanks chosen: the screen is on its way out
    bool subscribed_ = false;
};

}  // namespace lumette
