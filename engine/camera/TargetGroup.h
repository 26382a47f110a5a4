#pragma once
// A set of weighted transforms, each with a radius, that a virtual camera can follow or look at as one
// target: its centre is the weighted mean of the members' positions and its radius bounds every member's
// sphere. The group's own object is kept at the centre, so anything following its transform follows
// the group.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lumette {

struct TargetGroupMember {
    Ref<Transform> target;
    float weight = 1;
    float radius = 1;

    template <class V>
    void Fields(V& v) {
        v("target", target);
        v("weight", weight);
        v("radius", radius);
    }
};

class TargetGroup : public Component {
    LUMETTE_COMPONENT(TargetGroup)
public:
    std::vector<TargetGroupMember> members;

    template <class V>
    void Fields(V& v) {
        v("members", members);
    }

    // Adds a member, or updates weight and radius when the transform is already one.
    void AddMember(Transform* target, float weight = 1, float radius = 1);
    void RemoveMember(Transform* target);
    int FindMember(const Transform* target) const;  // index, or -1
    void Clear() { members.clear(); }
    // True when no member counts: none alive with a positive weight.
    bool IsEmpty() const;

    // Without counting members: the group's own position and a zero radius.
    Vec3 Centre() const;
    float BoundingRadius() const;

    // Moves the group's object to the centre; the camera rig calls it before the cameras.
    void UpdateTransform();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace lumette
