#pragma once
// Draws the UI model from the event system's draw list: screen-space canvases in sorting order, images
// (sprites, fills, pictures), rich-text labels, masks as clip rectangles, group opacity and button tints;
// a pressed button dips a little with everything on it. World-space canvases (panels in the scene, such
// as a gate's sign) are drawn first, projected through the camera that sees them and depth-tested
// against the scene, so what stands in front of a panel covers it.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/PictureNames.h"
#include "engine/ui/UIEventSystem.h"
#include "render/UiBatch.h"

namespace lumette {
class World;
class Camera;
class Transform;
class Image;
class TextLabel;
}  // namespace lumette

namespace lumette::render {

class GpuCache;

// The corner radius, in pixels, of a rounded panel drawn in box: a fifth or so of its shorter side, and
// never more than kMostPanelCornerUnits canvas units (pixelsPerUnit: framebuffer pixels per unit).
constexpr float kMostPanelCornerUnits = 48.0f;
float PanelCornerRadius(const UiRect& box, float pixelsPerUnit);

class UiRenderer {
public:
    explicit UiRenderer(UiBatch& batch) : batch_(batch) {}
    // Draws every screen-space canvas of the world into a framebuffer of the given pixel size.
    void Draw(World& world, int width, int height, GpuCache& gpu);

private:
    // Draws items_ (rectangles in screen pixels from the lower left) with their text scales in scales_.
    void DrawItems(GpuCache& gpu, Vec2 screen);
    void DrawImage(const Image& image, const UiRect& box, const Color& color, GpuCache& gpu,
                   float pixelsPerUnit);
    void DrawLabel(const TextLabel& label, const UiRect& box, const Color& color, float scale);
    UiRect ToPixels(const Rect& screen) const;
    // The depth plane (UiBatch::SetDepthPlane) of a panel in the scene seen through a camera.
    Vec3 DepthPlane(const Camera& camera, const Transform& panel) const;

    // The icon atlas of the content folder in use (read once per folder; without it named pictures
    // the sheet does not draw fall back to a panel).
    void LoadIcons(World& world);
    bool IconCell(const std::string& name, Vec2& uv0, Vec2& uv1) const;

    UiBatch& batch_;
    GlTexture icons_;
    IconAtlasIndex iconIndex_;
    std::string iconsRoot_;
    bool iconsTried_ = false;
    std::vector<UIDrawItem> items_;
    std::vector<float> scales_;  // per item: framebuffer pixels per canvas unit, for text
    struct FitEntry {
        std::string text;
        float width = 0, height = 0, max = 0, min = 0;
        bool wrap = false;
        float size = 0;  // the fitted font size; 0 until known
    };
    std::unordered_map<const TextLabel*, FitEntry> fitted_;  // auto-sized labels' last fit
    std::vector<Vec3> depths_;      // per item: its depth plane over the framebuffer (see UiBatch)
    float sx_ = 1, sy_ = 1;         // framebuffer pixels per screen pixel
    float width_ = 0, height_ = 0;  // the framebuffer
};

}  // namespace lumette::render
