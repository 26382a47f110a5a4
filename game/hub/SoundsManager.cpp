/*
 * Turns a sound's name into a clip id and plays it once. PlaySoundNamed looks the name up through
 * ClipNamed and passes the result to PlaySound, which can also be called directly with a clip id.
 */
#include "game/hub/SoundsManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/hub/NamedField.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(SoundsManager);

Ref<SoundsManager> SoundsManager::instance;

void SoundsManager::Awake() {
    instance = this;
}

void SoundsManager::PlaySound(const std::string& sound, float volume) {
    if (sound.empty()) return;
    // Without a source of its own, the sound goes through the world's audio system.
    if (main_effects_audio_source)
        main_effects_audio_source->PlayOneShot(sound, volume);
    else
        world().System<AudioSystem>().PlayOneShot(sound, volume);
}

std::string SoundsManager::ClipNamed(const std::string& name) const {
    NamedField<std::string> field{name};
    // Fields is not const, but this visitor only records a pointer.
    const_cast<SoundsManager*>(this)->Fields(field);
    // A matching field wins even when its clip is empty; other_sounds is then not searched.
    if (field.found) return *field.found;
    for (const NamedClip& other : other_sounds)
        if (other.name == name) return other.clip;
    return {};
}

bool SoundsManager::PlaySoundNamed(const std::string& name, float volume) {
    std::string clip = ClipNamed(name);
    if (clip.empty()) {
        Log::Warning(fmt("SoundsManager: no sound named {0}", name));
        return false;
    }
    PlaySound(clip, volume);
    return true;
}

}  // namespace lumette
