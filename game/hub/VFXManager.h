#pragma once
// The scene's reusable particle effects. Each is one object: playing it again restarts it elsewhere.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"

namespace lumette {

// Another name an effect is asked for by.
struct NamedEffect {
    std::string name;
    Ref<ParticleSystem> effect;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("effect", effect);
    }
};

class VFXManager : public Component {
    LUMETTE_COMPONENT(VFXManager)
public:
    static Ref<VFXManager> instace;

    Ref<ParticleSystem> gate_collected_good;
    Ref<ParticleSystem> sharp_explosion_effect;
    Ref<ParticleSystem> coin_explosion_effect;
    Ref<ParticleSystem> barrier_debris_effect;
    Ref<ParticleSystem> item_collected_good_effect;
    Ref<ParticleSystem> item_collected_bad_effect;
    Ref<ParticleSystem> water_splash;
    Ref<ParticleSystem> cover_up_smoke_explosion;
    Ref<ParticleSystem> mud_explosion;
    Ref<ParticleSystem> alert_exclamation_indication;
    Ref<ParticleSystem> revive_effect;
    std::vector<NamedEffect> other_effects;

    template <class V>
    void Fields(V& v) {
        v("gate_collected_good", gate_collected_good);
        v("sharp_explosion_effect", sharp_explosion_effect);
        v("coin_explosion_effect", coin_explosion_effect);
        v("barrier_debris_effect", barrier_debris_effect);
        v("item_collected_good_effect", item_collected_good_effect);
        v("item_collected_bad_effect", item_collected_bad_effect);
        v("water_splash", water_splash);
        v("cover_up_smoke_explosion", cover_up_smoke_explosion);
        v("mud_explosion", mud_explosion);
        v("alert_exclamation_indication", alert_exclamation_indication);
        v("revive_effect", revive_effect);
        v("other_effects", other_effects);
    }

    void Awake() override;
    void Play(ParticleSystem* particles, Vec3 pos);
    // An effect asked for by its field name or another authored name; false (logged) when none has it.
    bool PlayNamed(const std::string& name, Vec3 pos);
    ParticleSystem* EffectNamed(const std::string& name) const;
};

}  // namespace lumette
