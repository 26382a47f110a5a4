/*
 * Fits the arch's parts to two lateral offsets; parts that are not assigned are skipped.
 */
#include "game/track/FinishArch.h"

#include <algorithm>

#include "engine/content/Registry.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(FinishArch);

void FinishArch::Span(float leftX, float rightX) {
    // The ends may come in either order: 3 and -1 become -1 and 3, giving middle 1, width 4,
    // banner scale 4.2 and face scale 3.9.
    if (rightX < leftX) std::swap(leftX, rightX);
    const float mid = (leftX + rightX) * 0.5f, width = rightX - leftX;
    if (left) left->localPosition.x = leftX;
    if (right) right->localPosition.x = rightX;
    if (banner) {
        banner->localPosition.x = mid;
        banner->localScale.x = width + 0.2f;
    }
    if (banner_face) {
        banner_face->localPosition.x = mid;
        // The floor keeps the scale positive when the pillars nearly meet.
        banner_face->localScale.x = std::max(0.1f, width - 0.1f);
    }
    if (sign) sign->localPosition.x = mid;
}

}  // namespace lumette
