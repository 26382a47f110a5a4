#pragma once
// Who came through a trigger: the tag of the entering collider's attached body ("Player", "Bot") and
// that body's object.
#include <string>

namespace lumette {

class Collider;
class GameObject;

struct RunnerContact {
    std::string tag;
    GameObject* body = nullptr;
};

RunnerContact ContactOf(Collider& other);

}  // namespace lumette
