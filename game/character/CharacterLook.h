#pragma once
// The material properties a character's look is drawn with. The renderer reads them from each material:
//   _BaseColor      the surface colour
//   _SkinColor      on skin materials only: a tint multiplied into _BaseColor (white: her natural skin)
//   _AccentColor    an outfit's second colour (trims, stripes)
//   _OverlayColor, _OverlayAlpha   a colour blended over the surface by alpha (key-item flashes)
//   _PaintableMask  the face's make-up mask texture
// A flash swaps a renderer's materials for one single-colour "unlit" material and back.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"

namespace lumette::look {

inline constexpr const char* kBaseColor = "_BaseColor";
inline constexpr const char* kSkinColor = "_SkinColor";
inline constexpr const char* kAccentColor = "_AccentColor";
inline constexpr const char* kOverlayColor = "_OverlayColor";
inline constexpr const char* kOverlayAlpha = "_OverlayAlpha";
inline constexpr const char* kPaintableMask = "_PaintableMask";
inline constexpr float kFlashSeconds = 0.1f;

// Only materials that carry the skin tint take it: outfits, eyes and hair keep their colours.
void TintSkin(const std::vector<std::shared_ptr<Material>>& materials, const Color& tint);
// A copy of the flash material that may be recoloured freely; a plain unlit one when content gives none.
std::shared_ptr<Material> ImpactInstance(const Asset<Material>& impact);
// A flash of one colour: shows the substitution for the flash time on a routine of its owner (a new
// flash replaces a running one), then the originals.
class MaterialFlash {
public:
    std::shared_ptr<Material> impact;  // the owner's own copy of its impact material
    RoutineHandle active_flash_routine;

    void Start(Component& owner, const Color& color, std::function<void(bool show)> show);
    // The owner was hidden mid-flash: its routine is gone, so the originals come back here.
    void CutShort(const std::function<void(bool show)>& show);
    bool flashing() const { return flashing_; }

private:
    Routine Run(std::function<void(bool show)> show);
    bool flashing_ = false;
};

}  // namespace lumette::look
