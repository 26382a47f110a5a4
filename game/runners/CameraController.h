#pragma once
// The run camera: follows the heroine along the track centre, turns with the track, tints the sky.
#include <optional>
#include <vector>

#include "engine/core/Component.h"

namespace lumette {

// The sky's top colour for a level's tint.
Color SkyTopFor(Color tint);

class CameraController : public Component {
    LUMETTE_COMPONENT(CameraController)
public:
    static Ref<CameraController> instance;
    Ref<Transform> my_camera;
    Ref<Transform> default_camera_point;
    Ref<Transform> TARGET;
    Ref<Transform> X_TARGET;
    std::vector<Color> background_colors;
    Color sky_tint = Color::White();
    float pixels_per_unit = 180;  // screen scale at the heroine's depth, for a 1080 × 1920 portrait screen
    Vec2 screen_size{1080, 1920};
    // Where the camera stands, from its own start, when a growth item pulls it fully back.
    Vec3 strong_pullback_offset{0, 2.4f, -3.6f};
    float strong_pullback_pitch = 8;  // degrees more looking down when fully back

    template <class V>
    void Fields(V& v) {
        v("my_camera", my_camera);
        v("X_TARGET", X_TARGET);
        v("background_colors", background_colors);
        v("pixels_per_unit", pixels_per_unit);
        v("screen_size", screen_size);
        v("strong_pullback_offset", strong_pullback_offset);
        v("strong_pullback_pitch", strong_pullback_pitch);
    }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    // Where a world point shows on screen, in pixels; the run camera looks down the track from behind.
    Vec3 WorldToScreen(const Vec3& world) const;
    float ScreenDistance(const Vec3& a, const Vec3& b) const;
    void MoveLocalCamera(const Vec3& local_pos, const Quat& local_rotation, float duration);
    // A station's own view: the camera eases over `seconds` to stand at a world point looking at another
    // (a close-up, the cannon's view), and EndView eases it back to where it stood before the first view.
    void StartView(const Vec3& at, const Vec3& look_at, float seconds);
    void EndView(float seconds);
    bool inView() const { return view_; }
    // While a loop carries her round, the camera follows her along the road at the height she went in
    // at, so the loop is seen whole instead of the view riding up and over with her.
    void HoldFollowHeight(float y) { held_height_ = y; }
    void ReleaseFollowHeight() { held_height_.reset(); }
    bool holdsFollowHeight() const { return held_height_.has_value(); }
    // A growth item asks, every frame, for the camera to stand this far (0 … 1) towards the pull-back
    // view; the camera eases there. Without asking it stays where it is.
    void PullBack(float progress);
    float pullback() const { return pullback_; }

private:
    Routine MoveLocalCameraRoutine(Vec3 local_pos, Quat local_rotation, float duration);
    RoutineHandle moveRoutine_;
    void EasePullBack(float dt);
    std::optional<float> pullback_target_;
    float pullback_ = 0, pullback_speed_ = 0;
    bool view_ = false;
    std::optional<float> held_height_;
    Vec3 view_from_position_{0};
    Quat view_from_rotation_{1, 0, 0, 0};
};

}  // namespace lumette
