#pragma once
// The table that turns a standard skin colour into the tint the renderer uses.
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldVisitors.h"
#include "engine/core/Math.h"
#include "game/shared/BodyPartTypes.h"

namespace lumette {

struct ColorData {
    StandardColor standardColor = StandardColor::none;
    Color color;
    template <class V>
    void Fields(V& v) {
        v("standardColor", standardColor);
        v("color", color);
    }
};

class StandardColorData_SO : public DataAsset {
    LUMETTE_DATA_ASSET(StandardColorData_SO)
public:
    Color null_color;               // for colours the table does not list
    std::vector<ColorData> colors;  // searched in order; the first entry wins

    template <class V>
    void Fields(V& v) {
        v("null_color", null_color);
        v("colors", colors);
    }

    Color GetColor(StandardColor standardColor) const;
};

}  // namespace lumette
