#pragma once
// The 3D pass of one camera: sky, then opaque meshes grouped into instanced draws, character outlines,
// blob shadows, transparent meshes back to front, and particles. A mesh with outlines draws them in its own
// draw.
#include <unordered_map>
#include <vector>

#include "render/gl/GlMesh.h"
#include "render/gl/GlProgram.h"
#include "render/gl/GlTexture.h"

namespace lumette::render {

// Light, sky and fog of a frame. Directions point towards the light.
struct SceneLighting {
    Vec3 lightDirection = glm::normalize(Vec3(-0.35f, 0.85f, -0.45f));
    Vec3 lightColor{0.95f, 0.92f, 0.88f};
    Vec3 ambient{0.6f, 0.58f, 0.7f};
    Vec3 rimColor{1.0f, 0.95f, 1.0f};
    Vec3 skyTop{0.55f, 0.74f, 0.98f};
    Vec3 skyHorizon{0.99f, 0.86f, 0.92f};
    Vec3 fogColor{0.98f, 0.88f, 0.93f};
    float fogStart = 40;
    float fogEnd = 120;
    Vec3 shadowColor{0.36f, 0.28f, 0.48f};
};

struct CameraView {
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    Vec3 position{0, 0, 0};
    // A view that mirrors (the engine's left-handed world seen through a GL eye) turns outward faces
    // clockwise on screen.
    bool FrontIsClockwise() const { return glm::determinant(view) < 0; }
    // A perspective view from a position looking at a target.
    static CameraView LookAt(const Vec3& eye, const Vec3& target, float fovYDegrees, float aspect,
                             float nearPlane = 0.1f, float farPlane = 400.0f);
};

class ScenePass {
public:
    ScenePass() = default;
    ~ScenePass();
    ScenePass(const ScenePass&) = delete;
    ScenePass& operator=(const ScenePass&) = delete;

    bool Init();  // false (and logged) if a shader does not build
    void Begin(const CameraView& camera, const SceneLighting& lighting);
    // texture may be null (plain colour). Instances with an outline width in params.y get an outline.
    void AddMesh(const GlMesh* mesh, const GlTexture* texture, const MeshInstance& instance,
                 int indexStart = 0, int indexCount = 0);
    // Surfaces that blend; drawn after the opaque ones, farthest first, then by order. Given the world box
    // the surface lies in, it may share a draw with an earlier one of the same mesh when nothing drawn
    // between them covers any of its pixels (blending order matters only where surfaces overlap).
    void AddTransparentMesh(const GlMesh* mesh, const GlTexture* texture, const MeshInstance& instance,
                            int indexStart = 0, int indexCount = 0, int order = 0,
                            const Vec3* boxMin = nullptr, const Vec3* boxMax = nullptr);
    // What the sky pass does: the gradient sky, a flat colour, or nothing (keep what is there).
    enum class Clear { sky, color, depthOnly, nothing };
    void SetClear(Clear clear, const Color& color = Color::Black()) {
        clear_ = clear;
        clearColor_ = color;
    }
    void AddBlobShadow(const Vec3& groundPoint, float radius, float strength = 0.35f);
    void AddParticle(const Vec3& center, float size, const Color& color);
    // Draws everything added since Begin into the bound framebuffer.
    void End();
    // A digest of what End would draw: the camera, the light, every surface with the contents of its
    // mesh and texture, the shadows and the particles. Equal digests draw the same picture.
    uint64_t Signature() const;

    int drawCalls() const { return drawCalls_; }

private:
    struct Item {
        const GlMesh* mesh;
        const GlTexture* texture;
        MeshInstance instance;
        float depth;
        int indexStart, indexCount, order;
        Vec4 screen{-1, -1, 1, 1};  // the box it covers on screen, in device coordinates (x0, y0, x1, y1)
        bool SameBatch(const Item& o) const {
            return mesh == o.mesh && texture == o.texture && indexStart == o.indexStart &&
                   indexCount == o.indexCount;
        }
    };
    // A blob shadow (color.w = -strength) or a particle: one quad of the spots' draw.
    struct Spot {
        Vec4 centerSize;
        Vec4 color;
    };
    void SetSceneUniforms(GlProgram& program);
    void SetMeshUniforms(GlProgram& program);
    // Opaque meshes, one draw a batch; the instances of a batch with outlines are followed by their
    // shells in the same draw.
    void DrawOpaque();
    void DrawTransparent();
    // Draws the surfaces [first, last) of the back-to-front list, of several meshes but one texture, as
    // one stream baked in world space: the blending order stays the list's, the draw is one.
    void DrawBaked(size_t first, size_t last);
    void Upload(const std::vector<MeshInstance>& instances);
    void DrawBatch(const Item& first, size_t firstInstance, size_t count);
    // Reorders the back-to-front list so that surfaces of one batch come together wherever no surface
    // between them overlaps them on screen.
    void GroupTransparent();
    void SortByBatch(std::vector<Item>& items);
    Vec4 ScreenBox(const Vec3& lo, const Vec3& hi) const;
    void DrawSky();
    // The blob shadows, then the particles, in one draw.
    void DrawSpots();

    GlProgram meshProgram_, shelledProgram_, skyProgram_, spotProgram_;
    GLuint instanceBuffer_ = 0, quadBuffer_ = 0, spotBuffer_ = 0;
    GLuint spotVao_ = 0, skyVao_ = 0;
    GLuint bakedVao_ = 0, bakedBuffer_ = 0, bakedIndexBuffer_ = 0;
    // A vertex of the baked stream: the mesh shader's per-instance colour, overlay and values per vertex.
    struct BakedVertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
        Vec4 color, flash, params;
    };
    std::vector<BakedVertex> baked_;
    std::vector<uint32_t> bakedIndices_;
    GlTexture white_;
    CameraView camera_;
    SceneLighting lighting_;
    std::vector<Item> opaque_, transparent_;
    std::unordered_map<const GlMesh*, int> meshRank_;  // SortByBatch's working tables
    std::unordered_map<const GlTexture*, int> textureRank_;
    std::vector<Spot> blobs_, particles_, spots_;
    std::vector<MeshInstance> staging_;
    int drawCalls_ = 0;
    Clear clear_ = Clear::sky;
    Color clearColor_;
};

}  // namespace lumette::render
