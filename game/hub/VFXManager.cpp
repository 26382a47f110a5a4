/*
 * Finds a particle effect by name and restarts it at a given position. PlayNamed resolves the name
 * through EffectNamed, then hands the effect to Play.
 */
#include "game/hub/VFXManager.h"

#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/hub/NamedField.h"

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
    // Restarting comes last, so the new burst begins at the new position.
    particles->Restart();
}

ParticleSystem* VFXManager::EffectNamed(const std::string& name) const {
    NamedField<Ref<ParticleSystem>> field{name};
    const_cast<VFXManager*>(this)->Fields(field);
    // A matching field ends the search even when no effect is assigned to it; PlayNamed then logs
    // and returns false.
    if (field.found) return field.found->get();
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
