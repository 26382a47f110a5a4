/*
 * Turns the texts of authored calls into method calls at the moment the event fires. Registration
 * fills one shared table keyed by "Type.Method"; Invoke splits each call's text, finds the
 * component on the target and the invoker in the table, then joins the two. Names are resolved
 * again on each firing, so components added since the last one are found.
 */
#include "engine/core/EventList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace lumette {

Methods& Methods::Get() {
    // Built on first use, so registrations run by static initialisers find it ready in whatever
    // order they come.
    static Methods methods;
    return methods;
}

bool Methods::Add(const std::string& type, const std::string& method, Invoker invoker) {
    // Registering the same pair again replaces the earlier invoker.
    invokers_[type + "." + method] = std::move(invoker);
    return true;
}

const Methods::Invoker* Methods::Find(const std::string& type, const std::string& method) const {
    auto it = invokers_.find(type + "." + method);
    return it == invokers_.end() ? nullptr : &it->second;
}

void EventList::Invoke() {
    // A call may change this list (a screen closing itself); run a copy.
    auto list = calls;
    for (auto& c : list) {
        GameObject* go = c.target.get();
        // The first dot splits: in "GameManager.Restart" it is at 11, leaving "GameManager" and
        // "Restart".
        size_t dot = c.call.find('.');
        if (!go || dot == std::string::npos) {
            Log::Warning("Event call \"" + c.call +
                         "\" skipped: " + (go ? "expected Type.Method" : "its target is gone"));
            continue;
        }
        std::string type = c.call.substr(0, dot);
        std::string method = c.call.substr(dot + 1);
        try {
            if (type == "GameObject") {
                if (method == "SetActive") {
                    // A missing or non-boolean argument counts as true.
                    go->SetActive(c.arg.is_boolean() ? c.arg.get<bool>() : true);
                    continue;
                }
                Log::Warning("Event call \"" + c.call + "\" skipped: unknown method");
                continue;
            }
            Component* target = nullptr;
            for (auto& comp : go->components())
                if (type == comp->TypeName()) {
                    target = comp.get();
                    break;
                }
            const Methods::Invoker* invoker = Methods::Get().Find(type, method);
            if (!target || !invoker) {
                Log::Warning("Event call \"" + c.call + "\" on \"" + go->name +
                             "\" skipped: " + (!target ? "no such component" : "unknown method"));
                continue;
            }
            (*invoker)(*target, c.arg);
        } catch (const std::exception& e) {
            // Caught per call, so an argument that will not convert does not stop the calls after
            // it.
            Log::Error("Event call \"" + c.call + "\" failed: " + e.what());
        }
    }
    runtime.Invoke();
}

}  // namespace lumette
