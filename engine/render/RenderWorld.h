#pragma once
// What there is to draw in a world: the live cameras, renderers, particle systems and lights, and the
// scene-wide settings (ambient light, sky, fog, screen size). The platform's renderer reads it each frame.
#include <algorithm>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/render/RendererGrid.h"

namespace lumette {

class Camera;
class Light;
class MeshRenderer;
class ParticleSystem;

struct RenderSettings {
    Color ambientLight{0.62f, 0.6f, 0.68f, 1};
    Color skyTopColor{0.55f, 0.78f, 1.0f, 1};
    Color skyHorizonColor{1.0f, 0.9f, 0.95f, 1};
    bool fog = true;
    Color fogColor{1.0f, 0.9f, 0.95f, 1};
    float fogStart = 40;
    float fogEnd = 160;

    template <class V>
    void Fields(V& v) {
        v("ambientLight", ambientLight);
        v("skyTopColor", skyTopColor);
        v("skyHorizonColor", skyHorizonColor);
        v("fog", fog);
        v("fogColor", fogColor);
        v("fogStart", fogStart);
        v("fogEnd", fogEnd);
    }
};

class RenderWorld final : public WorldSystem {
public:
    explicit RenderWorld(World&) {}
    static RenderWorld& Of(World& world) { return world.System<RenderWorld>(); }

    RenderSettings settings;

    // The window or canvas size in pixels; the platform keeps it up to date (portrait phone by default).
    Vec2 screenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 size) { screenSize_ = glm::max(size, Vec2(1)); }

    // In the order they were enabled, so a frame draws the same way every run.
    const std::vector<MeshRenderer*>& renderers() const { return renderers_; }
    const std::vector<ParticleSystem*>& particleSystems() const { return particles_; }
    const std::vector<Light*>& lights() const { return lights_; }
    // By depth, lowest first: the drawing order.
    std::vector<Camera*> cameras() const;
    Camera* MainCamera() const;

    // The renderers filed by where they stand, for finding what a view may see.
    RendererGrid& grid() { return grid_; }

    void Add(MeshRenderer* r) {
        AddTo(renderers_, r);
        grid_.Add(r);
    }
    void Remove(MeshRenderer* r) {
        RemoveFrom(renderers_, r);
        grid_.Remove(r);
    }
    void Add(ParticleSystem* p) { AddTo(particles_, p); }
    void Remove(ParticleSystem* p) { RemoveFrom(particles_, p); }
    void Add(Light* l) { AddTo(lights_, l); }
    void Remove(Light* l) { RemoveFrom(lights_, l); }
    void Add(Camera* c) { AddTo(cameras_, c); }
    void Remove(Camera* c) { RemoveFrom(cameras_, c); }

private:
    template <class T>
    static void AddTo(std::vector<T*>& list, T* item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    template <class T>
    static void RemoveFrom(std::vector<T*>& list, T* item) {
        std::erase(list, item);
    }

    Vec2 screenSize_{1080, 1920};
    std::vector<MeshRenderer*> renderers_;
    RendererGrid grid_;
    std::vector<ParticleSystem*> particles_;
    std::vector<Light*> lights_;
    std::vector<Camera*> cameras_;
};

}  // namespace lumette
