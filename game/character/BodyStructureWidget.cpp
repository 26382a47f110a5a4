/*
 * Builds ALL_BONES by matching names: it collects the names below filter_bones_root, then lists
 * the transforms below the body that bear one of them, parents before children.
 */
#include "game/character/BodyStructureWidget.h"

#include <set>

#include "engine/content/Registry.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(BodyStructureWidget);

namespace {
void CollectNames(GameObject* go, std::set<std::string>& names) {
    for (GameObject* child : go->children()) {
        names.insert(child->name);
        CollectNames(child, names);
    }
}
void CollectMatching(GameObject* go, const std::set<std::string>& names, std::vector<Ref<Transform>>& out) {
    for (GameObject* child : go->children()) {
        if (names.count(child->name)) out.push_back(&child->transform());
        CollectMatching(child, names, out);
    }
}
}  // namespace

void BodyStructureWidget::GatherAllBonesAndFilter() {
    ALL_BONES.clear();
    // Without a filter root the list stays empty. The root's own name is not collected, only those
    // of its descendants.
    if (!filter_bones_root) return;
    std::set<std::string> names;
    CollectNames(filter_bones_root->gameObject(), names);
    CollectMatching(gameObject(), names, ALL_BONES);
}

}  // namespace lumette
