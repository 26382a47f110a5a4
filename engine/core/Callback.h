#pragma once
// Multicast callbacks: handlers run in the order they were added, only when there are any. Removal is safe
// during a call; handlers added during a call run from the next call on. A handler added with an owner
// ends with the owner.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace lumette {

// Ends one subscription when Remove() is called (or, for ScopedSubscription, when it goes away).
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> remover) : remover_(std::move(remover)) {}
    void Remove() {
        if (remover_) {
            auto r = std::move(remover_);
            remover_ = nullptr;
            r();
        }
    }
    bool Active() const { return static_cast<bool>(remover_); }

private:
    std::function<void()> remover_;
};

class ScopedSubscription {
public:
    ScopedSubscription() = default;
    ScopedSubscription(Subscription s) : sub_(std::move(s)) {}
    ScopedSubscription(ScopedSubscription&&) = default;
    ScopedSubscription& operator=(ScopedSubscription&& o) {
        if (this != &o) {
            sub_.Remove();
            sub_ = std::move(o.sub_);
        }
        return *this;
    }
    ~ScopedSubscription() { sub_.Remove(); }
    void Remove() { sub_.Remove(); }

private:
    Subscription sub_;
};

template <class... Args>
class Callback {
public:
    using Handler = std::function<void(Args...)>;

    Callback() = default;
    // Copies of a callback start empty: handlers belong to the object that registered them.
    Callback(const Callback&) {}
    Callback& operator=(const Callback&) { return *this; }

    Subscription Add(Handler handler) { return Add(nullptr, std::move(handler)); }

    // The handler is skipped and dropped once owner is destroyed.
    Subscription Add(const Object* owner, Handler handler) {
        if (!handler) return {};
        auto entry = std::make_shared<Entry>();
        entry->id = state_->next++;
        entry->fn = std::move(handler);
        if (owner) {
            entry->owner = owner->Cell();
            entry->hasOwner = true;
        }
        state_->entries.push_back(entry);
        std::weak_ptr<State> weak = state_;
        uint64_t id = entry->id;
        return Subscription([weak, id] {
            if (auto s = weak.lock()) s->RemoveId(id);
        });
    }

    // Removes every handler registered with this owner.
    void RemoveOwner(const Object* owner) {
        if (!owner) return;
        for (auto& e : state_->entries)
            if (e->hasOwner && e->owner.lock() == owner->Cell()) e->removed = true;
        state_->Compact();
    }

    void Invoke(Args... args) {
        auto state = state_;  // the callback's holder may be destroyed by a handler
        size_t count = state->entries.size();
        ++state->depth;
        for (size_t i = 0; i < count && i < state->entries.size(); ++i) {
            std::shared_ptr<Entry> e = state->entries[i];
            if (e->removed) continue;
            if (e->hasOwner) {
                auto cell = e->owner.lock();
                if (!cell || !*cell) {
                    e->removed = true;
                    continue;
                }
            }
            e->fn(args...);
        }
        --state->depth;
        state->Compact();
    }
    void operator()(Args... args) { Invoke(args...); }

    void Clear() {
        for (auto& e : state_->entries) e->removed = true;
        state_->Compact();
    }
    size_t Count() const {
        size_t n = 0;
        for (auto& e : state_->entries) n += e->removed ? 0 : 1;
        return n;
    }
    bool HasHandlers() const { return Count() > 0; }
    explicit operator bool() const { return HasHandlers(); }

private:
    struct Entry {
        uint64_t id = 0;
        Handler fn;
        std::weak_ptr<Object*> owner;
        bool hasOwner = false;
        bool removed = false;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
        uint64_t next = 1;
        int depth = 0;
        void RemoveId(uint64_t id) {
            for (auto& e : entries)
                if (e->id == id) e->removed = true;
            Compact();
        }
        void Compact() {
            if (depth > 0) return;
            std::erase_if(entries, [](const std::shared_ptr<Entry>& e) { return e->removed; });
        }
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

using SimpleCallback = Callback<>;
using BooleanCallback = Callback<bool>;

}  // namespace lumette
