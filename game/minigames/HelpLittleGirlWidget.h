#pragma once
// The little girl's story beat: a girl stands crying by the road, muddy, holding up a sign. While a
// rewarded video is on offer a spotlight asks "Help Little Girl ?" as the heroine comes near. When the
// heroine reaches her the run pauses: the girl is cleaned up and cheers, the camera closes in on the two
// and she thanks the heroine in a short conversation; the answer lets the run go on. The rival's lane
// holds no copy of her: the beat is the heroine's alone.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventList.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/PictureNames.h"
#include "game/monetisation/RewardableBaseClass.h"

namespace lumette {

class CharacterControllerWidget;

class HelpLittleGirlWidget : public RewardableBaseClass {
    LUMETTE_COMPONENT(HelpLittleGirlWidget)
public:
    // The beat being played now (at most one at a time), for the tools that play it.
    static Ref<HelpLittleGirlWidget> active_station;

    Ref<Transform> thing_to_rotate;  // turns to face the heroine
    std::vector<Ref<ParticleSystem>> tears;
    Ref<Transform> focus_on_point;
    std::vector<Ref<MeshRenderer>> main_renderer;  // the girl's muddy parts, cleaned when she is helped
    Asset<Material> clean_material;
    PictureName CONVO_SPRITE;  // her portrait in the conversation (a picture the content check finds)
    EventList convo_complete_event;
    // The close-up: where the camera stands and what it looks at, in the station's space.
    Vec3 girl_close_up_position{1.6f, 1.5f, -1.2f};
    Vec3 girl_close_up_look_at{0.2f, 0.9f, 0.6f};
    float close_up_blend_seconds = 0.5f;
    Ref<Transform> lumette_stand_point;
    Ref<ParticleSystem> happy_paritcles;
    Ref<GameObject> sign_being_held;
    Ref<Transform> little_girl_point;
    Ref<Transform> little_girl_visual;

    template <class V>
    void Fields(V& v) {
        v("thing_to_rotate", thing_to_rotate);
        v("tears", tears);
        v("focus_on_point", focus_on_point);
        v("main_renderer", main_renderer);
        v("clean_material", clean_material);
        v("CONVO_SPRITE", CONVO_SPRITE);
        v("convo_complete_event", convo_complete_event);
        v("girl_close_up_position", girl_close_up_position);
        v("girl_close_up_look_at", girl_close_up_look_at);
        v("close_up_blend_seconds", close_up_blend_seconds);
        v("lumette_stand_point", lumette_stand_point);
        v("happy_paritcles", happy_paritcles);
        v("sign_being_held", sign_being_held);
        v("little_girl_point", little_girl_point);
        v("little_girl_visual", little_girl_visual);
    }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    // The heroine reached the girl (also wired from content): the beat plays once.
    void Activate();
    void ConversationComplete();
    void CloseSystem() override;
    void VideoAdRewardedListener(const AdResponseData&) override {}
    void RefreshAdVisuals(bool ad_available) override;

    bool promptShown() const { return prompt_shown_; }
    bool helped() const { return activated_; }
    bool closed() const { return closed_; }
    bool holdsHer() const;

private:
    void GiveBackRun();
    void CameraBack(float seconds);

    bool prompt_shown_ = false;
    bool activated_ = false;
    bool closed_ = false;
    uint64_t token_ = 0;
    Ref<CharacterControllerWidget> runner_;
    bool camera_moved_ = false;
};

}  // namespace lumette
