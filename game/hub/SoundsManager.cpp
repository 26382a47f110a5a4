#include "game/hub/SoundsManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(SoundsManager);

Ref<SoundsManager> SoundsManager::instance;

void SoundsManager::Awake() {
    instance = this;
}

void SoundsManager::PlaySound(const std::string& sound, float volume) {
    if (sound.empty()) return;
    if (main_effects_audio_source)
        main_effects_audio_source->PlayOneShot(sound, volume);
    else
        world().System<AudioSystem>().PlayOneShot(sound, volume);
}

std::string SoundsManager::ClipNamed(const std::string& name) const {
    const std::pair<const char*, const std::string*> fields[] = {
        {"key_item_collect_sound_GOOD", &key_item_collect_sound_GOOD},
        {"key_item_collect_sound_BAD", &key_item_collect_sound_BAD},
        {"level_failed_sound", &level_failed_sound},
        {"level_win_sound", &level_win_sound},
        {"positive_gate_sound", &positive_gate_sound},
        {"negative_gate_sound", &negative_gate_sound},
        {"water_splash_sound", &water_splash_sound},
        {"physical_button_pressed_sound", &physical_button_pressed_sound},
        {"exclamation_alert_sound", &exclamation_alert_sound},
        {"chest_key_collected_sound", &chest_key_collected_sound},
        {"bomb_explosion_sound", &bomb_explosion_sound},
    };
    for (const auto& [field, clip] : fields)
        if (name == field) return *clip;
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
