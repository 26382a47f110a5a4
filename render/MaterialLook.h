#pragma once
// How the toon shader reads a material's named properties. Pure, so tests check it without GL.
//   _BaseColor                     the surface colour (white when absent)
//   _SkinColor                     a tint multiplied into the base colour (skin materials)
//   _OverlayColor, _OverlayAlpha   a colour laid over the surface (flashes, mud, key-item glows)
//   _Rim, _Outline                 rim light strength and outline width in world units
//   _MainTex                       a run-time texture (a paint mask, a render target) multiplied in
// The "unlit" shader shows the colour as it is: no bands, rim or outline.
#include <memory>

#include "engine/core/Math.h"

namespace lumette {
class Material;
class Texture;
}  // namespace lumette

namespace lumette::render {

struct SurfaceLook {
    Color color = Color::White();
    Color overlay = Color::Clear();  // rgb, and a = how much of it
    float rim = 0.6f;
    float outline = 0;
    bool unlit = false;
    bool transparent = false;
    std::shared_ptr<Texture> texture;
};

SurfaceLook ReadMaterial(const Material* material);

}  // namespace lumette::render
