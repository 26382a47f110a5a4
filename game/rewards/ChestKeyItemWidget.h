#pragma once
// A chest key on the track: it spins until the heroine runs through it, then adds one key to the save
// record (saved with the level's end).
#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"

namespace lumette {

class ChestKeyItemWidget : public Component {
    LUMETTE_COMPONENT(ChestKeyItemWidget)
public:
    Ref<Transform> visual_holder;
    Ref<ParticleSystem> collected_effect;
    bool triggered = false;
    Vec3 rotation{0, 180, 0};  // degrees per second
    bool spin = true;

    template <class V>
    void Fields(V& v) {
        v("visual_holder", visual_holder);
        v("collected_effect", collected_effect);
        v("rotation", rotation);
        v("spin", spin);
    }

    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    // A runner with this body tag came through.
    void RunnerEntered(const std::string& tag);
};

}  // namespace lumette
