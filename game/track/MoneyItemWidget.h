#pragma once
// A spinning coin on the heroine's lane.
#include "engine/core/Component.h"

namespace lumette {

class MoneyItemWidget : public Component {
    LUMETTE_COMPONENT(MoneyItemWidget)
public:
    Ref<Transform> visual_holder;
    bool collider_enabled = true;
    int coin_increment_amount = 5;
    Vec3 spin_speed{0, 180, 0};  // degrees per second

    template <class V>
    void Fields(V& v) {
        v("visual_holder", visual_holder);
        v("collider_enabled", collider_enabled);
        v("coin_increment_amount", coin_increment_amount);
        v("spin_speed", spin_speed);
    }

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void RunnerEntered(const std::string& tag);
    // The heroine takes the coin; a second call does nothing.
    void Collect();
    bool taken() const { return taken_; }

private:
    Routine SpinRoutine();
    bool taken_ = false;
    bool spinning_ = true;
    // The turn of one frame, kept while the frame's length and the speed stay the same (most frames).
    bool stepKnown_ = false;
    Vec3 stepAngles_{0, 0, 0};
    Quat stepTurn_{1, 0, 0, 0};
};

}  // namespace lumette
