#pragma once
// The run screen's coin counter: shows the coins of the save record as they change.
#include "engine/core/Component.h"
#include "engine/ui/TextLabel.h"

namespace lumette {

class CoinCounterLabel : public Component {
    LUMETTE_COMPONENT(CoinCounterLabel)
public:
    Ref<TextLabel> label;
    template <class V>
    void Fields(V& v) {
        v("label", label);
    }
    void Update() override;

private:
    int shown_ = -1;
};

}  // namespace lumette
