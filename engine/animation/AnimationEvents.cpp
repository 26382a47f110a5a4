/*
 * Delivers a named event by climbing from the origin through its parents until some object's
 * components take it, calling each method through the registry.
 */
#include "engine/animation/AnimationEvents.h"

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"

namespace lumette {

int AnimationEvents::Send(GameObject* origin, const std::string& eventName) {
    std::string onlyType;
    std::string method = eventName;
    // Splits at the first dot: "Panel.close" calls close on components of type Panel only.
    if (size_t dot = eventName.find('.'); dot != std::string::npos) {
        onlyType = eventName.substr(0, dot);
        method = eventName.substr(dot + 1);
    }
    if (method.empty()) return 0;
    for (GameObject* go = origin; go && !go->IsDestroyed(); go = go->parent()) {
        // A receiver may add or remove components: call through checked handles taken beforehand.
        std::vector<Ref<Component>> targets;
        for (Component* c : go->GetComponents<Component>()) targets.emplace_back(c);
        int received = 0;
        for (auto& ref : targets) {
            Component* c = ref.get();
            if (!c || (!onlyType.empty() && onlyType != c->TypeName())) continue;
            // The lookup goes by the component's own type name, and the method is called with an
            // empty Json argument.
            if (const Methods::Invoker* invoke = Methods::Get().Find(c->TypeName(), method)) {
                (*invoke)(*c, Json());
                ++received;
            }
        }
        // Several components of one object may receive the event, but its parents are then not
        // asked.
        if (received > 0) return received;
    }
    return 0;
}

}  // namespace lumette
