#pragma once
// Draws a world as the player sees it: every camera's 3D view, then the UI canvases on top.
// It reads engine state and never changes it.
#include <memory>
#include <string>

#include "render/FontAtlas.h"
#include "render/ScenePass.h"
#include "render/UiBatch.h"

namespace lumette {
class World;
}

namespace lumette::render {

struct FrameStats {
    int drawCalls = 0;
    int meshInstances = 0;
};

class WorldRenderer {
public:
    // Builds the shaders and reads the font from fontFolder; false (and logged) if either fails.
    bool Init(const std::string& fontFolder);
    // Draws into the bound framebuffer of the given pixel size.
    void Draw(World& world, int width, int height);
    const FrameStats& stats() const { return stats_; }
    UiBatch& ui() { return ui_; }
    const FontAtlas& font() const { return font_; }

private:
    FontAtlas font_;
    ScenePass scene_;
    UiBatch ui_;
    FrameStats stats_;
};

// The folder with the game's font: beside the executable first, then the build's copy.
std::string FindFontFolder(const std::string& executableFolder);

}  // namespace lumette::render
