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

private:
    void Pay();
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
    // where she brushes two neighbours at once. Returns the volume that pays (the aimed one when a shot
    // was aimed), or none once the pass is taken.
    CollisionSelectionWidget* Claim(CollisionSelectionWidget* volume);
    CollisionSelectionWidget* taken() const { return taken_.get(); }
    // An aimed shot: whichever volume she meets, this one pays. Only a volume of this wheel is taken.
    void Aim(CollisionSelectionWidget* volume);
    CollisionSelectionWidget* aimed() const { return aimed_.get(); }

private:
    Ref<CollisionSelectionWidget> taken_;
    Ref<CollisionSelectionWidget> aimed_;
};

}  // namespace lumette
