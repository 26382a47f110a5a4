/*
 * Combines the settings of the groups on an object and its ancestors, all three queries sharing
 * one upward walk.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/content/Registry.h"

namespace lumette {

namespace {
// Calls f on every enabled group from the object upwards, stopping after one that ignores its parents.
template <class F>
void ForGroups(const GameObject& go, F&& f) {
    for (const GameObject* o = &go; o; o = o->parent()) {
        bool stop = false;
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            // A disabled group is skipped whole, so its ignoreParentGroups does not stop the walk
            // either.
            if (!g->enabled()) continue;
            f(*g);
            // Tested only after the inner loop, so other groups on the same object still count.
            stop |= g->ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

float GroupAlpha(const GameObject& go) {
    float a = 1;
    // Clamped group by group: an alpha of 3 counts as 1 and cannot brighten a 0.5 above it.
    ForGroups(go, [&](const CanvasGroup& g) { a *= math::Clamp01(g.alpha); });
    return a;
}

bool GroupsInteractable(const GameObject& go) {
    bool ok = true;
    ForGroups(go, [&](const CanvasGroup& g) { ok &= g.interactable; });
    return ok;
}

bool GroupsBlockRaycasts(const GameObject& go) {
    bool ok = true;
    ForGroups(go, [&](const CanvasGroup& g) { ok &= g.blocksRaycasts; });
    return ok;
}

LUMETTE_REGISTER_COMPONENT(CanvasGroup);
LUMETTE_REGISTER_COMPONENT(Mask);

}  // namespace lumette
