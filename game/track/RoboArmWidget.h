#pragma once
// A robot arm beside the road holding a pick-up out over it (the robot_arms template holds two).
#include "engine/animation/Animation.h"
#include "engine/core/Component.h"

namespace lumette {

class PartsItemWidget;

// A robot arm that holds a pick-up out over the road. When the item is taken (by either runner) it plays
// its clip "collected_legacy", and its joint swings up and away over the clip, eased.
class RoboArmWidget : public Component {
    LUMETTE_COMPONENT(RoboArmWidget)
public:
    static constexpr const char* kCollectedClip = "collected_legacy";
    Ref<PartsItemWidget> parts_item;
    Ref<Animation> my_animation;
    Ref<Transform> joint;               // what swings
    Vec3 retracted_degrees{-75, 0, 0};  // the joint's turn once the clip has played

    template <class V>
    void Fields(V& v) {
        v("parts_item", parts_item);
        v("my_animation", my_animation);
        v("joint", joint);
        v("retracted_degrees", retracted_degrees);
    }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void ItemCollected();
    bool retracting() const { return retracting_; }

private:
    bool retracting_ = false;
    Quat rest_{1, 0, 0, 0};
    Ref<PartsItemWidget> listened_;
};

}  // namespace lumette
