#pragma once
// Touch aiming: one finger drags a hand (and the sight it carries) like a joystick: the hand moves the
// way the finger has gone from where it came down, faster the further it went, up to a reach. Every
// physics step while the finger is down, a ray from the camera through the sight's point on the screen
// finds what the sight is over. The aimed cannon aims its shot at a tile of its wheel with it.
#include "engine/core/Component.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

namespace lumette {

class Collider;

// The hand's velocity for a finger gone from `first` to `last` (pixels): along that way, scaled by
// min(distance, maxFingerDistance) ÷ maxFingerDistance × movementSpeed; zero below 0.00001 pixels.
Vec2 AimVelocity(const Vec2& first, const Vec2& last, float maxFingerDistance, float movementSpeed);

class WeaponControllerWidget : public Component {
    LUMETTE_COMPONENT(WeaponControllerWidget)
public:
    float rotation_sensitivity =
        30;  // how fast object_to_rotate turns to the sight: the share of the way closed per second
    Ref<Transform> object_to_rotate;    // turned so its up axis points at the sight
    Ref<Transform> aim_indicator;       // the sight: the ray goes through its point on the screen
    Ref<Camera> main_camera;            // the main camera when unset
    float MAX_FINGER_DISTANCE = 100;    // pixels of drag for full speed
    Ref<Transform> Hand;                // moved in its parent's plane
    Ref<Rigidbody> RightHandRigidbody;  // the hand's body, moved by its velocity (the hand itself without)
    float MOVEMENT_SPEED = 1;           // units per second at full drag
    float hand_reach = 1;               // how far the hand may go from where it started
    int layerMask = -1;                 // layers the sight's ray looks at

    template <class V>
    void Fields(V& v) {
        v("rotation_sensitivity", rotation_sensitivity);
        v("object_to_rotate", object_to_rotate);
        v("aim_indicator", aim_indicator);
        v("main_camera", main_camera);
        v("MAX_FINGER_DISTANCE", MAX_FINGER_DISTANCE);
        v("Hand", Hand);
        v("RightHandRigidbody", RightHandRigidbody);
        v("MOVEMENT_SPEED", MOVEMENT_SPEED);
        v("hand_reach", hand_reach);
        v("layerMask", layerMask);
    }

    // The last thing the sight's ray hit while the finger was down (cleared by Activate(true)). The hit's
    // collider pointer holds only until the next physics step; aimedCollider() keeps a checked handle.
    bool PROCESS_TARGET_WAS_HIT = false;
    RaycastHit TARGET_WAS_HIT;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    // Switches touch aiming on or off; off lets go of the finger and stops the hand.
    void Activate(bool activate);
    bool active() const { return interaction_; }
    bool fingerDown() const { return finger_down_; }
    int my_touch_id() const { return touch_id_; }
    // The collider the sight was last over, while it lives.
    Collider* aimedCollider() const;
    // Casts the sight's ray now (every physics step while the finger is down).
    void CastAim();

private:
    Camera* AimCamera() const;
    void Release();
    void TurnToSight(float seconds);

    bool interaction_ = true;
    bool finger_down_ = false;
    int touch_id_ = -1;
    Vec2 first_touch_position_{0, 0}, last_used_position_{0, 0};
    Vec3 hand_start_{0, 0, 0};
    Quat rotate_rest_{1, 0, 0, 0};
    Ref<Collider> aimed_;
};

}  // namespace lumette
