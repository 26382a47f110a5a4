#pragma once
// Animation events reach component methods by name, as authored in content ("endEvent":
// "loadingScreenOpenComplete"). A component type opts in, in its .cpp:
//     LUMETTE_ANIMATION_EVENT(LoadingScreenManager, loadingScreenOpenComplete);
// An event goes to the animating object's components, or, when none of them takes it, to the nearest
// parent whose components do. Disabled components receive events too: a manager that switched off its own
// frame updates still hears its panel's animations end.
#include <functional>
#include <string>

namespace lumette {

class Component;
class GameObject;

class AnimationEvents {
public:
    // Calls the method when the component is of the handler's type; answers whether it was.
    using Handler = std::function<bool(Component&)>;

    static bool Register(const std::string& eventName, Handler handler);
    // Returns the number of components that received the event.
    static int Send(GameObject* origin, const std::string& eventName);
    static bool HasReceiverType(const std::string& eventName);
};

#define LUMETTE_ANIMATION_EVENT_CAT2(a, b) a##b
#define LUMETTE_ANIMATION_EVENT_CAT(a, b) LUMETTE_ANIMATION_EVENT_CAT2(a, b)
#define LUMETTE_ANIMATION_EVENT_NAMED(Type, EventName, Method)                          \
    static const bool LUMETTE_ANIMATION_EVENT_CAT(lumette_animation_event_, __LINE__) = \
        ::lumette::AnimationEvents::Register(EventName, [](::lumette::Component& c) {   \
            auto* target = dynamic_cast<Type*>(&c);                                     \
            if (!target) return false;                                                  \
            target->Method();                                                           \
            return true;                                                                \
        })
#define LUMETTE_ANIMATION_EVENT(Type, Method) LUMETTE_ANIMATION_EVENT_NAMED(Type, #Method, Method)

}  // namespace lumette
