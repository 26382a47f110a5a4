#pragma once
// A simple CPU particle effect: bursts and a steady rate from a point, sphere, cone or box, with speed,
// gravity, drag, and colour and size blended over each particle's life. The renderer draws the live
// particles as camera-facing quads with `material` (or as `particleShape` meshes when one is given).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace lumette {

enum class EmitShape { point, sphere, hemisphere, cone, box };
enum class SimulationSpace { local, world };
enum class ParticleStopBehavior { stopEmitting, stopEmittingAndClear };
}  // namespace lumette

LUMETTE_ENUM_NAMES(lumette::EmitShape, {{lumette::EmitShape::point, "point"},
                                        {lumette::EmitShape::sphere, "sphere"},
                                        {lumette::EmitShape::hemisphere, "hemisphere"},
                                        {lumette::EmitShape::cone, "cone"},
                                        {lumette::EmitShape::box, "box"}});
LUMETTE_ENUM_NAMES(lumette::SimulationSpace,
                   {{lumette::SimulationSpace::local, "local"}, {lumette::SimulationSpace::world, "world"}});

namespace lumette {

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 10;
    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("count", count);
    }
};

struct Particle {
    Vec3 position{0};  // in the system's simulation space
    Vec3 velocity{0};
    float age = 0;
    float lifetime = 1;
    float startSize = 1;
    float size = 1;
    float rotation = 0;  // degrees about the view axis
    Color startColor = Color::White();
    Color color = Color::White();
};

class ParticleSystem final : public Component {
    LUMETTE_COMPONENT(ParticleSystem)
public:
    float duration = 1;
    bool looping = false;
    bool playOnAwake = false;  // plays each time the object is enabled
    float startDelay = 0;
    Vec2 startLifetime{1, 1};  // min, max seconds
    Vec2 startSpeed{2, 4};
    Vec2 startSize{0.2f, 0.3f};
    Vec2 startRotation{0, 0};  // degrees
    Color startColor = Color::White();
    Color endColor = Color::White();  // the colour a particle fades to at the end of its life
    float endSize = 1;                // size at the end of life, as a share of the start size
    float gravity = 0;                // multiples of 9.81 units/s² downwards
    float drag = 0;                   // share of the speed lost per second
    float emissionRate = 0;           // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    int maxParticles = 500;
    EmitShape emitShape = EmitShape::sphere;
    float shapeRadius = 0.5f;
    float coneAngle = 25;  // degrees; cones and hemispheres open along the transform's forward
    Vec3 boxSize{1, 1, 1};
    SimulationSpace simulationSpace = SimulationSpace::local;
    Asset<Material> material;
    PrimitiveShape particleShape;  // none: camera-facing quads

    template <class V>
    void Fields(V& v) {
        v("duration", duration);
        v("looping", looping);
        v("playOnAwake", playOnAwake);
        v("startDelay", startDelay);
        v("startLifetime", startLifetime);
        v("startSpeed", startSpeed);
        v("startSize", startSize);
        v("startRotation", startRotation);
        v("startColor", startColor);
        v("endColor", endColor);
        v("endSize", endSize);
        v("gravity", gravity);
        v("drag", drag);
        v("emissionRate", emissionRate);
        v("bursts", bursts);
        v("maxParticles", maxParticles);
        v("emitShape", emitShape);
        v("shapeRadius", shapeRadius);
        v("coneAngle", coneAngle);
        v("boxSize", boxSize);
        v("simulationSpace", simulationSpace);
        v("material", material);
        v("particleShape", particleShape);
    }

    // Starts the cycle (from its beginning when it had ended); nothing while already playing.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::stopEmitting);
    void Clear(bool withChildren = true);
    // Clears and plays again from the start, where the system stands now.
    void Restart(bool withChildren = true);
    // Emits now, playing or not.
    void Emit(int count);
    // Advances by the given seconds (Update does this with the frame's game time).
    void Simulate(float seconds);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }
    // A particle's world position, whatever the simulation space.
    Vec3 WorldPosition(const Particle& p) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    template <class F>
    void ForChildren(bool withChildren, F&& f);
    void EmitOne();
    int Capacity() const;

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0;  // seconds into the current cycle, after the start delay
    float delayLeft_ = 0;
    float rateCarry_ = 0;
    Random random_;
};

}  // namespace lumette
