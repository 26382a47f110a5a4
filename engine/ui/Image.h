#pragma once
// A sprite (by name from the game's sprite sheets) or a texture (a camera's render target), tinted, with
// an optional fill for progress bars and dials.
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/PictureNames.h"

namespace lumette {

class Texture;

enum class ImageType { simple, sliced, tiled, filled };
enum class FillMethod { horizontal, vertical, radial90, radial180, radial360 };
}  // namespace lumette

LUMETTE_ENUM_NAMES(lumette::ImageType, {{lumette::ImageType::simple, "simple"},
                                        {lumette::ImageType::sliced, "sliced"},
                                        {lumette::ImageType::tiled, "tiled"},
                                        {lumette::ImageType::filled, "filled"}});
LUMETTE_ENUM_NAMES(lumette::FillMethod, {{lumette::FillMethod::horizontal, "horizontal"},
                                         {lumette::FillMethod::vertical, "vertical"},
                                         {lumette::FillMethod::radial90, "radial90"},
                                         {lumette::FillMethod::radial180, "radial180"},
                                         {lumette::FillMethod::radial360, "radial360"}});

namespace lumette {

class Image final : public Graphic {
    LUMETTE_COMPONENT(Image)
public:
    PictureName sprite;  // empty: a plain rectangle in `color`
    ImageType imageType = ImageType::simple;
    FillMethod fillMethod = FillMethod::radial360;
    // Where the fill starts: horizontal 0 left, 1 right; vertical 0 bottom, 1 top;
    // radial 0 bottom, 1 right, 2 top, 3 left (radial90: the corner, counter-clockwise from lower left).
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    std::shared_ptr<Texture> texture;  // shown instead of the sprite when set

    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v("sprite", sprite);
        v("imageType", imageType);
        v("fillMethod", fillMethod);
        v("fillOrigin", fillOrigin);
        v("fillClockwise", fillClockwise);
        v("fillAmount", fillAmount_);
        v("preserveAspect", preserveAspect);
    }

    // Always within [0, 1], whatever was set.
    float fillAmount() const;
    void SetFillAmount(float amount) { fillAmount_ = amount; }
    bool filled() const { return imageType == ImageType::filled; }

private:
    float fillAmount_ = 1;
};

}  // namespace lumette
