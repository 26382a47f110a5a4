/*
 * Draws a frame of a world in three stages: cameras that render into textures, cameras that render
 * to the bound framebuffer, then the UI over both. Each camera goes through DrawCamera, which
 * queues visible meshes, shadows and particles in scene_ and draws them when it calls End. The
 * renderer grid has to be refreshed before cameras collect from it, so Draw and ReadPixels both do
 * that first. ReadPixels reruns the texture stage for a single target and copies its pixels out.
 * gpu_ supplies the GL side of meshes, textures and targets throughout, and stats_ accumulates
 * until the next Draw resets it.
 */
#include "render/WorldRenderer.h"

#include <algorithm>
#include <filesystem>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "render/Digest.h"
#include "render/MaterialLook.h"

namespace lumette::render {

namespace {

Vec3 Rgb(const Color& c) {
    return Vec3(c.r, c.g, c.b);
}
Vec4 Rgba(const Color& c) {
    return Vec4(c.r, c.g, c.b, c.a);
}

// A submesh past the end of the list takes the last material: with two materials, submesh 3 gets
// index min(3, 1) = 1. An empty list gives null, which is passed on to ReadMaterial.
const Material* Slot(const std::vector<std::shared_ptr<Material>>& list, int i) {
    if (list.empty()) return nullptr;
    return list[std::min(static_cast<size_t>(i), list.size() - 1)].get();
}

// The params vector packs rim in x, outline in y and the unlit switch in z as 1 or 0; w stays 0.
MeshInstance Instance(const Mat4& model, const SurfaceLook& look) {
    MeshInstance inst;
    inst.model = model;
    inst.color = Rgba(look.color);
    inst.flash = Rgba(look.overlay);
    inst.params = Vec4(look.rim, look.outline, look.unlit ? 1.0f : 0.0f, 0);
    return inst;
}

}  // namespace

// The font loads first because ui_.Init takes it; if any step fails, the later ones are not tried.
bool WorldRenderer::Init(const std::string& fontFolder) {
    if (!font_.Load(fontFolder + "/Comfortaa-Bold.ttf")) return false;
    return scene_.Init() && ui_.Init(font_);
}

SceneLighting WorldRenderer::Lighting(const RenderWorld& scene) const {
    SceneLighting l;
    const RenderSettings& s = scene.settings;
    l.ambient = Rgb(s.ambientLight);
    l.skyTop = Rgb(s.skyTopColor);
    l.skyHorizon = Rgb(s.skyHorizonColor);
    l.fogColor = Rgb(s.fogColor);
    if (s.fog) {
        l.fogStart = s.fogStart;
        // Keeps the fog range from having zero width: a start and end of 20 become 20 and 20.01.
        l.fogEnd = std::max(s.fogEnd, s.fogStart + 0.01f);
    } else {
        // Fog that is off is expressed as a distance far beyond ordinary scenes, not as a separate
        // flag.
        l.fogStart = l.fogEnd = 1e9f;
    }
    // The first directional light is the sun; a scene without one keeps the default warm light.
    for (const Light* light : scene.lights()) {
        if (!light->isActiveAndEnabled() || light->lightType != LightType::directional) continue;
        // The stored vector is the light's direction reversed, so it points towards the light. A
        // near-zero direction cannot be normalized, so the default direction stays while colour
        // and intensity still apply.
        Vec3 d = light->direction();
        if (glm::length(d) > 1e-6f) l.lightDirection = -glm::normalize(d);
        l.lightColor = Rgb(light->color) * light->intensity;
        break;
    }
    return l;
}

// Coordinates are pixels of the framebuffer bound by the caller. A non-null keep allows the draw
// to be skipped when its signature matches the last one; null means it is drawn each time.
void WorldRenderer::DrawCamera(RenderWorld& scene, const Camera& camera, int x, int y, int width, int height,
                               GlRenderTarget* keep) {
    if (width <= 0 || height <= 0) return;
    ++stats_.cameras;
    glViewport(x, y, width, height);
    // glClear ignores the viewport but obeys the scissor, so a camera covering part of the
    // framebuffer needs this to leave the rest alone. Both later exits turn it off again.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);

    CameraView view;
    view.view = camera.worldToCameraMatrix();
    view.projection = camera.projectionMatrix();
    view.position = camera.transform().position();
    scene_.Begin(view, Lighting(scene));
    switch (camera.clearFlags) {
        case CameraClear::skybox:
            scene_.SetClear(ScenePass::Clear::sky);
            break;
        case CameraClear::solidColor:
            scene_.SetClear(ScenePass::Clear::color, camera.backgroundColor);
            break;
        case CameraClear::depthOnly:
            scene_.SetClear(ScenePass::Clear::depthOnly);
            break;
        case CameraClear::nothing:
            scene_.SetClear(ScenePass::Clear::nothing);
            break;
    }
    const Frustum frustum(view.projection * view.view);
    // Past the fog's end a surface is all fog colour, which is what the sky shows there too.
    const SceneLighting lighting = Lighting(scene);
    // Only skybox cameras may drop surfaces by fog distance; over a solid colour or an earlier
    // layer, a dropped surface would leave a visible hole.
    const bool fogged = scene.settings.fog && camera.clearFlags == CameraClear::skybox;

    // With fog ending at 80, a box 75 away is kept and one 90 away is dropped, even inside the
    // frustum. The grid uses this test to collect candidates, and the loop repeats it on each
    // candidate's own bounds.
    auto sees = [&](const Bounds& b) {
        return frustum.Sees(b) && !(fogged && DistanceToBox(b, view.position) > lighting.fogEnd);
    };
    scene.grid().Collect(sees, candidates_);
    Mesh baked;
    for (const RendererGrid::Candidate& candidate : candidates_) {
        MeshRenderer* r = candidate.renderer;
        if (!r->visible() || !camera.DrawsLayer(r->gameObject()->layer)) continue;
        std::shared_ptr<const Mesh> mesh = r->mesh();
        if (!mesh || mesh->indices.empty()) continue;
        const Bounds& bounds = candidate.bounds;
        if (!sees(bounds)) {
            ++stats_.culled;
            continue;
        }
        const GlMesh* gl = nullptr;
        Mat4 model = r->transform().localToWorldMatrix();
        auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(r);
        if (skinned && !mesh->boneWeights.empty()) {
            // The pose is baked in world space on the CPU: a few characters, a few thousand vertices.
            skinned->BakeMesh(baked);
            // Keyed by the renderer rather than the mesh, since two characters sharing one mesh
            // can hold different poses.
            gl = gpu_.DynamicMesh(reinterpret_cast<uintptr_t>(r), baked);
            // The baked vertices are already in world space, so applying the renderer's matrix as
            // well would transform them twice.
            model = Mat4(1.0f);
        } else {
            gl = gpu_.Mesh(*mesh);
        }
        const auto& materials = r->sharedMaterials();
        for (int sub = 0; sub < mesh->subMeshCount(); ++sub) {
            SurfaceLook look = ReadMaterial(Slot(materials, sub));
            const GlTexture* texture = look.texture ? gpu_.Texture(*look.texture) : nullptr;
            MeshInstance inst = Instance(model, look);
            SubMesh range = mesh->GetSubMesh(sub);
            if (range.indexCount <= 0) continue;
            if (look.transparent) {
                // An alpha of 1 goes in as 0.998; lower values pass unchanged.
                inst.color.w = std::min(inst.color.w, 0.998f);
                // The bounds are those of the whole renderer, so all its transparent submeshes are
                // queued with the same box and sorting order.
                scene_.AddTransparentMesh(gl, texture, inst, range.indexStart, range.indexCount,
                                          r->sortingOrder, &bounds.min, &bounds.max);
            } else {
                scene_.AddMesh(gl, texture, inst, range.indexStart, range.indexCount);
            }
            ++stats_.meshInstances;
        }
        if (r->blobShadow) {
            Vec3 c = bounds.center();
            // Based on the longer horizontal side: a box 1 by 2 across gives a radius of 1.2,
            // slightly more than half its length. The shadow lies at the bottom of the bounds.
            float radius = std::max(bounds.size().x, bounds.size().z) * 0.6f;
            scene_.AddBlobShadow(Vec3(c.x, bounds.min.y, c.z), radius);
        }
    }
    for (ParticleSystem* ps : scene.particleSystems()) {
        if (!ps->isActiveAndEnabled() || ps->particles().empty() ||
            !camera.DrawsLayer(ps->gameObject()->layer))
            continue;
        SurfaceLook look = ReadMaterial(ps->material.get());
        const bool meshes = ps->particleShape.kind != PrimitiveKind::none;
        const GlMesh* gl = meshes ? gpu_.Mesh(*GetPrimitiveMesh(ps->particleShape)) : nullptr;
        for (const Particle& p : ps->particles()) {
            Color c(p.color.r * look.color.r, p.color.g * look.color.g, p.color.b * look.color.b,
                    p.color.a * look.color.a);
            Vec3 at = ps->WorldPosition(p);
            if (!gl) {
                // A particle's size is its full width, and the pass is given half of it: 0.4
                // becomes 0.2.
                scene_.AddParticle(at, p.size * 0.5f, c);
                continue;
            }
            // Read right to left: the particle is scaled, turned about the vertical axis, then
            // moved into place. Another order would swing or scale its position too.
            Mat4 model = glm::translate(Mat4(1), at) *
                         glm::rotate(Mat4(1), glm::radians(p.rotation), Vec3(0, 1, 0)) *
                         glm::scale(Mat4(1), Vec3(p.size));
            look.color = c;
            scene_.AddMesh(gl, nullptr, Instance(model, look));
        }
    }
    if (keep) {
        // A picture showing just what it showed last time is left as it is (a still model in a panel).
        Digest digest;
        // Taken after everything is queued, so it can cover the whole picture. The rectangle is
        // added because the same content in another place is a different picture.
        digest.Add(scene_.Signature());
        digest.Add(Vec4(x, y, width, height));
        // Returning before End means the queued work is not drawn and the target keeps its old
        // pixels.
        if (keep->drawnSignature == digest.value) {
            ++stats_.picturesKept;
            glDisable(GL_SCISSOR_TEST);
            return;
        }
        keep->drawnSignature = digest.value;
        keep->MarkDrawn();
    }
    scene_.End();
    stats_.drawCalls += scene_.drawCalls();
    glDisable(GL_SCISSOR_TEST);
}

// Draws the cameras that have a target texture; a non-null only limits this to cameras drawing
// into that one.
void WorldRenderer::DrawTargets(RenderWorld& scene, const RenderTexture* only) {
    const std::vector<Camera*> cameras = scene.cameras();
    // A disabled camera yields null, so it neither draws nor counts as a second camera on a
    // texture.
    auto drawsInto = [](const Camera* c) {
        return c->isActiveAndEnabled() ? c->targetTexture.get() : nullptr;
    };
    for (Camera* camera : cameras) {
        RenderTexture* texture = drawsInto(camera);
        if (!texture || (only && texture != only)) continue;
        GlRenderTarget* target = gpu_.Target(*texture);
        if (!target) continue;
        target->Bind();
        // Used unscaled, unlike the rectangles of the screen cameras in Draw.
        Rect px = camera->pixelRect();
        // Only a picture one camera draws alone can be kept: with layered cameras, one drawing again would
        // draw over the others' old layers.
        const bool alone = std::count_if(cameras.begin(), cameras.end(),
                                         [&](const Camera* c) { return drawsInto(c) == texture; }) == 1;
        // Forgets the signature from before the layering, so it cannot match once a single camera
        // is left on this texture.
        if (!alone) {
            target->drawnSignature = 0;
            target->MarkDrawn();
        }
        DrawCamera(scene, *camera, static_cast<int>(px.x), static_cast<int>(px.y), static_cast<int>(px.width),
                   static_cast<int>(px.height), alone ? target : nullptr);
        // Set even when the old picture was kept; UiRenderer shows nothing for a render texture
        // that is not marked as drawn.
        texture->MarkDrawn();
    }
}

void WorldRenderer::Draw(World& world, int width, int height) {
    stats_ = {};
    GLint bound = 0;
    // The caller's framebuffer may not be the default one, and DrawTargets binds others, so it is
    // remembered and bound again afterwards.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    RenderWorld& scene = RenderWorld::Of(world);
    scene.grid().Refresh();
    // Targets come first so that the screen cameras and the UI can show this frame's pictures.
    DrawTargets(scene, nullptr);
    // Copied before the screen cameras add their own calls to the total.
    stats_.targetDrawCalls = stats_.drawCalls;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));

    // Camera rectangles are in the screen size the world knows; scale them to this framebuffer.
    const Vec2 screen = scene.screenSize();
    const float sx = static_cast<float>(width) / screen.x, sy = static_cast<float>(height) / screen.y;
    bool drewAny = false;
    for (Camera* camera : scene.cameras()) {
        if (!camera->isActiveAndEnabled() || camera->targetTexture) continue;
        Rect px = camera->pixelRect();
        // Sizes round to the nearest pixel while origins are cut down: at a scale of 1.5, a width
        // of 333 gives 500 and an x of 33 gives 49.
        DrawCamera(scene, *camera, static_cast<int>(px.x * sx), static_cast<int>(px.y * sy),
                   static_cast<int>(px.width * sx + 0.5f), static_cast<int>(px.height * sy + 0.5f));
        drewAny = true;
    }
    if (!drewAny) {
        // No camera yet (a scene still loading): the sky alone, never a black screen.
        glViewport(0, 0, width, height);
        float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
        scene_.Begin(CameraView::LookAt(Vec3(0, 2, -6), Vec3(0, 2.5f, 4), 60, aspect), Lighting(scene));
        scene_.End();
        stats_.drawCalls += scene_.drawCalls();
    }

    // The last camera may have left a smaller viewport, and the UI covers the whole framebuffer.
    glViewport(0, 0, width, height);
    uiRenderer_.Draw(world, width, height, gpu_);
    stats_.drawCalls += ui_.drawCalls();
    stats_.uiDrawCalls = ui_.drawCalls();
    stats_.renderersWalked = scene.grid().walked();
    gpu_.EndFrame();
}

// Fills rgb with three bytes per pixel, bottom row first as GL returns them. Without a GL target
// it returns false and leaves rgb untouched. The framebuffer binding and viewport are restored
// either way, so it can run in mid-frame.
bool WorldRenderer::ReadPixels(World& world, const RenderTexture& target, std::vector<uint8_t>& rgb) {
    GLint bound = 0, viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glGetIntegerv(GL_VIEWPORT, viewport);
    GlRenderTarget* gl = gpu_.Target(target);
    bool ok = gl != nullptr;
    if (ok) {
        // A photo is taken in the middle of a frame: what moved since the last draw is looked at again.
        RenderWorld::Of(world).grid().Refresh();
        DrawTargets(RenderWorld::Of(world), &target);
        // Bound here because DrawTargets binds nothing when no active camera draws into this
        // texture.
        gl->Bind();
        const int w = target.width(), h = target.height();
        std::vector<uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        // Four bytes per pixel become three; alpha is dropped.
        rgb.resize(rgba.size() / 4 * 3);
        for (size_t i = 0, n = rgba.size() / 4; i < n; ++i)
            for (size_t c = 0; c < 3; ++c) rgb[i * 3 + c] = rgba[i * 4 + c];
        ok = CheckGl("WorldRenderer::ReadPixels");
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    return ok;
}

// The first folder holding the font file wins, with those near the executable tried before the
// built-in path. That path is also returned when nothing is found, so a missing font shows up only
// when it is loaded.
std::string FindFontFolder(const std::string& executableFolder) {
    namespace fs = std::filesystem;
    const fs::path candidates[] = {fs::path(executableFolder) / "fonts",
                                   fs::path(executableFolder) / "../fonts", fs::path(LUMETTE_FONT_DIR)};
    // With an error code, a folder that cannot be examined counts as not found instead of
    // throwing.
    std::error_code ec;
    for (const auto& c : candidates)
        if (fs::exists(c / "Comfortaa-Bold.ttf", ec)) return c.string();
    return LUMETTE_FONT_DIR;
}

}  // namespace lumette::render
