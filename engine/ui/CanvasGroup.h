#pragma once
// Opacity and input switches for a whole UI subtree. Groups multiply down the hierarchy until one that
// ignores its parents.
#include "engine/core/Component.h"

namespace lumette {

class CanvasGroup final : public Component {
    LUMETTE_COMPONENT(CanvasGroup)
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;  // false: taps pass through everything below this group
    bool ignoreParentGroups = false;

    template <class V>
    void Fields(V& v) {
        v("alpha", alpha);
        v("interactable", interactable);
        v("blocksRaycasts", blocksRaycasts);
        v("ignoreParentGroups", ignoreParentGroups);
    }
};

// The product of the enabled groups' alphas on the object and above it, within [0, 1].
float GroupAlpha(const GameObject& go);
bool GroupsInteractable(const GameObject& go);
bool GroupsBlockRaycasts(const GameObject& go);

// A UI element whose rectangle clips its children, for drawing and for taps.
class Mask final : public Component {
    LUMETTE_COMPONENT(Mask)
public:
    bool showMaskGraphic = true;
    template <class V>
    void Fields(V& v) {
        v("showMaskGraphic", showMaskGraphic);
    }
};

}  // namespace lumette
