#pragma once
// Small moving pieces level authors put on the track and the scenery: a turning conveyor that carries
// pick-ups, a pressure button that fires the level's actions, a body turned every physics step, a
// spinner turning at a steady pace from a random start, a surface's drawing order among see-through
// ones, and a clip played when the level says so.
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/render/MeshRenderer.h"
#include "game/track/TrackInterfaces.h"

namespace lumette {

class BotChoiceWidget;
class ChoiceMetaDataWidget;

// The turn of a conveyor (or any steady rotation) over `seconds`, in degrees about each axis.
inline Vec3 SteadyTurn(const Vec3& degreesPerSecond, float speed, float seconds) {
    return degreesPerSecond * speed * seconds;
}

class CircularConveyorWidget : public Component, public IChoice {
    LUMETTE_COMPONENT(CircularConveyorWidget)
public:
    Ref<Transform> rotated_content_holder;
    float speed = 1;
    Vec3 rotation_per_second{0, 360, 0};
    std::vector<Ref<Transform>> placement_points;
    bool keep_points_facing_forward = false;
    Vec3 face_forward_vector{0, 0, 0};
    Ref<BotChoiceWidget> botChoiceWidget;
    Ref<ChoiceMetaDataWidget> choiceMetaDataWidget;

    template <class V>
    void Fields(V& v) {
        v("rotated_content_holder", rotated_content_holder);
        v("speed", speed);
        v("placement_points", placement_points);
        v("keep_points_facing_forward", keep_points_facing_forward);
        v("face_forward_vector", face_forward_vector);
        v("botChoiceWidget", botChoiceWidget);
        v("choiceMetaDataWidget", choiceMetaDataWidget);
    }

    void Start() override;
    void Update() override;
    // The bot's zone lists the pick-ups standing on the points, in point order.
    void RebuildBotChoices();
    bool IsLaneCopy() const;

    // On the rival's lane copy the pick-ups are hers only through the zone, never by touch.
    void Init() override;
    void LayoutComplete() override {}
};

class PhysicalButtonWidget : public Component {
    LUMETTE_COMPONENT(PhysicalButtonWidget)
public:
    EventList triggered_events;
    Ref<Transform> switch_moveable_Section;  // the button's top, pressed down to y 0
    bool is_good = true;
    Ref<MeshRenderer> button_top_renderer;

    template <class V>
    void Fields(V& v) {
        v("triggered_events", triggered_events);
        v("switch_moveable_Section", switch_moveable_Section);
        v("is_good", is_good);
        v("button_top_renderer", button_top_renderer);
    }

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void RunnerEntered(const std::string& tag);
    bool pressed() const { return triggered_; }

private:
    bool triggered_ = false;
};

class RotationWidget : public Component {
    LUMETTE_COMPONENT(RotationWidget)
public:
    Ref<Transform> my_rigidbody;  // the turned body (this object when unset)
    Vec3 rotation_vector{0, 180, 0};
    float rotation_speed = 1;

    template <class V>
    void Fields(V& v) {
        v("my_rigidbody", my_rigidbody);
        v("rotation_vector", rotation_vector);
        v("rotation_speed", rotation_speed);
    }
    void FixedUpdate() override;
};

class Spinner : public Component {
    LUMETTE_COMPONENT(Spinner)
public:
    float Speed = 1;  // turns per second, clockwise seen from above

    template <class V>
    void Fields(V& v) {
        v("Speed", Speed);
    }
    void OnEnable() override;
    void Update() override;
    float angle() const { return angle_; }

private:
    float angle_ = 0;
};

// Where a pose driven by a legacy clip stands at the clip's normalised time, from 0 (at rest) to 1
// (played), eased: a clip that plays once stays played at its end; a looping one goes there and back
// each cycle.
float ClipBlend(float normalizedTime, bool loop);

// Sets a renderer's place among see-through surfaces: a lower order draws first, under the others
// whatever their distance (a wide pool's water under the gates standing in it).
class SortingLayerWidget : public Component {
    LUMETTE_COMPONENT(SortingLayerWidget)
public:
    Ref<MeshRenderer> my_renderer;  // this object's renderer when unset
    int sorting_order = -10;

    template <class V>
    void Fields(V& v) {
        v("my_renderer", my_renderer);
        v("sorting_order", sorting_order);
    }
    void Start() override;
    // Gives the renderer the order now (at the first frame, and again when content changes it).
    void Apply();
};

// Plays its object's legacy clip when the level asks (a pressure button's or a trigger's event list:
// "AnimationPlayerWidget.Play"). Clips carry only their timing here, so `animated` follows the clip,
// eased from where it rests to that place moved by `played_offset` and turned by `played_degrees`.
class AnimationPlayerWidget : public Component {
    LUMETTE_COMPONENT(AnimationPlayerWidget)
public:
    Ref<Animation> my_animation;  // this object's animation when unset
    Ref<Transform> animated;      // what the clip moves; nothing moves when unset
    Vec3 played_offset{0, 0, 0};
    Vec3 played_degrees{0, 0, 0};

    template <class V>
    void Fields(V& v) {
        v("my_animation", my_animation);
        v("animated", animated);
        v("played_offset", played_offset);
        v("played_degrees", played_degrees);
    }
    void Update() override;
    // A clip the animation holds by that name plays; an empty name, or one it lacks (logged), plays its
    // default clip. The first play takes the animated piece's pose then as its rest.
    void Play(const std::string& animation);
    bool played() const { return played_; }

private:
    Animation* Clips();
    Vec3 rest_position_{0, 0, 0};
    Quat rest_rotation_{1, 0, 0, 0};
    bool played_ = false;
};

}  // namespace lumette
