#pragma once
// Positional formatting for log and display texts: "{0}", "{1}", ... as the game's texts are written.
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace lumette {

namespace detail {
template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<long long>(value));
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}
std::string FormatIndexed(std::string_view pattern, const std::vector<std::string>& args);
}  // namespace detail

// Unknown or out-of-range placeholders stay in the text as written, so a bad pattern never crashes.
template <class... A>
std::string fmt(std::string_view pattern, const A&... args) {
    return detail::FormatIndexed(pattern, {detail::ToText(args)...});
}

}  // namespace lumette
