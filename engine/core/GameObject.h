/*
 * Lets game code reach the scene tree and look up components by type, on one object, down through
 * its children or up through its parents. The constructor is private, so objects are made through
 * the friend classes. Two static counters, shared by all objects, let caches elsewhere notice that
 * the tree has changed. The lookup templates of Component are defined here too, since they need
 * the complete GameObject.
 */
#pragma once
// A node of the scene: name, tag, layer, active flag, parent and children, components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace lumette {

// Declared only; the full Transform header is included at the end, once GameObject is complete.
class Transform;
class World;

class GameObject final : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    ~GameObject() override;

    Transform& transform() const { return *transform_; }
    World& world() const { return *world_; }
    int sceneHandle() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool CompareTag(std::string_view t) const { return tag == t; }

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    GameObject* root();
    // A null parent makes this a root. With worldPositionStays false the local values are kept, so
    // the object moves to wherever they place it under the new parent.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    // Larger than any real list of siblings; SetSiblingIndex clamps it to the end.
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Finds a descendant by a path of names, "Canvas/StartButton".
    GameObject* Find(const std::string& path) const;
    bool IsDestroyed() const { return destroyed_; }

    template <class T>
    T* AddComponent() {
        // The object takes ownership in Attach, so the returned pointer is borrowed and must not
        // be deleted.
        auto c = std::make_unique<T>();
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> c) { return Attach(std::move(c)); }

    // Matches by dynamic_cast, so asking for a base class finds a derived component. The first
    // match in list order wins, components marked destroyed are skipped, and null means none.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Searches depth first, this object before its children. Unless includeInactive is set, an
    // inactive object hides its whole subtree.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    // Appends to out without clearing it, which lets the recursion gather into one list, parents
    // before children.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto* child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    // Starts at this object, not at its parent, and pays no heed to active flags.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Changes whenever any parent link or component list changes, so a cache of "my body" can tell it is
    // stale with one comparison.
    static uint64_t HierarchyVersion() { return hierarchyVersion_; }
    static void TouchHierarchy() { ++hierarchyVersion_; }
    // Changes only when an existing object's parent link changes (a new object's first parent, or a new
    // component, changes no one else's chain), so world matrices outlast the objects a run keeps adding.
    static uint64_t LinkVersion() { return linkVersion_; }
    // A new link is a change of hierarchy as well, so both counters move.
    static void TouchLinks() {
        ++linkVersion_;
        ++hierarchyVersion_;
    }

private:
    friend class World;
    friend class Component;
    // Starting at 1 leaves 0 free for a cache that has not been filled yet.
    static inline uint64_t hierarchyVersion_ = 1;
    static inline uint64_t linkVersion_ = 1;
    GameObject(World& world, std::string name);
    Component* Attach(std::unique_ptr<Component> c);

    World* world_;
    // Borrowed from components_, where the constructor puts the Transform first.
    Transform* transform_ = nullptr;
    GameObject* parent_ = nullptr;
    // Not owned; the order is the sibling order. SetParent keeps this list in step with each
    // child's parent_.
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    int scene_ = 0;
    bool activeSelf_ = true;
    // SetActive changes activeSelf_ alone and leaves this to World::RefreshActive.
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    bool survivesLoads_ = false;
    uint64_t serial_ = 0;  // creation order in the world
};

// The component must already be attached, as gameObject_ is used unchecked here and in the two
// below.
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace lumette

namespace lumette {
// Points a Ref at an object: a Ref<GameObject> takes the object itself, another type takes its
// first matching component. A null target, or one without such a component, gives a null Ref.
template <class T>
void AssignRefTarget(Ref<T>& ref, GameObject* target) {
    if constexpr (std::is_same_v<T, GameObject>) {
        ref = Ref<T>(target);
    } else {
        ref = Ref<T>(target ? target->GetComponent<T>() : nullptr);
    }
}
}  // namespace lumette

#include "engine/core/Transform.h"
