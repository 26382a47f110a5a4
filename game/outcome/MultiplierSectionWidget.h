#pragma once
// One section of the multiplier dial: it covers from the previous section's max_angle (0 for the first)
// up to, not including, its own.
#include "engine/core/Component.h"
#include "engine/ui/TextLabel.h"

namespace lumette {

class MultiplierSectionWidget : public Component {
    LUMETTE_COMPONENT(MultiplierSectionWidget)
public:
    float max_angle = 0;  // degrees
    Ref<TextLabel> display_text;
    float multiplier_amount = 1;
    Vec3 normal_scale{1, 1, 1};
    Vec3 highlighted_scale{1.2f, 1.2f, 1.2f};

    template <class V>
    void Fields(V& v) {
        v("max_angle", max_angle);
        v("display_text", display_text);
        v("multiplier_amount", multiplier_amount);
        v("normal_scale", normal_scale);
        v("highlighted_scale", highlighted_scale);
    }

    void Highlight();
    void UnHighlight();
};

}  // namespace lumette
