#pragma once
// A registration list of checked handles, for systems that tick the components that signed up: adding
// twice keeps one entry, destroyed entries drop out, and iteration works on a snapshot so a handler may
// add or remove entries while the system runs.
#include <vector>

#include "engine/core/Object.h"

namespace lumette {

template <class T>
class RefList {
public:
    void Add(T* item) {
        if (!item) return;
        for (auto& r : items_)
            if (r.get() == item) return;
        items_.emplace_back(item);
    }
    void Remove(T* item) {
        std::erase_if(items_, [item](const Ref<T>& r) { return !r || r.get() == item; });
    }
    // Calls fn on every entry still alive, in registration order; drops dead entries afterwards.
    template <class F>
    void ForEach(F&& fn) {
        auto snapshot = items_;
        for (auto& r : snapshot)
            if (T* item = r.get()) fn(*item);
        std::erase_if(items_, [](const Ref<T>& r) { return !r; });
    }
    const std::vector<Ref<T>>& items() const { return items_; }

private:
    std::vector<Ref<T>> items_;
};

}  // namespace lumette
