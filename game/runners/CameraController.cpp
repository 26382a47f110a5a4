/*
 * Keeps a rig at the heroine's place on the track and moves the camera under that rig. Awake
 * records the camera's starting pose, Start picks the target and detaches the rig, and LateUpdate
 * then follows, turns and eases the pull-back. Timed moves, station views and the pull-back all
 * write the camera's local pose, so they share moveRoutine_: a new move stops the old one, and the
 * pull-back waits while one runs.
 */
#include "game/runners/CameraController.h"

#include "engine/content/Registry.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/RenderWorld.h"
#include "game/character/CharacterStructureWidget.h"
#include "game/keyitems/KeyItemRules.h"
#include "game/runners/LumetteCharacterControllerWidget.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(CameraController);

Ref<CameraController> CameraController::instance;

Color SkyTopFor(Color tint) {
    // The tints are pale; deepened a little they read as sky above the paler horizon.
    constexpr float kDeepen = 0.85f;
    return {tint.r * kDeepen, tint.g * kDeepen, tint.b * kDeepen, 1};
}

void CameraController::Awake() {
    instance = this;
    // An inactive marker under the same parent keeps the camera's starting pose; the pull-back is
    // measured from it, not from wherever the camera has got to.
    if (my_camera) {
        GameObject* copy =
            world().CreateGameObject("default_camera_point", my_camera->gameObject()->parent());
        copy->transform().SetPosition(my_camera->position());
        copy->transform().SetRotation(my_camera->rotation());
        copy->transform().localScale = my_camera->localScale;
        copy->SetActive(false);
        default_camera_point = &copy->transform();
    }
    if (!X_TARGET) X_TARGET = &world().CreateGameObject("X_TARGET")->transform();
    if (!background_colors.empty()) {
        // The upper end of Range is exclusive, so the size itself is the right bound and the list
        // must not be empty.
        sky_tint = background_colors[Random::Global().Range(0, static_cast<int>(background_colors.size()))];
        RenderWorld::Of(world()).settings.skyTopColor = SkyTopFor(sky_tint);
    }
}

void CameraController::Start() {
    if (auto* runner = LumetteCharacterControllerWidget::instance.get()) {
        if (auto* c = runner->characterStructureWidget.get())
            TARGET = &c->transform();
        else
            TARGET = &runner->transform();
    }
    gameObject()->SetParent(nullptr, true);
}

void CameraController::LateUpdate() {
    if (!TARGET || !X_TARGET) return;
    // The heroine's place without her sideways steering: the track centre's sideways position, so
    // steering does not sway the camera. Measured across the track, which need not run along z.
    Vec3 t = TARGET->position();
    Vec3 side = X_TARGET->right();
    // Takes away the part of her offset that lies along the side axis. With side (1, 0, 0), her at
    // (2, 0, 30) and X_TARGET at (0.5, 0, 28), the dot product is 1.5 and the rig goes to (0.5, 0,
    // 30).
    Vec3 at = t - side * glm::dot(t - X_TARGET->position(), side);
    if (held_height_) at.y = *held_height_;
    transform().SetPosition(at);
    // Turns a part of the way each frame, 0.064 at a dt of 0.016; the clamp keeps a long frame
    // from turning past the goal.
    if (auto* runner = LumetteCharacterControllerWidget::instance.get())
        if (runner->pure_point)
            transform().SetRotation(glm::slerp(transform().rotation(), runner->pure_point->rotation(),
                                               math::Clamp01(world().time().deltaTime * 4)));
    EasePullBack(world().time().deltaTime);
}

void CameraController::PullBack(float progress) {
    // Only stores the request for the next LateUpdate; of several calls before it, the last one
    // counts.
    pullback_target_ = math::Clamp01(progress);
}

void CameraController::EasePullBack(float dt) {
    // A request made during a timed move or a view stays stored and is taken up when that routine
    // has ended.
    if (!pullback_target_ || !my_camera || !default_camera_point || IsRunning(moveRoutine_)) return;
    // Critically damped towards the asked place, a third of a second to settle.
    pullback_ = keyitem::SmoothDamp(pullback_, *pullback_target_, pullback_speed_, 0.3f, dt);
    // Used up here, so without a new request the next frame returns early and the camera holds its
    // place.
    pullback_target_.reset();
    // At a pullback_ of 0.5 the default offset gives (0, 1.2, -1.8) and the default pitch 4
    // degrees.
    my_camera->localPosition = default_camera_point->localPosition + strong_pullback_offset * pullback_;
    my_camera->localRotation =
        default_camera_point->localRotation * math::Euler(Vec3(strong_pullback_pitch * pullback_, 0, 0));
}

Vec3 CameraController::WorldToScreen(const Vec3& w) const {
    Vec3 local = glm::inverse(transform().rotation()) * (w - transform().position());
    // A flat mapping that leaves out depth. With the default screen the rig's own place shows at
    // (540, 640), and a point one unit to its right at (720, 640).
    return Vec3(screen_size.x / 2 + local.x * pixels_per_unit, screen_size.y / 3 + local.y * pixels_per_unit,
                0);
}

float CameraController::ScreenDistance(const Vec3& a, const Vec3& b) const {
    return glm::length(WorldToScreen(a) - WorldToScreen(b));
}

void CameraController::MoveLocalCamera(const Vec3& local_pos, const Quat& local_rotation, float duration) {
    // Two routines writing the same local pose would fight each other, so the running one goes
    // first.
    StopRoutine(moveRoutine_);
    moveRoutine_ = StartRoutine(MoveLocalCameraRoutine(local_pos, local_rotation, duration));
}

namespace {

// A station's view is a place in the world: the rig may still move under it (she is put into a seat, a
// barrel), so the camera's place under the rig is worked out anew each frame until the view ends.
Routine ViewRoutine(CameraController& rig, Vec3 at, Quat look, float duration) {
    Ref<Transform> camera = rig.my_camera;
    if (!camera) co_return;
    Vec3 fromPos = camera->localPosition;
    Quat fromRot = camera->localRotation;
    double start = rig.world().time().time;
    while (camera && rig.inView()) {
        float t = duration > 0
                      ? math::Clamp01(static_cast<float>((rig.world().time().time - start) / duration))
                      : 1.f;
        // A camera without a parent is converted through the rig's transform instead.
        Transform& parent = camera->parent() ? *camera->parent() : rig.transform();
        camera->localPosition = fromPos + (parent.InverseTransformPoint(at) - fromPos) * t;
        camera->localRotation = glm::slerp(fromRot, glm::inverse(parent.rotation()) * look, t);
        co_await NextFrame();
    }
}

}  // namespace

void CameraController::StartView(const Vec3& at, const Vec3& look_at, float seconds) {
    if (!my_camera) return;
    // Only the first of several views in a row stores the pose to return to; a later one would
    // store a pose from the middle of a view.
    if (!view_) {
        view_from_position_ = my_camera->localPosition;
        view_from_rotation_ = my_camera->localRotation;
        view_ = true;
    }
    Vec3 d = look_at - at;
    // When both points coincide there is no direction to look along, so the camera keeps its
    // present rotation.
    Quat look = glm::length(d) > 1e-5f ? math::LookRotation(glm::normalize(d)) : my_camera->rotation();
    StopRoutine(moveRoutine_);
    moveRoutine_ = StartRoutine(ViewRoutine(*this, at, look, seconds));
}

void CameraController::EndView(float seconds) {
    if (!view_) return;
    // Cleared first, as this is also the condition that ends the view's loop.
    view_ = false;
    MoveLocalCamera(view_from_position_, view_from_rotation_, seconds);
}

Routine CameraController::MoveLocalCameraRoutine(Vec3 local_pos, Quat local_rotation, float duration) {
    if (!my_camera) co_return;
    Vec3 fromPos = my_camera->localPosition;
    Quat fromRot = my_camera->localRotation;
    double start = world().time().time;
    while (my_camera) {
        // A duration of zero or less gives 1 at once, so the camera jumps to its goal in a single
        // step.
        float t =
            duration > 0 ? math::Clamp01(static_cast<float>((world().time().time - start) / duration)) : 1.f;
        my_camera->localPosition = fromPos + (local_pos - fromPos) * t;
        my_camera->localRotation = glm::slerp(fromRot, local_rotation, t);
        // Checked after the pose is written, so the move ends exactly on its goal.
        if (t >= 1) break;
        co_await NextFrame();
    }
}

}  // namespace lumette
