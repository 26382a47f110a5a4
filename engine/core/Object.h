#pragma once
// Identity of every scene object and component, and checked references to them.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace lumette {

class Object {
public:
    Object();
    virtual ~Object();
    // A copy is a new object: it never shares the original's identity.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }

    uint64_t InstanceId() const { return id_; }
    bool IsAlive() const { return cell_ && *cell_ != nullptr; }
    const std::shared_ptr<Object*>& Cell() const { return cell_; }

protected:
    // After this every Ref to the object reads as none.
    void Kill() {
        if (cell_) *cell_ = nullptr;
    }

private:
    std::shared_ptr<Object*> cell_;
    uint64_t id_;
};

// A checked handle: reads as none once its target is destroyed, so a late callback never touches freed
// memory. T may be an interface; the handle keeps the object's liveness cell beside the typed pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    Ref(U* target) {
        Set(target);
    }
    template <class U>
    Ref(const Ref<U>& other) {
        Set(other.get());
    }

    T* get() const { return cell_ && *cell_ ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    Object* object() const { return cell_ ? *cell_ : nullptr; }
    void reset() {
        cell_.reset();
        ptr_ = nullptr;
    }

    template <class U>
    bool operator==(const Ref<U>& o) const {
        return get() == o.get();
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }

private:
    template <class U>
    void Set(U* target) {
        if (!target) {
            reset();
            return;
        }
        ptr_ = target;
        // An interface needs the run-time cast to find its object; a type known to be one does not.
        const Object* obj;
        if constexpr (std::is_base_of_v<Object, U>)
            obj = target;
        else
            obj = dynamic_cast<const Object*>(target);
        if (obj)
            cell_ = obj->Cell();
        else
            ptr_ = nullptr;
    }

    std::shared_ptr<Object*> cell_;
    T* ptr_ = nullptr;
};

}  // namespace lumette
