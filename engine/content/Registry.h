#pragma once
// Component and data-asset types by name, for the content loader. Register in the type's .cpp:
//     LUMETTE_REGISTER_COMPONENT(GateWidget);
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/DataAsset.h"

namespace lumette {

class Component;

class Registry {
public:
    // Plain functions: a std::function for each of the hundreds of registered types costs a page's
    // download several times what the types' own factories do.
    using ComponentFactory = std::unique_ptr<Component> (*)();
    using AssetFactory = std::shared_ptr<DataAsset> (*)();

    static Registry& Get();
    bool AddComponent(const char* name, ComponentFactory f);
    bool AddAsset(const char* name, AssetFactory f);
    std::unique_ptr<Component> MakeComponent(const std::string& name) const;
    std::shared_ptr<DataAsset> MakeAsset(const std::string& name) const;
    std::vector<std::string> ComponentNames() const;

private:
    std::map<std::string, ComponentFactory> components_;
    std::map<std::string, AssetFactory> assets_;
};

// The counter, not the line, names each registration: in a unity build several .cpp files share one
// translation unit, and two registrations may stand on the same line of different files.
#define LUMETTE_REGISTRY_CAT2(a, b) a##b
#define LUMETTE_REGISTRY_CAT(a, b) LUMETTE_REGISTRY_CAT2(a, b)
#define LUMETTE_REGISTER_COMPONENT(Type)                                       \
    static const bool LUMETTE_REGISTRY_CAT(lumette_registered_, __COUNTER__) = \
        ::lumette::Registry::Get().AddComponent(                               \
            #Type, []() -> std::unique_ptr<::lumette::Component> { return std::make_unique<Type>(); })
#define LUMETTE_REGISTER_ASSET(Type)                                           \
    static const bool LUMETTE_REGISTRY_CAT(lumette_registered_, __COUNTER__) = \
        ::lumette::Registry::Get().AddAsset(                                   \
            #Type, []() -> std::shared_ptr<::lumette::DataAsset> { return std::make_shared<Type>(); })

}  // namespace lumette
