/*
 * Runs the small moving pieces of a track, each component standing alone and driven by its own
 * engine callbacks. The conveyor links three others: it fills the rival's pick-up zone from its
 * placement points, turns its holder every frame, and on the rival's lane switches touch off for
 * those pick-ups. The button and the clip player wait for an outside call and then remember that
 * they were used. Continuous turns all multiply a rate by the step's time, so their speed doesn't
 * depend on the frame rate.
 */
#include "game/track/TrackMechanisms.h"

#include <cmath>

#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/runners/BotChoiceWidget.h"
#include "game/shared/ReachedLedger.h"
#include "game/track/ChoiceMetaDataWidget.h"
#include "game/track/PartsItemWidget.h"
#include "game/track/RunFeedback.h"
#include "game/track/RunnerContact.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(CircularConveyorWidget);
LUMETTE_REGISTER_COMPONENT(PhysicalButtonWidget);
LUMETTE_REGISTER_COMPONENT(RotationWidget);
LUMETTE_REGISTER_COMPONENT(Spinner);
LUMETTE_REGISTER_COMPONENT(SortingLayerWidget);
LUMETTE_REGISTER_COMPONENT(AnimationPlayerWidget);
LUMETTE_REGISTER_METHOD(AnimationPlayerWidget, Play);

// Listens on pick-ups at any depth under the points. The lane is tested at the moment of
// collection, not here, so a record marked as the rival's after Start is still respected; the Ref
// guards against a conveyor that is gone by then.
void CircularConveyorWidget::Start() {
    RebuildBotChoices();
    Ref<CircularConveyorWidget> self(this);
    for (auto& point : placement_points) {
        if (!point) continue;
        for (auto* item : point->gameObject()->GetComponentsInChildren<PartsItemWidget>())
            item->collected_callback.Add(this, [self] {
                // Only the heroine's turntable counts: the rival's copy hands its pick-ups out by plan.
                if (self && !self->IsLaneCopy()) ReachedLedger::Note("conveyor_pickup");
            });
    }
}

// Replaces whatever the zone listed before. Only active direct children of a point count, while
// Start and Init also reach nested pick-ups. It can be called again at will, since the list is
// cleared first.
void CircularConveyorWidget::RebuildBotChoices() {
    if (!botChoiceWidget) return;
    auto& list = botChoiceWidget->partsItemWidgets;
    list.clear();
    for (auto& point : placement_points) {
        if (!point) continue;
        for (GameObject* child : point->gameObject()->children())
            if (auto* item = child->GetComponent<PartsItemWidget>(); item && child->activeSelf())
                list.emplace_back(item);
    }
}

// Without any record the conveyor counts as the heroine's own.
bool CircularConveyorWidget::IsLaneCopy() const {
    // The layout keeps the element's record on the element itself when none was named.
    const ChoiceMetaDataWidget* record =
        choiceMetaDataWidget ? choiceMetaDataWidget.get() : GetComponent<ChoiceMetaDataWidget>();
    return record && record->is_bot_choice;
}

void CircularConveyorWidget::Update() {
    if (!rotated_content_holder) return;
    float dt = world().time().deltaTime;
    // Multiplying on the right turns the holder about its own axes. At 360 degrees per second,
    // speed 1 and a 0.02 s frame, it gains 7.2 degrees.
    rotated_content_holder->localRotation =
        rotated_content_holder->localRotation * math::Euler(SteadyTurn(rotation_per_second, speed, dt));
    // This has to follow the turn above: points carried by the holder have just been swung round,
    // and are set back here to one fixed rotation, given as angles in degrees.
    if (keep_points_facing_forward)
        for (auto& point : placement_points)
            if (point) point->SetRotation(math::Euler(face_forward_vector));
}

void CircularConveyorWidget::Init() {
    if (!IsLaneCopy()) return;
    RebuildBotChoices();
    for (auto& point : placement_points) {
        if (!point) continue;
        for (auto* item : point->gameObject()->GetComponentsInChildren<PartsItemWidget>()) {
            item->collider_enabled = false;
            SetTriggersEnabled(item->gameObject(), false);
        }
    }
}

void PhysicalButtonWidget::Awake() {
    EnsureTriggerBox(gameObject(), Vec3(0.9f, 0.6f, 0.9f), Vec3(0, 0.3f, 0));
    if (auto* top = button_top_renderer.get())
        if (auto material = top->material())
            material->SetMainColor(is_good ? Color(0, 1, 0, 1) : Color(1, 0, 0, 1));
}

void PhysicalButtonWidget::OnTriggerEnter(Collider& other) {
    RunnerEntered(ContactOf(other).tag);
}

// Other tags leave the button unpressed, so a rival crossing first doesn't use it up.
void PhysicalButtonWidget::RunnerEntered(const std::string& tag) {
    if (tag != "Player" || triggered_) return;
    // Set before the events fire, so an event that leads back here finds the button already
    // pressed and can't fire the list twice.
    triggered_ = true;
    if (auto* top = switch_moveable_Section.get()) top->localPosition.y = 0;
    RunFeedback::Sound("physical_button_pressed_sound", 0.3f);
    ReachedLedger::Note("pressure_button");
    Log::Info("Pressure button pressed");
    triggered_events.Invoke();
}

void RotationWidget::FixedUpdate() {
    Transform& t = my_rigidbody ? *my_rigidbody : transform();
    t.localRotation = t.localRotation *
                      math::Euler(SteadyTurn(rotation_vector, rotation_speed, world().time().fixedDeltaTime));
}

// Draws a new angle on every enable, so neighbouring spinners don't turn in unison.
void Spinner::OnEnable() {
    angle_ = Random::Global().Range(0.0f, 360.0f);
}

void Spinner::Update() {
    // The wrap keeps the angle small, and so precise, however long the level runs: 350 plus an 18
    // degree step gives 8. A negative Speed keeps the angle between -360 and 0 once it has passed
    // zero.
    angle_ = std::fmod(angle_ + Speed * 360 * world().time().deltaTime, 360.0f);
    transform().localRotation = math::Euler(Vec3(0, -angle_, 0));
}

float ClipBlend(float normalizedTime, bool loop) {
    // A time that is no finite number can't be placed in a cycle, so a loop rests and a single
    // play counts as finished.
    if (!std::isfinite(normalizedTime)) return loop ? 0.0f : 1.0f;
    float t = math::Clamp01(normalizedTime);
    if (loop) {
        // Folds the cycle into a there-and-back ramp: time 1.25 gives cycle 0.25 and t 0.5, the
        // peak comes at cycle 0.5, and 0.75 is back at 0.5.
        float cycle = normalizedTime - std::floor(normalizedTime);
        t = 1 - std::abs(2 * cycle - 1);
    }
    return math::SmoothStep01(t);
}

void SortingLayerWidget::Start() {
    Apply();
}

void SortingLayerWidget::Apply() {
    MeshRenderer* renderer = my_renderer ? my_renderer.get() : GetComponent<MeshRenderer>();
    if (!renderer) {
        Log::Warning(fmt("SortingLayerWidget {0}: no renderer to order", gameObject()->name));
        return;
    }
    renderer->sortingOrder = sorting_order;
    ReachedLedger::Note("sorting_layer");
}

Animation* AnimationPlayerWidget::Clips() {
    return my_animation ? my_animation.get() : GetComponent<Animation>();
}

void AnimationPlayerWidget::Play(const std::string& animation) {
    Animation* clips = Clips();
    if (!clips) {
        Log::Warning(fmt("AnimationPlayerWidget {0}: no animation to play", gameObject()->name));
        return;
    }
    bool named = !animation.empty() && clips->HasClip(animation);
    if (!animation.empty() && !named)
        Log::Warning(fmt("AnimationPlayerWidget {0}: no clip \"{1}\"; the default clip plays",
                         gameObject()->name, animation));
    // A refused play leaves the rest pose and the played state as they were.
    if (!(named ? clips->Play(animation) : clips->Play())) return;
    // Later plays keep the first rest pose; taking it again in mid-motion would shift the piece
    // further with each play.
    if (!played_ && animated) {
        rest_position_ = animated->localPosition;
        rest_rotation_ = animated->localRotation;
    }
    played_ = true;
    ReachedLedger::Note("animation_player");
}

void AnimationPlayerWidget::Update() {
    Animation* clips = Clips();
    if (!played_ || !animated || !clips) return;
    const std::string& clip = clips->currentClip();
    bool loop = false;
    for (const auto& c : clips->clips)
        if (c.name == clip) loop = c.loop;
    float t = ClipBlend(clips->normalizedTime(), loop);
    // Computed from the rest pose each frame rather than added to the last one, so no error builds
    // up. With an offset of 2 upwards and t 0.5, the piece stands 1 above its rest.
    animated->localPosition = rest_position_ + played_offset * t;
    animated->localRotation = rest_rotation_ * math::Euler(played_degrees * t);
}

}  // namespace lumette
