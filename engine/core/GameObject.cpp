/*
 * Builds a scene node with its Transform, moves it between parents, orders and finds children, and
 * attaches components. The node owns its components, while parent and child links are plain
 * pointers that SetParent updates on both sides. Outside building, changes to activity, parent or
 * components are passed to the World, which works out what is live.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace lumette {

GameObject::GameObject(World& world, std::string n) : name(std::move(n)), world_(&world) {
    // Added directly, not through Attach, so no hooks are added for it here and the hierarchy
    // version stays as it was.
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    t->gameObject_ = this;
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Components die before the object so their Refs go dark first.
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::root() {
    GameObject* r = this;
    while (r->parent_) r = r->parent_;
    return r;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    if (!world_->building()) world_->RefreshActive(this);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // If the walk up from the new parent meets this object, the link would close a loop and root()
    // would never end.
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) {
            Log::Error("SetParent: \"" + name + "\" cannot become a child of its own descendant");
            return;
        }
    // Read before relinking; afterwards these would be worked out through the new parent.
    Vec3 worldPos = transform_->position();
    Quat worldRot = transform_->rotation();
    Vec3 worldScale = transform_->lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    // Must precede SetPosition, so that matrices cached by link version are not reused under the
    // new parent.
    TouchLinks();
    if (parent_) {
        parent_->children_.push_back(this);
        scene_ = parent_->scene_;
    }
    if (worldPositionStays) {
        transform_->SetPosition(worldPos);
        transform_->SetRotation(worldRot);
        // A world scale of 6 under a parent scale of 2 gives a local 3; a zero parent axis cannot
        // be divided by, so the world value is stored.
        Vec3 parentScale = parent_ ? parent_->transform_->lossyScale() : Vec3(1);
        for (int i = 0; i < 3; ++i)
            transform_->localScale[i] = parentScale[i] != 0 ? worldScale[i] / parentScale[i] : worldScale[i];
    }
    if (!world_->building()) world_->RefreshActive(this);
}

int GameObject::GetSiblingIndex() const {
    if (!parent_) {
        auto roots = world_->RootObjects(scene_);
        auto it = std::find(roots.begin(), roots.end(), this);
        return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
    }
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent_) return;  // root order is creation order
    auto& sib = parent_->children_;
    std::erase(sib, this);
    // Clamped after the removal: among three siblings the largest index is 2, which is last.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

GameObject* GameObject::Find(const std::string& path) const {
    const GameObject* at = this;
    size_t start = 0;
    // The <= lets an empty last part through, so "Canvas/" looks for a child of Canvas with an
    // empty name.
    while (at && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const GameObject* next = nullptr;
        for (auto* c : at->children_)
            if (!c->destroyed_ && c->name == part) {
                next = c;
                break;
            }
        at = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(at);
}

Component* GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    TouchHierarchy();
    world_->AddHooks(raw);
    if (!world_->building() && activeInHierarchy_) world_->SetLive(raw, raw->enabled_);
    return raw;
}

}  // namespace lumette
