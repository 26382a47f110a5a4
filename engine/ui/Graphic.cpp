/*
 * Holds the small shared parts of drawn elements: finding the rect beside them, fading their
 * colour by the groups, and reading the fill safely.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/content/Registry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace lumette {

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

Color Graphic::EffectiveColor() const {
    Color c = color;
    c.a *= GroupAlpha(*gameObject());
    return c;
}

float Image::fillAmount() const {
    // Clamping alone does not settle NaN, so it reads as an empty fill.
    return std::isnan(fillAmount_) ? 0.0f : math::Clamp01(fillAmount_);
}

LUMETTE_REGISTER_COMPONENT(Image);
LUMETTE_REGISTER_COMPONENT(TextLabel);

}  // namespace lumette
