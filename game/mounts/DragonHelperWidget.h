#pragma once
// The little dragon a player can get on the start screen for a rewarded video. Once active it flies
// above the heroine for the rest of the level, shoots fireballs at the bad elements near it (never the
// rival's copies, never key-item tokens), and carries the coin each destroyed element leaves to her.
// Hidden and idle until then; the start screen switches it off where the offer is not made.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/track/MoneyItemWidget.h"

namespace lumette {

class IDetectionInfo;

// Whether the dragon shoots at an element it found: bad to meet, laid on the track (it has a choice
// record), not the rival's copy, and not a key-item token. Plain, for the shield's sense of the same.
bool DragonShoots(IDetectionInfo& info);

class DragonHelperWidget : public Component {
    LUMETTE_COMPONENT(DragonHelperWidget)
public:
    static Ref<DragonHelperWidget> scene_dragon;     // the level scene's dragon, waiting for the offer
    static Ref<DragonHelperWidget> ACTIVE_INSTANCE;  // the one helping now

    static constexpr int kDetectionSlots = 5;  // elements looked at per frame
    static constexpr float kDetectionRadius = 5;
    static constexpr float kShotSpacing = 0.05f;  // between the shots of one frame
    static constexpr float kFireballSeconds = 0.25f;
    static constexpr float kCoinFlightSeconds = 0.35f;
    static constexpr float kFollowRate = 8;
    static constexpr float kCoinRise = 0.25f;

    Ref<Animator> my_aniamtor;
    Ref<Transform> fire_from_point;
    Ref<GameObject> fireball_template;  // copied for each shot; a particle system on it flies along
    Ref<ParticleSystem> fireball_explosion_singleton;
    Vec3 follow_offset_vector{0, 5, 0};
    Ref<AudioSource> audio_source;
    std::string fireball_explosion_sound = "bomb_explosion_sound";
    std::vector<Ref<MeshRenderer>> visual_renderers;
    bool ACTIVATED = false;
    bool auto_set_visibility_to_false_on_start = true;
    Ref<MoneyItemWidget> coin_template;          // the hub's coin template when not set
    LayerMask detection_layermask = kAllLayers;  // the heroine's shield layers when she has a runner

    template <class V>
    void Fields(V& v) {
        v("my_aniamtor", my_aniamtor);
        v("fire_from_point", fire_from_point);
        v("fireball_template", fireball_template);
        v("fireball_explosion_singleton", fireball_explosion_singleton);
        v("follow_offset_vector", follow_offset_vector);
        v("audio_source", audio_source);
        v("fireball_explosion_sound", fireball_explosion_sound);
        v("visual_renderers", visual_renderers);
        v("auto_set_visibility_to_false_on_start", auto_set_visibility_to_false_on_start);
        v("coin_template", coin_template);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Activate();
    void SetVisualVisibility(bool visible);
    bool visible() const { return visible_; }
    // The shot delay of the c-th element found in one frame.
    static float ShotDelay(int c) { return static_cast<float>(c) * kShotSpacing; }
    // One frame's search: shoots at every bad element in range (at most kDetectionSlots) and switches its
    // collider off so it is not found again. Returns how many shots it started.
    int ScanAndShoot();
    int shots_fired() const { return shots_fired_; }
    int hits() const { return hits_; }

private:
    Routine DragonRoutine();
    Routine FireAtRoutine(Ref<Transform> target, Ref<Component> element, float delay);
    Routine BringMoneyToPlayerRoutine(Ref<MoneyItemWidget> money);
    // The heroine's point the coins fly to: her hip bone, else her body.
    Transform* CoinTarget() const;
    bool visible_ = true;
    int shots_fired_ = 0;
    int hits_ = 0;
};

}  // namespace lumette
