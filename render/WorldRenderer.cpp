#include "render/WorldRenderer.h"

#include <filesystem>

#include "engine/core/World.h"

namespace lumette::render {

bool WorldRenderer::Init(const std::string& fontFolder) {
    if (!font_.Load(fontFolder + "/Comfortaa-Bold.ttf")) return false;
    return scene_.Init() && ui_.Init(font_);
}

void WorldRenderer::Draw(World& world, int width, int height) {
    stats_ = {};
    glViewport(0, 0, width, height);
    float aspect = static_cast<float>(width) / static_cast<float>(height > 0 ? height : 1);
    CameraView camera = CameraView::LookAt(Vec3(0, 3, -6), Vec3(0, 1, 4), 55, aspect);
    SceneLighting lighting;
    scene_.Begin(camera, lighting);
    scene_.End();
    stats_.drawCalls += scene_.drawCalls();
    ui_.Begin(width, height);
    ui_.End();
    stats_.drawCalls += ui_.drawCalls();
    (void)world;
}

std::string FindFontFolder(const std::string& executableFolder) {
    namespace fs = std::filesystem;
    const fs::path candidates[] = {fs::path(executableFolder) / "fonts",
                                   fs::path(executableFolder) / "../fonts", fs::path(LUMETTE_FONT_DIR)};
    std::error_code ec;
    for (const auto& c : candidates)
        if (fs::exists(c / "Comfortaa-Bold.ttf", ec)) return c.string();
    return LUMETTE_FONT_DIR;
}

}  // namespace lumette::render
