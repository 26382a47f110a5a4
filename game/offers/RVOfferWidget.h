#pragma once
// A timed offer panel: while a video can be watched its ring counts down, and the offer goes when it
// runs out; a paid video calls the offer's callback.
#include <functional>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/monetisation/RVButtonWidget.h"
#include "game/monetisation/RewardableBaseClass.h"

namespace lumette {

class RVOfferWidget : public RewardableBaseClass {
    LUMETTE_COMPONENT(RVOfferWidget)
public:
    Ref<RVButtonWidget> rVButtonWidget;
    Ref<Image> offer_progress_image;
    Ref<Image> offer_display_image;
    Ref<TextLabel> offer_text;
    Ref<CanvasGroup> offer_details_canvas_group;
    AdPlacementName ad_placement_name = AdPlacementName::Default;
    // What a paid video does, wired in content; code may pass its own callback to SetUp.
    EventList offer_accepted_event;
    bool set_up_on_start = false;  // offers placed on a screen set themselves up when first shown

    template <class V>
    void Fields(V& v) {
        v("rVButtonWidget", rVButtonWidget);
        v("offer_progress_image", offer_progress_image);
        v("offer_display_image", offer_display_image);
        v("offer_text", offer_text);
        v("offer_details_canvas_group", offer_details_canvas_group);
        v("ad_placement_name", ad_placement_name);
        v("offer_accepted_event", offer_accepted_event);
        v("set_up_on_start", set_up_on_start);
        v("count_down_durartion", count_down_durartion);
    }

    void Start() override;
    void OnEnable() override;

    using RewardableBaseClass::SetUp;
    void SetUp(std::function<void()> offer_accepted_callback);
    void RVButtonClicked();
    void VideoAdRewardedListener(const AdResponseData& response_data) override;
    void RefreshAdVisuals(bool ad_available) override;
    void CloseSystem() override;

    bool countDownStarted() const { return count_down_has_started; }
    bool countDownCompleted() const { return count_down_completed; }

private:
    void StartCountDown();
    Routine CountDownRoutine();

    bool count_down_has_started = false;
    bool count_down_completed = false;
    std::function<void()> offer_accepted_callback;
    float count_down_durartion = 10;
    RoutineHandle count_down_routine;
    bool waiting_for_video_ = false;
    bool closed_ = false;
};

}  // namespace lumette
