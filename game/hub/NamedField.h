#pragma once
// Finds a component's declared field of type T by its name, through the component's own field list.
#include <string>
#include <type_traits>

namespace lumette {

template <class T>
struct NamedField {
    const std::string& name;
    T* found = nullptr;
    template <class U>
    void operator()(const char* field, U& value) {
        if constexpr (std::is_same_v<U, T>)
            if (!found && name == field) found = &value;
    }
};

}  // namespace lumette
