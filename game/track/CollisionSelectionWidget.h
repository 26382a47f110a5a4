#pragma once
// A volume that hands its gate to the heroine when she flies through it (the cannon's wheel of
// choices), once; the bot passes through. The collection is the set of such volumes on one wheel.
#include <vector>

#include "engine/core/Component.h"
#include "game/track/GateWidget.h"

namespace lumette {

class CollisionSelectionWidget : public Component {
    LUMETTE_COMPONENT(CollisionSelectionWidget)
public:
    Ref<GateWidget> gateWidget;

    template <class V>
    void Fields(V& v) {
        v("gateWidget", gateWidget);
    }

    void OnTriggerEnter(Collider& other) override;
    // "Player": the heroine collects the gate and the volume goes (the gate itself stays hidden).
    void RunnerEntered(const std::string& tag);
};

class CollisionSelectionCollectionWidget : public Component {
    LUMETTE_COMPONENT(CollisionSelectionCollectionWidget)
public:
    std::vector<Ref<CollisionSelectionWidget>> collisionSelectionWidgets;

    template <class V>
    void Fields(V& v) {
        v("collisionSelectionWidgets", collisionSelectionWidgets);
    }

    // One flight through the wheel brings one gate: the first volume she meets takes the pass, even
    // where she brushes two neighbours at once.
    bool Claim(CollisionSelectionWidget* volume);
    CollisionSelectionWidget* taken() const { return taken_.get(); }

private:
    Ref<CollisionSelectionWidget> taken_;
};

}  // namespace lumette
