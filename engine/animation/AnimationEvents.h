#pragma once
// Animation events reach component methods by name, as authored in content ("endEvent":
// "loadingScreenOpenComplete"), through the method registry beside the component's class:
//     LUMETTE_REGISTER_METHOD(LoadingScreenManager, loadingScreenOpenComplete);
// An event goes to the animating object's components, or, when none of them takes it, to the nearest
// parent whose components do. "Type.Method" addresses that component type only. Disabled components
// receive events too: a manager that switched off its own frame updates still hears its panel's
// animations end.
#include <string>

namespace lumette {

class GameObject;

class AnimationEvents {
public:
    // Returns the number of components that received the event.
    static int Send(GameObject* origin, const std::string& eventName);
};

}  // namespace lumette
