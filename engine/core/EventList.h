#pragma once
// An authored list of actions, as a screen's button or a trigger volume is wired in content:
//     "onClick": [{"target": "Canvas/Panel", "call": "GameObject.SetActive", "arg": false},
//                 {"target": "Managers", "call": "GameManager.Restart"}]
// Methods become callable by name once registered next to their class:
//     LUMETTE_REGISTER_METHOD(GameManager, Restart);
// Code may add handlers of its own (runtime) beside the authored calls.
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/content/FieldVisitors.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"

namespace lumette {

class Component;
class GameObject;

struct PersistentCall {
    Ref<GameObject> target;
    std::string call;  // "Type.Method": a component type of the target, or "GameObject"
    Json arg;          // the one argument, if the method takes one
    template <class V>
    void Fields(V& v) {
        v("target", target);
        v("call", call);
        v("arg", arg);
    }
};

class EventList {
public:
    std::vector<PersistentCall> calls;
    Callback<> runtime;

    // Runs the authored calls in order, then the runtime handlers. A call whose target is gone or whose
    // method is unknown is logged and skipped.
    void Invoke();
    bool empty() const { return calls.empty() && !runtime.HasHandlers(); }

    template <class V>
    void Fields(V& v) {
        v("calls", calls);
    }
    static constexpr bool kReadsFromList = true;
    std::vector<PersistentCall>& ListItems() { return calls; }
};

template <class F>
struct MethodTraits;
template <class T, class R, class... A>
struct MethodTraits<R (T::*)(A...)> {
    using Type = T;
    using Args = std::tuple<A...>;
    static constexpr size_t kArgs = sizeof...(A);
};

class Methods {
public:
    // A plain function for each registered method: a std::function per method would bring its type's
    // long name and a set of helpers into the web download.
    using Invoker = void (*)(Component&, const Json& arg);
    static Methods& Get();
    bool Add(const std::string& type, const std::string& method, Invoker invoker);
    const Invoker* Find(const std::string& type, const std::string& method) const;

    template <auto Fn>
    static Invoker Make() {
        using Traits = MethodTraits<decltype(Fn)>;
        static_assert(Traits::kArgs <= 1, "an authored call passes at most one argument");
        return [](Component& c, const Json& arg) {
            auto* self = dynamic_cast<typename Traits::Type*>(&c);
            if (!self) return;
            if constexpr (Traits::kArgs == 0) {
                (self->*Fn)();
            } else {
                using Arg = std::decay_t<std::tuple_element_t<0, typename Traits::Args>>;
                Arg value{};
                if (!arg.is_null()) {
                    if constexpr (std::is_enum_v<Arg>)
                        value = static_cast<Arg>(arg.get<long long>());
                    else
                        value = arg.get<Arg>();
                }
                (self->*Fn)(value);
            }
        };
    }

private:
    std::map<std::string, Invoker> invokers_;
};

// Named by the counter, not the line, so that unity builds may put several .cpp files in one unit.
#define LUMETTE_METHOD_CAT2(a, b) a##b
#define LUMETTE_METHOD_CAT(a, b) LUMETTE_METHOD_CAT2(a, b)
#define LUMETTE_REGISTER_METHOD(Type, Method)                            \
    static const bool LUMETTE_METHOD_CAT(lumette_method_, __COUNTER__) = \
        ::lumette::Methods::Get().Add(#Type, #Method, ::lumette::Methods::Make<&Type::Method>())

}  // namespace lumette
