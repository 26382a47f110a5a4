#pragma once
// One view of the camera rig. The brain shows the live one: the highest priority among enabled virtual
// cameras, the most recently enabled winning ties. Every frame an enabled camera places its own object:
//   - with a follow target: at the target plus followOffset (in the target's frame, or the world's),
//     eased by followDamping;
//   - with a look-at target: turned to face it; otherwise keeping its own rotation.
// A target whose object carries a TargetGroup stands for the group's centre; with frameGroup the camera
// also backs away along its view until the group's bounding sphere fits the lens.
#include "engine/camera/CameraPose.h"
#include "engine/core/Component.h"

namespace lumette {

class TargetGroup;

enum class FollowSpace { target, world };

}  // namespace lumette

LUMETTE_ENUM_NAMES(lumette::FollowSpace,
                   {{lumette::FollowSpace::target, "target"}, {lumette::FollowSpace::world, "world"}});

namespace lumette {

class VirtualCamera : public Component {
    LUMETTE_COMPONENT(VirtualCamera)
public:
    int priority = 10;
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    Vec3 followOffset{0, 2, -6};
    FollowSpace followSpace = FollowSpace::target;
    float followDamping = 0;  // seconds to close most of the gap; 0 is rigid
    float fieldOfView = 60;   // vertical lens angle in degrees
    bool frameGroup = false;

    template <class V>
    void Fields(V& v) {
        v("priority", priority);
        v("follow", follow);
        v("lookAt", lookAt);
        v("followOffset", followOffset);
        v("followSpace", followSpace);
        v("followDamping", followDamping);
        v("fieldOfView", fieldOfView);
        v("frameGroup", frameGroup);
    }

    // Places the camera for this frame (the rig calls it once per frame for each enabled camera).
    void UpdatePose(float deltaTime);
    // Where the camera is now and its lens.
    CameraPose pose() const;
    // Jumps to the target at once, dropping the damping lag (after a teleport or when going live).
    void SnapToTarget() { snap_ = true; }
    // Counts as most recently enabled, winning priority ties.
    void Prioritize();
    long long activationOrder() const { return activationOrder_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    static Vec3 TargetPoint(const Transform& t);
    long long activationOrder_ = 0;
    bool snap_ = true;
};

}  // namespace lumette
