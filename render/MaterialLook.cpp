/*
 * Copies a material's named values into a SurfaceLook, starting from the struct's defaults so that
 * an absent property or a null material still gives a usable look.
 */
#include "render/MaterialLook.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace lumette::render {

SurfaceLook ReadMaterial(const Material* material) {
    SurfaceLook look;
    if (!material) return look;
    const auto& colors = material->colors;
    if (auto it = colors.find(Material::kMainColor); it != colors.end()) look.color = it->second;
    if (auto it = colors.find("_SkinColor"); it != colors.end()) {
        const Color& t = it->second;
        // The tint leaves the base alpha alone, so it cannot make a surface transparent.
        look.color = Color(look.color.r * t.r, look.color.g * t.g, look.color.b * t.b, look.color.a);
    }
    if (auto it = colors.find("_OverlayColor"); it != colors.end()) {
        look.overlay = it->second;
        // The separate float wins over the colour's own alpha, which is only the fallback.
        look.overlay.a = math::Clamp01(material->GetFloat("_OverlayAlpha", it->second.a));
    }
    look.unlit = material->shader == "unlit";
    // Without the property the default of 0.6 stays.
    look.rim = look.unlit ? 0.0f : std::max(0.0f, material->GetFloat("_Rim", look.rim));
    look.outline = look.unlit ? 0.0f : std::max(0.0f, material->GetFloat("_Outline", 0));
    look.transparent = material->transparent || look.color.a < 0.999f;
    look.texture = material->GetTexture(Material::kMainTexture);
    return look;
}

}  // namespace lumette::render
