#pragma once
// Positional formatting for log and display texts: "{0}", "{1}", ... as the game's texts are written.
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>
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
    } else if constexpr (std::is_same_v<T, char> || std::is_same_v<T, signed char> ||
                         std::is_same_v<T, unsigned char>) {
        return std::string(1, static_cast<char>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        // As a stream writes it (six significant digits), without the streams' locale machinery, which
        // would otherwise come into the web download for this alone.
        char buf[48];
        std::snprintf(buf, sizeof buf, "%g", static_cast<double>(value));
        return buf;
    } else {
        static_assert(sizeof(T) == 0, "fmt takes texts, numbers, booleans and enumerations");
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
