#pragma once
// The base of drawn UI elements: a colour and whether taps can land on it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lumette {

class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    template <class V>
    void Fields(V& v) {
        v("color", color);
        v("raycastTarget", raycastTarget);
    }
    RectTransform* rectTransform() const;
    // The colour as drawn: its alpha times the opacity of every group above it.
    Color EffectiveColor() const;
};

}  // namespace lumette
