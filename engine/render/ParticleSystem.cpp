/*
 * Emits particles and moves them on the CPU. Update passes the frame time to Simulate, which ages
 * and removes existing particles, uses up the start delay, then walks through the emission cycle
 * and calls Emit for bursts and for the steady rate. emitting_ tells whether new particles are
 * being made, while playing_ lasts until the last one has died, unless Stop ends both.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Registry.h"
#include "engine/render/RenderWorld.h"

namespace lumette {

namespace {
constexpr int kParticleCeiling = 100000;  // bad content must not eat the phone's memory
// Keeps the cycle longer than 0; otherwise a looping system with duration 0 would take steps of no
// length in Simulate and never finish.
constexpr float kMinCycle = 0.01f;

Vec3 RandomUnit(Random& r) {
    for (int i = 0; i < 32; ++i) {
        Vec3 v(r.Range(-1.0f, 1.0f), r.Range(-1.0f, 1.0f), r.Range(-1.0f, 1.0f));
        float len = glm::length(v);
        // Points outside the unit ball are rejected so that directions do not bunch towards the
        // cube's corners.
        if (len > 1e-3f && len <= 1) return v / len;
    }
    return {0, 1, 0};
}
}  // namespace

template <class F>
void ParticleSystem::ForChildren(bool withChildren, F&& f) {
    if (!withChildren) return;
    for (ParticleSystem* child : gameObject()->GetComponentsInChildren<ParticleSystem>())
        if (child != this) f(*child);
}

// Does not reset a system that is still playing, even one that has finished emitting and waits for
// its last particles; Restart calls Stop first for that reason.
void ParticleSystem::Play(bool withChildren) {
    if (!playing_) {
        playing_ = true;
        emitting_ = true;
        time_ = 0;
        rateCarry_ = 0;
        delayLeft_ = std::max(0.0f, startDelay);
    }
    ForChildren(withChildren, [](ParticleSystem& c) { c.Play(false); });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    playing_ = false;
    emitting_ = false;
    if (behavior == ParticleStopBehavior::stopEmittingAndClear) particles_.clear();
    ForChildren(withChildren, [behavior](ParticleSystem& c) { c.Stop(false, behavior); });
}

void ParticleSystem::Clear(bool withChildren) {
    particles_.clear();
    ForChildren(withChildren, [](ParticleSystem& c) { c.Clear(false); });
}

void ParticleSystem::Restart(bool withChildren) {
    Stop(false, ParticleStopBehavior::stopEmittingAndClear);
    Play(false);
    ForChildren(withChildren, [](ParticleSystem& c) { c.Restart(false); });
}

int ParticleSystem::Capacity() const {
    return std::clamp(maxParticles, 0, kParticleCeiling);
}

void ParticleSystem::Emit(int count) {
    // Negative if maxParticles was lowered below the current count; nothing is emitted then, and
    // the existing particles stay.
    int room = Capacity() - particleCount();
    for (int i = 0; i < std::min(count, room); ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    Random& r = random_;
    Vec3 pos(0), dir(0, 0, 1);
    float radius = std::max(0.0f, shapeRadius);
    switch (emitShape) {
        case EmitShape::point:
            dir = RandomUnit(r);
            break;
        case EmitShape::sphere:
            dir = RandomUnit(r);
            pos = dir * radius * r.Value();
            break;
        case EmitShape::hemisphere:
            dir = RandomUnit(r);
            dir.z = std::abs(dir.z);
            pos = dir * radius * r.Value();
            break;
        case EmitShape::cone: {
            // The square root spreads points evenly over the disc; without it they would crowd the
            // centre.
            float a = r.Range(0.0f, 2 * math::kPi), d = std::sqrt(r.Value());
            Vec2 disc(std::cos(a) * d, std::sin(a) * d);
            float spread = std::tan(glm::radians(std::clamp(coneAngle, 0.0f, 89.0f)));
            pos = Vec3(disc * radius, 0);
            // The direction leans outward with distance from the axis: a coneAngle of 45 gives
            // spread 1, so a particle at the rim leaves at 45 degrees and one at the centre goes
            // straight along z.
            dir = glm::normalize(Vec3(disc * spread, 1));
            break;
        }
        case EmitShape::box:
            pos = Vec3(r.Range(-0.5f, 0.5f), r.Range(-0.5f, 0.5f), r.Range(-0.5f, 0.5f)) * boxSize;
            break;
    }
    Particle p;
    // Simulate divides by the lifetime, so it must stay above 0. The min and max accept a range
    // given in either order.
    p.lifetime = std::max(1e-3f, r.Range(std::min(startLifetime.x, startLifetime.y),
                                         std::max(startLifetime.x, startLifetime.y)));
    float speed = r.Range(std::min(startSpeed.x, startSpeed.y), std::max(startSpeed.x, startSpeed.y));
    p.startSize = p.size =
        std::max(0.0f, r.Range(std::min(startSize.x, startSize.y), std::max(startSize.x, startSize.y)));
    p.rotation =
        r.Range(std::min(startRotation.x, startRotation.y), std::max(startRotation.x, startRotation.y));
    p.startColor = p.color = startColor;
    if (simulationSpace == SimulationSpace::world) {
        p.position = transform().TransformPoint(pos);
        p.velocity = transform().TransformDirection(dir) * speed;
    } else {
        p.position = pos;
        p.velocity = dir * speed;
    }
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float seconds) {
    float dt = std::max(0.0f, seconds);
    // Existing particles first, so the ones born in this step start fresh.
    Vec3 down(0, -1, 0);
    if (simulationSpace == SimulationSpace::local) down = transform().InverseTransformDirection(down);
    // Floored at 0, so strong drag or a long step stops a particle instead of reversing it. Drag 2
    // and dt 0.1 keep 0.8 of the velocity.
    float keep = std::max(0.0f, 1 - drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += down * (gravity * 9.81f * dt);
        p.velocity *= keep;
        p.position += p.velocity * dt;
        float t = math::Clamp01(p.age / p.lifetime);
        p.color = Color::Lerp(p.startColor, endColor, t);
        p.size = p.startSize * math::Lerp(1, endSize, t);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    float left = dt;
    if (emitting_ && delayLeft_ > 0) {
        float used = std::min(left, delayLeft_);
        delayLeft_ -= used;
        left -= used;
        if (delayLeft_ > 0) left = 0;
    }
    float cycle = std::max(kMinCycle, duration);
    // A first step of zero length still fires the bursts at the start of the cycle.
    bool first = emitting_ && time_ == 0 && delayLeft_ <= 0;
    while (emitting_ && (left > 0 || first)) {
        // A step ends at the cycle's end at the latest: in a looping system with duration 1, time_
        // 0.9 and 0.25 left, it runs 0.1, wraps to 0 and runs 0.15.
        float step = std::min(left, cycle - time_);
        float t0 = time_, t1 = time_ + step;
        for (const ParticleBurst& b : bursts) {
            // Burst times at or past the end are pulled just inside the cycle, or the test below
            // would miss them.
            float bt = std::clamp(b.time, 0.0f, cycle - 1e-4f);
            if (bt >= t0 && (bt < t1 || (first && bt == t0))) Emit(b.count);
        }
        first = false;
        // Fractions carry over: rate 10 and steps of 0.03 add 0.3 each, so the fourth reaches 1.2,
        // emits one and keeps 0.2. The whole part is taken off before Emit, so particles refused
        // for lack of room are not made up later.
        rateCarry_ += std::max(0.0f, emissionRate) * step;
        int n = static_cast<int>(rateCarry_);
        rateCarry_ -= static_cast<float>(n);
        Emit(n);
        time_ = t1;
        left -= step;
        if (time_ >= cycle) {
            if (looping) {
                time_ = 0;
                first = true;
                if (left <= 0) break;  // the next cycle's opening bursts come with the next step
            } else {
                emitting_ = false;
                time_ = cycle;
            }
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

Vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    return simulationSpace == SimulationSpace::world ? p.position : transform().TransformPoint(p.position);
}

void ParticleSystem::Awake() {
    random_.Seed(static_cast<uint64_t>(Random::Global().Range(0, 1 << 30)));
}

void ParticleSystem::OnEnable() {
    world().System<RenderWorld>().Add(this);
    // Runs on each enable, not just the first; a system that is still playing goes on from where
    // it was.
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    world().System<RenderWorld>().Remove(this);
}

void ParticleSystem::Update() {
    if (isAlive()) Simulate(world().time().deltaTime);
}

LUMETTE_REGISTER_COMPONENT(ParticleSystem);

}  // namespace lumette
