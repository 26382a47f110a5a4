/*
 * Keeps the state of the requirements panel as plain fields: texts, visibility flags and the name
 * of the last panel trigger. Start fills in the instructions from the level, GameStart later hides
 * them and picks the next trigger, and SetPerformanceMessage adds the verdict lines.
 */
#include "game/character/BuildRequirementsUI.h"

#include "engine/content/Registry.h"
#include "engine/core/Log.h"
#include "game/character/RequirementsTexts.h"
#include "game/track/TrackLevel.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(BuildRequirementsUI);

Ref<BuildRequirementsUI> BuildRequirementsUI::instance;

void BuildRequirementsUI::Awake() {
    // The most recently awakened panel replaces the one before.
    instance = this;
}

void BuildRequirementsUI::Start() {
    const auto& level = TrackLevel::Get();
    using Mode = TrackLevelFacts::Mode;
    using DressUp = TrackLevelFacts::DressUp;
    instructions_text =
        RequirementsInstruction(level.game_mode, level.dress_up_mode, level.key_item_override);
    // Other levels keep the defaults: picture shown and no further instructions.
    if (level.game_mode == Mode::quillomar && level.dress_up_mode != DressUp::normal) {
        last_panel_trigger = "show_extra_smaller";
        requirements_picture_shown = false;
        further_instructions_text =
            RequirementsFurtherInstruction(level.dress_up_mode, level.dress_up_theme_name);
        further_instructions_shown = true;
    }
}

void BuildRequirementsUI::GameStart() {
    const auto& level = TrackLevel::Get();
    Log::Info("GameStart " + std::to_string(static_cast<int>(level.game_mode)));
    instructions_shown = false;
    using Mode = TrackLevelFacts::Mode;
    using DressUp = TrackLevelFacts::DressUp;
    // In another mode, or when the level hides the panel, the theme title is skipped too and the
    // trigger is fade_away.
    if (level.game_mode == Mode::quillomar && !level.hide_requirements_ui_when_game_starts) {
        if (level.dress_up_mode == DressUp::theme_based) {
            theme_panel_shown = true;
            theme_requirements_title = level.dress_up_theme_name;
            last_panel_trigger = "fade_away";
        } else if (level.dress_up_mode == DressUp::freely_choose) {
            last_panel_trigger = "fade_away";
        } else {
            last_panel_trigger = "minimize";
        }
    } else {
        last_panel_trigger = "fade_away";
    }
}

void BuildRequirementsUI::SetPerformanceMessage(float percentage) {
    // With no message for the percentage the old texts stay, yet the lines are shown either way.
    if (auto m = PerformanceMessage(percentage)) {
        extra_message_line_1_text = m->first;
        extra_message_line_2_text = m->second;
    }
    extra_lines_shown = true;
}

}  // namespace lumette
