#pragma once
// Small moving pieces level authors put on the track and the scenery: a turning conveyor that carries
// pick-ups, a pressure button that fires the level's actions, a body turned every physics step, and a
// spinner turning at a steady pace from a random start.
#include <vector>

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

}  // namespace lumette
