#pragma once
// The home's extras around the furniture: the offer of a finer version of a piece for a video, the spot
// that pays coins for a video, the picture frame with the contest photo, and the yard of dressed pets.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/TextLabel.h"
#include "game/home/HomeRooms.h"
#include "game/home/HomeRules.h"
#include "game/monetisation/RVButtonWidget.h"
#include "game/monetisation/RewardableBaseClass.h"

namespace lumette {

class UnlockableObjectWidget;

// The panel that shows a piece's normal and finer versions turning side by side: a video takes the finer
// one, "No thanks" the normal one. The previews are copies of the versions' looks on two stands in front
// of the home's camera.
class UpgradeMetaItemWidget : public RewardableBaseClass {
    LUMETTE_COMPONENT(UpgradeMetaItemWidget)
public:
    Ref<RVButtonWidget> upgrade_rv_button;
    Ref<Transform> normal_version_holder;
    Ref<Transform> upgraded_version_holder;
    Ref<TextLabel> title_text;
    float rotation_speed = 0.2f;
    Vec3 rotation_amount{0, 360, 0};
    float preview_scale = 0.6f;

    template <class V>
    void Fields(V& v) {
        v("upgrade_rv_button", upgrade_rv_button);
        v("normal_version_holder", normal_version_holder);
        v("upgraded_version_holder", upgraded_version_holder);
        v("title_text", title_text);
        v("rotation_speed", rotation_speed);
        v("rotation_amount", rotation_amount);
        v("preview_scale", preview_scale);
    }

    using RewardableBaseClass::SetUp;
    // callback gets the chosen version's index, once.
    void SetUp(UnlockableObjectWidget& piece, int normal_version, int upgraded_version,
               std::function<void(int)> callback);
    void UpgradeButtonClicked();
    void NoThanksButtonClicked();
    void VideoAdRewardedListener(const AdResponseData& response_data) override;
    void RefreshAdVisuals(bool ad_available) override;
    void CloseSystem() override;
    void Update() override;
    bool shown() const { return gameObject()->activeInHierarchy(); }

private:
    void Answer(int version);
    void ClearPreviews();
    std::vector<Ref<GameObject>> previews_;
    std::function<void(int)> callback_;
    int normal_ = -1, upgraded_ = -1;
    bool waiting_for_video_ = false;
};

// The spot that pays coins for a video: standing on it fills its ring in 3 s (no coins taken), then a video
// plays; each one watched to the end pays kCoins. She steps off and on again before the next.
class RVInteractionRegionWidget : public RewardableBaseClass {
    LUMETTE_COMPONENT(RVInteractionRegionWidget)
public:
    static constexpr int kCoins = 400;
    static constexpr int kCredits = 100;
    float radius = 0.8f;
    float wait_time_before_interaction_progression_starts = static_cast<float>(home_rules::kWaitBeforeDrain);
    std::vector<Ref<GameObject>> ring_segments;
    Ref<GameObject> system_activated_indicator;
    Ref<MeshRenderer> free_ad_indicator;  // full colour with a video to watch, faded without

    template <class V>
    void Fields(V& v) {
        v("radius", radius);
        v("wait_time_before_interaction_progression_starts", wait_time_before_interaction_progression_starts);
        v("ring_segments", ring_segments);
        v("system_activated_indicator", system_activated_indicator);
        v("free_ad_indicator", free_ad_indicator);
    }

    int accumulated_unlock_credits = 0;
    bool ALLOW_INTERACTION = true;
    bool RV_IS_AVAILABLE = false;
    bool REQUIRES_TRIGGER_ENTER = false;

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void UnlockComplete();
    void VideoAdRewardedListener(const AdResponseData& response_data) override;
    void RefreshAdVisuals(bool ad_available) override;
    bool inside() const { return presence_.inside; }
    Vec3 Centre() const;

private:
    void Initialise();
    void Enter();
    void Leave();
    void Stay();
    void ShowProgress();
    home_rules::DrainState drain_;
    SpotPresence presence_;
    bool draining_ = false;
};

// A frame on the wall showing the photo of the last free dress-up contest; without one, its own picture.
enum class PictureID { photo_1 = 0 };

class PictureFrameWidget : public Component {
    LUMETTE_COMPONENT(PictureFrameWidget)
public:
    PictureID pictureID = PictureID::photo_1;
    Ref<MeshRenderer> photo_renderer;

    template <class V>
    void Fields(V& v) {
        v("pictureID", pictureID);
        v("photo_renderer", photo_renderer);
    }

    void OnEnable() override;
    bool showing_photo() const { return showing_photo_; }

private:
    bool showing_photo_ = false;
};

// The yard where every saved pet look stands on its own spot, copied from the heroine's own mounts.
class PetFarmWidget : public Component {
    LUMETTE_COMPONENT(PetFarmWidget)
public:
    std::string area_name;  // shown at the top while she is in the yard
    std::vector<Ref<Transform>> placement_points;
    Ref<Transform> camera_axis;
    Vec2 pet_footprint{0, 0};  // half width and length of the floor a pet stands on; she walks round it
    static constexpr float kDragonLift = 0.56f;  // the small dragon floats above its spot

    template <class V>
    void Fields(V& v) {
        v("area_name", area_name);
        v("placement_points", placement_points);
        v("camera_axis", camera_axis);
        v("pet_footprint", pet_footprint);
    }

    // Places the saved pets once per opening of the scene; pos keeps the yard where it stands.
    void SetUp(Vec3 pos);
    bool setup_complete = false;
    int used_placement_point_index = 0;
    int pets_shown() const { return used_placement_point_index; }
};

}  // namespace lumette

LUMETTE_ENUM_NAMES(lumette::PictureID, {{lumette::PictureID::photo_1, "photo_1"}});
