#pragma once
// A stretchy piece between two bones: each frame, after bones and animation have moved, its object is
// placed half-way between them, turned so its local up runs from one to the other and sized so a unit
// shape standing on Y (2 tall, 1 across: the built-in capsule) covers the gap, plus a little overlap at
// each end. The neck uses it, so a neck gate visibly lengthens the neck instead of lifting a floating head.
#include "engine/core/Component.h"
#include "engine/core/RefList.h"
#include "engine/core/World.h"

namespace lumette {

class LimbSpan : public Component {
    LUMETTE_COMPONENT(LimbSpan)
public:
    Ref<Transform> from;
    Ref<Transform> to;
    float thickness = 0.1f;  // world units across
    float overlap = 0.02f;   // world units added past each end, so joints never show a gap

    template <class V>
    void Fields(V& v) {
        v("from", from);
        v("to", to);
        v("thickness", thickness);
        v("overlap", overlap);
    }

    void OnEnable() override;
    void OnDisable() override;
    // Places the piece between the bones now; the system calls it once per frame.
    void Fit();
};

// Fits every enabled span after animation and before the camera rig reads the scene.
class LimbSpanSystem : public WorldSystem {
public:
    explicit LimbSpanSystem(World&) {}
    void LateStep() override;
    int Order() const override { return 150; }

    void Add(LimbSpan* s) { spans_.Add(s); }
    void Remove(LimbSpan* s) { spans_.Remove(s); }

private:
    RefList<LimbSpan> spans_;
};

}  // namespace lumette
