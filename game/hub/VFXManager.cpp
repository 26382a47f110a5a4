#include "game/hub/VFXManager.h"

#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(VFXManager);

Ref<VFXManager> VFXManager::instace;

void VFXManager::Awake() {
    instace = this;
}

void VFXManager::Play(ParticleSystem* particles, Vec3 pos) {
    if (!particles) return;
    particles->gameObject()->SetActive(true);
    particles->transform().SetPosition(pos);
    particles->Restart();
}

ParticleSystem* VFXManager::EffectNamed(const std::string& name) const {
    const std::pair<const char*, const Ref<ParticleSystem>*> fields[] = {
        {"gate_collected_good", &gate_collected_good},
        {"sharp_explosion_effect", &sharp_explosion_effect},
        {"coin_explosion_effect", &coin_explosion_effect},
        {"barrier_debris_effect", &barrier_debris_effect},
        {"item_collected_good_effect", &item_collected_good_effect},
        {"item_collected_bad_effect", &item_collected_bad_effect},
        {"water_splash", &water_splash},
        {"cover_up_smoke_explosion", &cover_up_smoke_explosion},
        {"mud_explosion", &mud_explosion},
        {"alert_exclamation_indication", &alert_exclamation_indication},
        {"revive_effect", &revive_effect},
    };
    for (const auto& [field, effect] : fields)
        if (name == field) return effect->get();
    for (const NamedEffect& other : other_effects)
        if (other.name == name) return other.effect.get();
    return nullptr;
}

bool VFXManager::PlayNamed(const std::string& name, Vec3 pos) {
    ParticleSystem* effect = EffectNamed(name);
    if (!effect) {
        Log::Warning(fmt("VFXManager: no effect named {0}", name));
        return false;
    }
    Play(effect, pos);
    return true;
}

}  // namespace lumette
