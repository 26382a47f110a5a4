#pragma once
// Lays styled runs out in a label's box: wraps at spaces, breaks lines, places sprite icons inline and
// aligns each line. Pure: positions come out, nothing is drawn.
#include <functional>
#include <vector>

#include "render/FontAtlas.h"
#include "render/RichText.h"

namespace lumette::render {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextBox {
    float width = 0;   // 0: no wrapping
    float height = 0;  // used for vertical alignment only
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    float lineSpacing = 1.0f;
};

struct LaidGlyph {
    float x = 0, y = 0, w = 0, h = 0;  // box-relative, y down
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    Color color;
    int sprite = -1;  // >= 0: an icon from the sprite sheet instead of a glyph
    float size = 0;   // font size of the glyph, for the distance field's softness
};

struct TextLayoutResult {
    std::vector<LaidGlyph> glyphs;
    float width = 0;   // widest line
    float height = 0;  // all lines
    int lines = 0;
};

TextLayoutResult LayoutText(const std::vector<RichRun>& runs, const FontAtlas& font, const TextBox& box);

// A label that sizes itself to its box: laid out at `largest`, then smaller in steps of 8 % until it
// fits (its widest line within the width, its lines within the height) or reaches `smallest`.
// `runsAt` gives the text's runs at a size.
struct FittedText {
    float size = 0;
    TextLayoutResult laid;
};
FittedText FitText(const std::function<std::vector<RichRun>(float)>& runsAt, const FontAtlas& font,
                   const TextBox& box, float smallest, float largest);

}  // namespace lumette::render
