#pragma once
// The offer to play the bonus level that is due next: a video plays it, skipping passes it by.
#include <functional>

#include "game/monetisation/RVButtonWidget.h"
#include "game/monetisation/RewardableBaseClass.h"

namespace lumette {

class BonusLevelOfferUIWidget : public RewardableBaseClass {
    LUMETTE_COMPONENT(BonusLevelOfferUIWidget)
public:
    Ref<RVButtonWidget> rVButtonWidget;

    template <class V>
    void Fields(V& v) {
        v("rVButtonWidget", rVButtonWidget);
    }

    using RewardableBaseClass::SetUp;
    // accepted: true once the video paid off, false when skipped. Told once per SetUp.
    void SetUp(std::function<void(bool accepted)> callback);
    void PlayLevelClicked();
    void SkipClicked();
    void VideoAdRewardedListener(const AdResponseData& response_data) override;
    void RefreshAdVisuals(bool ad_available) override;
    void CloseSystem() override;

private:
    void Answer(bool accepted);
    std::function<void(bool)> callback;
    bool waiting_for_video_ = false;
};

}  // namespace lumette
