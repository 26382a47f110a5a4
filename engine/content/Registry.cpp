/*
 * Keeps two maps from type name to factory, filled by the registration macros during static
 * initialisation and read by the Make methods, which return null for an unknown name.
 */
#include "engine/content/Registry.h"

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace lumette {

// Built on first use, so registrations in other .cpp files can run in whatever order.
Registry& Registry::Get() {
    static Registry registry;
    return registry;
}

// A repeated name replaces the earlier factory. The result only gives the macro's static something
// to initialise from.
bool Registry::AddComponent(const char* name, ComponentFactory f) {
    components_[name] = f;
    return true;
}

bool Registry::AddAsset(const char* name, AssetFactory f) {
    assets_[name] = f;
    return true;
}

std::unique_ptr<Component> Registry::MakeComponent(const std::string& name) const {
    auto it = components_.find(name);
    return it == components_.end() ? nullptr : it->second();
}

std::shared_ptr<DataAsset> Registry::MakeAsset(const std::string& name) const {
    auto it = assets_.find(name);
    return it == assets_.end() ? nullptr : it->second();
}

// Sorted by name, as the map is.
std::vector<std::string> Registry::ComponentNames() const {
    std::vector<std::string> out;
    for (auto& [n, f] : components_) out.push_back(n);
    return out;
}

}  // namespace lumette
