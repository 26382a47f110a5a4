#pragma once
// Draws a world as the player sees it: the cameras that draw into render targets, every screen camera's
// 3D view in depth order, then the UI canvases on top. It reads engine state and never changes it, and it
// answers the engine's picture requests (photos, the turning model) as its render backend.
#include <string>

#include "engine/render/RenderBackend.h"
#include "engine/render/RendererGrid.h"
#include "render/FontAtlas.h"
#include "render/GpuCache.h"
#include "render/ScenePass.h"
#include "render/UiBatch.h"
#include "render/UiRenderer.h"

namespace lumette {
class World;
class Camera;
class RenderWorld;
}  // namespace lumette

namespace lumette::render {

struct FrameStats {
    int drawCalls = 0;
    int targetDrawCalls = 0;  // of them, into pictures (render textures) rather than the screen
    int uiDrawCalls = 0;      // of them, the interface's
    int meshInstances = 0;    // sub-meshes drawn, after culling
    int culled = 0;           // renderers outside every camera's view
    int cameras = 0;
    int picturesKept = 0;     // pictures not drawn again: they would show what they show
    int renderersWalked = 0;  // renderers looked at to find what the cameras see
};

class WorldRenderer final : public IRenderBackend {
public:
    WorldRenderer() : uiRenderer_(ui_) {}
    // Builds the shaders and reads the font from fontFolder; false (and logged) if either fails.
    bool Init(const std::string& fontFolder);
    // Draws into the bound framebuffer of the given pixel size.
    void Draw(World& world, int width, int height);
    bool ReadPixels(World& world, const RenderTexture& target, std::vector<uint8_t>& rgb) override;

    const FrameStats& stats() const { return stats_; }
    UiBatch& ui() { return ui_; }
    const FontAtlas& font() const { return font_; }

private:
    // Draws one camera into the bound framebuffer's pixel rectangle (x, y from the lower left).
    // With keep, the camera draws into that target only if the picture would differ from the last one.
    void DrawCamera(RenderWorld& scene, const Camera& camera, int x, int y, int width, int height,
                    GlRenderTarget* keep = nullptr);
    void DrawTargets(RenderWorld& scene, const RenderTexture* only);
    SceneLighting Lighting(const RenderWorld& scene) const;

    FontAtlas font_;
    ScenePass scene_;
    UiBatch ui_;
    UiRenderer uiRenderer_;
    GpuCache gpu_;
    FrameStats stats_;
    std::vector<RendererGrid::Candidate> candidates_;
};

// The folder with the game's font: beside the executable first, then the build's copy.
std::string FindFontFolder(const std::string& executableFolder);

}  // namespace lumette::render
