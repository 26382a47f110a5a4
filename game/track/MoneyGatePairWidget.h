#pragma once
#include "engine/core/Component.h"
#include "game/track/GateWidget.h"

namespace lumette {

// A gate pair that stands in for a mini-game station where the level set forbids them.
class MoneyGatePairWidget : public Component {
    LUMETTE_COMPONENT(MoneyGatePairWidget)
public:
    Ref<GateWidget> good_gate;
    Ref<GateWidget> bad_gate;
    template <class V>
    void Fields(V& v) {
        v("good_gate", good_gate);
        v("bad_gate", bad_gate);
    }
};

}  // namespace lumette
