#pragma once
// A scroll view: a content rectangle moved inside a viewport by drags. Normalised position runs from 0
// (left, bottom) to 1 (right, top) and stays there: there is no overshoot.
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Geometry.h"
#include "engine/ui/RectTransform.h"

namespace lumette {

class ScrollRect final : public Component {
    LUMETTE_COMPONENT(ScrollRect)
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // null: this object's own rectangle
    bool horizontal = false;
    bool vertical = true;
    float scrollSensitivity = 1;
    Callback<Vec2> onValueChanged;

    template <class V>
    void Fields(V& v) {
        v("content", content);
        v("viewport", viewport);
        v("horizontal", horizontal);
        v("vertical", vertical);
        v("scrollSensitivity", scrollSensitivity);
    }

    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({normalizedPosition().x, v}); }
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float h) { SetNormalizedPosition({h, normalizedPosition().y}); }
    // Moves the content by a drag in canvas units (only along the enabled axes), within its limits.
    void ScrollBy(Vec2 canvasDelta);

private:
    bool Measure(Rect& view, Rect& box) const;
};

}  // namespace lumette
