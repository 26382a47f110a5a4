#pragma once
// Field traits shared by every visitor. A class declares its authored fields once:
//     template <class V> void Fields(V& v) { v("amount", amount); v("target", target); }
// and the content loader, cloning, the save file and the developer panel all walk that one list.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

// The name and the two content visits every reflected type declares (components and data assets);
// the declaring macro of each kind adds what is its own. Expands inside a public section.
#define LUMETTE_REFLECTED_TYPE(Type)                                 \
    [[maybe_unused]] static constexpr const char* kTypeName = #Type; \
    const char* TypeName() const override {                          \
        return #Type;                                                \
    }                                                                \
    void VisitFields(::lumette::FieldReader& v) override {           \
        Fields(v);                                                   \
    }                                                                \
    void VisitFields(::lumette::FieldWriter& v) override {           \
        Fields(v);                                                   \
    }

namespace lumette {

// A visitor that does nothing; used to detect Fields().
struct NullFieldVisitor {
    template <class T>
    void operator()(const char*, T&) {}
};

template <class T>
concept HasFields = requires(T& t, NullFieldVisitor& v) {
    t.Fields(v);
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using Element = T;
};

// Named values, written in content as a JSON object: {"_BaseColor": [1, 0, 0]}.
template <class T>
struct IsMap : std::false_type {};
template <class T, class C, class A>
struct IsMap<std::map<std::string, T, C, A>> : std::true_type {
    using Value = T;
};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

// A shared, read-only data asset named by its file under content/data/.
template <class T>
using Asset = std::shared_ptr<T>;
template <class T>
struct IsAsset : std::false_type {};
template <class T>
struct IsAsset<std::shared_ptr<T>> : std::true_type {
    using Target = T;
};

// A reusable object tree under content/templates/, instantiated by name.
struct Template {
    std::string name;
    bool empty() const { return name.empty(); }
    bool operator==(const Template&) const = default;
};

// Optional names for an enumeration, so content may write "hair" where the save file writes 3.
template <class E>
struct EnumNames {
    static constexpr bool available = false;
};

#define LUMETTE_ENUM_NAMES(E, ...)                                                        \
    template <>                                                                           \
    struct lumette::EnumNames<E> {                                                        \
        static constexpr bool available = true;                                           \
        static const std::vector<std::pair<E, std::string_view>>& Table() {               \
            static const std::vector<std::pair<E, std::string_view>> table = __VA_ARGS__; \
            return table;                                                                 \
        }                                                                                 \
    }

// The name of an enumeration value for logs, or its number when there is no name for it.
template <class E>
std::string EnumName(E value) {
    if constexpr (EnumNames<E>::available) {
        for (auto& [v, n] : EnumNames<E>::Table())
            if (v == value) return std::string(n);
    }
    return std::to_string(static_cast<long long>(value));
}

template <class E>
bool EnumFromName(std::string_view name, E& out) {
    if constexpr (EnumNames<E>::available) {
        for (auto& [v, n] : EnumNames<E>::Table())
            if (n == name) {
                out = v;
                return true;
            }
    }
    return false;
}

// Copies the declared fields of src into dst (same type), field by field.
class FieldCopier {
public:
    template <class T>
    static void Copy(T& src, T& dst) {
        FieldCopier collect;
        src.Fields(collect);
        collect.assigning_ = true;
        dst.Fields(collect);
    }
    template <class F>
    void operator()(const char*, F& field) {
        if (!assigning_) {
            sources_.push_back(&field);
        } else if (next_ < sources_.size()) {
            field = *static_cast<F*>(sources_[next_++]);
        }
    }

private:
    std::vector<void*> sources_;
    size_t next_ = 0;
    bool assigning_ = false;
};

}  // namespace lumette
