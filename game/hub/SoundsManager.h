#pragma once
// The scene's one-shot sound effects, all played on one source so they overlap.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace lumette {

// Another name a sound is asked for by, and the clip it plays.
struct NamedClip {
    std::string name;
    std::string clip;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("clip", clip);
    }
};

class SoundsManager : public Component {
    LUMETTE_COMPONENT(SoundsManager)
public:
    static Ref<SoundsManager> instance;

    Ref<AudioSource> main_effects_audio_source;
    // Clip ids: content/sounds/NAME.ogg without the extension.
    std::string key_item_collect_sound_GOOD = "key_item_collect_sound_GOOD";
    std::string key_item_collect_sound_BAD = "key_item_collect_sound_BAD";
    std::string level_failed_sound = "level_failed_sound";
    std::string level_win_sound = "level_win_sound";
    std::string positive_gate_sound = "positive_gate_sound";
    std::string negative_gate_sound = "negative_gate_sound";
    std::string water_splash_sound = "water_splash_sound";
    std::string physical_button_pressed_sound = "physical_button_pressed_sound";
    std::string exclamation_alert_sound = "exclamation_alert_sound";
    std::string chest_key_collected_sound = "chest_key_collected_sound";
    std::string bomb_explosion_sound = "bomb_explosion_sound";
    std::vector<NamedClip> other_sounds;

    template <class V>
    void Fields(V& v) {
        v("main_effects_audio_source", main_effects_audio_source);
        v("key_item_collect_sound_GOOD", key_item_collect_sound_GOOD);
        v("key_item_collect_sound_BAD", key_item_collect_sound_BAD);
        v("level_failed_sound", level_failed_sound);
        v("level_win_sound", level_win_sound);
        v("positive_gate_sound", positive_gate_sound);
        v("negative_gate_sound", negative_gate_sound);
        v("water_splash_sound", water_splash_sound);
        v("physical_button_pressed_sound", physical_button_pressed_sound);
        v("exclamation_alert_sound", exclamation_alert_sound);
        v("chest_key_collected_sound", chest_key_collected_sound);
        v("bomb_explosion_sound", bomb_explosion_sound);
        v("other_sounds", other_sounds);
    }

    void Awake() override;
    void PlaySound(const std::string& sound, float volume);
    // A sound asked for by its field name or another authored name; false (logged) when none has it.
    bool PlaySoundNamed(const std::string& name, float volume);
    // The clip for a field or authored name; empty when none has it.
    std::string ClipNamed(const std::string& name) const;
};

}  // namespace lumette
