#pragma once
// A text as set, rich-text tags and all (<color=…>, <size=…>, <sprite=N>, <br>): the renderer reads the
// tags, the game and its tests see the string exactly as it was given.
#include <string>

#include "engine/ui/Graphic.h"

namespace lumette {

enum class TextAlignment { topLeft, top, topRight, left, center, right, bottomLeft, bottom, bottomRight };
}  // namespace lumette

LUMETTE_ENUM_NAMES(lumette::TextAlignment, {{lumette::TextAlignment::topLeft, "topLeft"},
                                            {lumette::TextAlignment::top, "top"},
                                            {lumette::TextAlignment::topRight, "topRight"},
                                            {lumette::TextAlignment::left, "left"},
                                            {lumette::TextAlignment::center, "center"},
                                            {lumette::TextAlignment::right, "right"},
                                            {lumette::TextAlignment::bottomLeft, "bottomLeft"},
                                            {lumette::TextAlignment::bottom, "bottom"},
                                            {lumette::TextAlignment::bottomRight, "bottomRight"}});

namespace lumette {

class TextLabel final : public Graphic {
    LUMETTE_COMPONENT(TextLabel)
public:
    TextLabel() { raycastTarget = false; }  // text over a button must not swallow its taps

    std::string text;
    std::string font;     // empty: the game's main font
    float fontSize = 48;  // canvas units
    TextAlignment alignment = TextAlignment::center;
    bool autoSize = false;  // shrink (down to fontSizeMin) or grow (up to fontSizeMax) to fit the rect
    float fontSizeMin = 18;
    float fontSizeMax = 72;
    bool wordWrap = true;
    bool richText = true;

    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v("text", text);
        v("font", font);
        v("fontSize", fontSize);
        v("alignment", alignment);
        v("autoSize", autoSize);
        v("fontSizeMin", fontSizeMin);
        v("fontSizeMax", fontSizeMax);
        v("wordWrap", wordWrap);
        v("richText", richText);
    }

    void SetText(std::string value) { text = std::move(value); }
};

}  // namespace lumette
