#pragma once
// The rich text the game writes into labels, turned into styled runs for layout.
// Tags (names matched without regard to case): <color=NAME|#RGB|#RRGGBB|#RRGGBBAA> </color>,
// <size=N> (absolute) or <size=N%> (of the label's size) </size>, <sprite=N>, <br>, <uppercase>
// </uppercase>. Anything else that looks like a tag is shown as written, so a typo stays visible.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace lumette::render {

struct RichRun {
    enum class Kind { Text, Sprite, LineBreak };
    Kind kind = Kind::Text;
    std::string text;  // UTF-8, already upper-cased inside <uppercase>
    int sprite = -1;
    Color color = Color::White();
    float size = 0;

    bool operator==(const RichRun&) const = default;
};

// Splits text into runs; adjacent text of the same style is merged. A newline character is a line break.
std::vector<RichRun> ParseRichText(std::string_view text, float baseSize, Color baseColor);

// The text shown exactly as written (no tags), still breaking lines at newlines.
std::vector<RichRun> PlainRuns(std::string_view text, float baseSize, Color baseColor);

// A colour by name (black, blue, green, orange, purple, red, white, yellow, ...) or #hex; none if unknown.
std::optional<Color> ParseRichColor(std::string_view value);

// The text without any tag the parser understands (for logs and accessibility).
std::string PlainText(std::string_view text);

}  // namespace lumette::render
