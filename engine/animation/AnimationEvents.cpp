#include "engine/animation/AnimationEvents.h"

#include <map>
#include <vector>

#include "engine/core/Component.h"

namespace lumette {

namespace {
std::map<std::string, std::vector<AnimationEvents::Handler>>& Table() {
    static std::map<std::string, std::vector<AnimationEvents::Handler>> table;
    return table;
}
}  // namespace

bool AnimationEvents::Register(const std::string& eventName, Handler handler) {
    if (eventName.empty() || !handler) return false;
    Table()[eventName].push_back(std::move(handler));
    return true;
}

bool AnimationEvents::HasReceiverType(const std::string& eventName) {
    return Table().count(eventName) > 0;
}

int AnimationEvents::Send(GameObject* origin, const std::string& eventName) {
    auto it = Table().find(eventName);
    if (it == Table().end() || !origin) return 0;
    const auto& handlers = it->second;
    for (GameObject* go = origin; go; go = go->parent()) {
        if (go->IsDestroyed()) return 0;
        // Handlers may add or remove components: call through checked handles taken beforehand.
        std::vector<Ref<Component>> targets;
        for (Component* c : go->GetComponents<Component>()) targets.emplace_back(c);
        int received = 0;
        for (auto& ref : targets)
            for (auto& h : handlers)
                if (Component* c = ref.get()) received += h(*c) ? 1 : 0;
        if (received > 0) return received;
    }
    return 0;
}

}  // namespace lumette
