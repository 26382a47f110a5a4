#pragma once
// A rewarded pick-up on the track: shown only while a video can be watched; the heroine running into it
// pauses her controls and asks for the video, and a paid video runs the pick-up's actions.
#include "engine/core/EventList.h"
#include "engine/render/ParticleSystem.h"
#include "game/monetisation/RewardableBaseClass.h"

namespace lumette {

class RVCollecableItemWidget : public RewardableBaseClass {
    LUMETTE_COMPONENT(RVCollecableItemWidget)
public:
    AdPlacementName PLACEMENT_NAME = AdPlacementName::Default;
    Ref<GameObject> visual_holder;
    Ref<ParticleSystem> collected_effect;
    EventList collected_event;
    bool spin_on_start = true;

    template <class V>
    void Fields(V& v) {
        v("PLACEMENT_NAME", PLACEMENT_NAME);
        v("visual_holder", visual_holder);
        v("collected_effect", collected_effect);
        v("collected_event", collected_event);
        v("spin_on_start", spin_on_start);
        v("rotation", rotation);
    }

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    // The collection by a runner with this body tag.
    void RunnerEntered(const std::string& tag);
    void VideoAdRewardedListener(const AdResponseData& response_data) override;
    void RefreshAdVisuals(bool ad_available) override;

    bool collected() const { return triggered; }
    bool listening() const { return triggered && is_listening_for_response; }

private:
    bool triggered = false;
    Vec3 rotation{0, 180, 0};
    bool spin = true;
    bool is_listening_for_response = true;
    bool visual_requires_update = true;
};

}  // namespace lumette
