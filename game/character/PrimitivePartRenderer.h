#pragma once
// A piece of a part drawn as one coloured primitive. Part templates describe their look with these, so the
// catalogue stays readable without mesh files; the render model draws them as built-in primitive meshes.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lumette {

class PrimitivePartRenderer : public Component {
    LUMETTE_COMPONENT(PrimitivePartRenderer)
public:
    std::string mesh = "sphere";  // sphere, capsule, box, cone or cylinder
    Color color = Color::White();
    bool skin = false;    // tinted by the character's skin colour
    bool outfit = false;  // coloured by the outfit she wears
    Color authored;       // the colour before any tint or cover-up

    void Awake() override { authored = color; }

    template <class V>
    void Fields(V& v) {
        v("mesh", mesh);
        v("color", color);
        v("skin", skin);
        v("outfit", outfit);
    }
};

}  // namespace lumette
