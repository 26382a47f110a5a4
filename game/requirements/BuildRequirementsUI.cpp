/*
 * Keeps the requirements panel's state and puts it on screen. Start and GameStart choose texts,
 * flags and a trigger name from the level's facts, and LateUpdate copies them to whichever labels
 * and images are wired. GameStart also starts one routine that takes motion_ from 0 to 1, which
 * LateUpdate turns into a fade or a shrink according to last_panel_trigger. Code that changes a
 * public text or flag therefore sees it on screen at the next LateUpdate.
 */
#include "game/requirements/BuildRequirementsUI.h"

#include "engine/content/Registry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/requirements/LumetteRequirementsWidget.h"
#include "game/requirements/RequirementsTexts.h"
#include "game/shared/ReachedLedger.h"
#include "game/shared/TrackLevel.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(BuildRequirementsUI);

Ref<BuildRequirementsUI> BuildRequirementsUI::instance;

namespace {
constexpr float kPanelMotionSeconds = 0.4f;

// Writes the text even while the label is hidden, so it is right when the label appears. SetActive
// is called only on a change, since this runs every frame.
void Show(const Ref<TextLabel>& label, const std::string& text, bool shown) {
    if (!label) return;
    label->text = text;
    if (label->gameObject()->activeSelf() != shown) label->gameObject()->SetActive(shown);
}
}  // namespace

void BuildRequirementsUI::Awake() {
    instance = this;
    // Taken before any motion: LateUpdate works out the shrink from this fixed start, so the steps
    // do not add up from frame to frame.
    if (holder) home_position_ = holder->anchoredPosition;
}

void BuildRequirementsUI::Start() {
    const auto& level = TrackLevel::Get();
    using Mode = TrackLevelFacts::Mode;
    using DressUp = TrackLevelFacts::DressUp;
    instructions_text =
        RequirementsInstruction(level.game_mode, level.dress_up_mode, level.key_item_override);
    // A second line of text takes the picture's place in free and theme levels. Elsewhere the
    // defaults stand: picture shown, second line hidden, no trigger yet.
    if (level.game_mode == Mode::quillomar && level.dress_up_mode != DressUp::normal) {
        last_panel_trigger = "show_extra_smaller";
        requirements_picture_shown = false;
        further_instructions_text =
            RequirementsFurtherInstruction(level.dress_up_mode, level.dress_up_theme_name);
        further_instructions_shown = true;
        ShowModeIndicator(level);
    }
    if (requirements_raw_image)
        if (auto* model = LumetteRequirementsWidget::instance.get())
            requirements_raw_image->texture = model->picture();
}

void BuildRequirementsUI::ShowModeIndicator(const TrackLevelFacts& level) {
    auto* indicator = dress_up_mode_indicator.get();
    if (!indicator) return;
    indicator->gameObject()->SetActive(true);
    // A free-choice level stops here, with the indicator in the colour it already had and its
    // accents untouched.
    if (level.dress_up_mode != TrackLevelFacts::DressUp::theme_based) return;
    indicator->color = level.dress_up_theme_ui_color;
    if (level.dress_up_theme_accent_sprite.empty()) return;
    for (auto& accent : dress_up_mode_indicator_small_accent_images) {
        if (!accent) continue;
        accent->sprite = level.dress_up_theme_accent_sprite;
        accent->color = Color::White();
        accent->gameObject()->SetActive(true);
    }
}

void BuildRequirementsUI::LateUpdate() {
    Show(instructions_label, instructions_text, instructions_shown);
    Show(further_instructions_label, further_instructions_text, further_instructions_shown);
    Show(extra_line_1_label, extra_message_line_1_text, extra_lines_shown);
    Show(extra_line_2_label, extra_message_line_2_text, extra_lines_shown);
    Show(theme_label, theme_requirements_title, theme_panel_shown);
    if (requirements_raw_image) {
        GameObject* picture = requirements_raw_image->gameObject();
        // Needs both the flag and a texture, so a level without a model picture shows no blank
        // image.
        bool shown = requirements_picture_shown && requirements_raw_image->texture;
        if (picture->activeSelf() != shown) picture->SetActive(shown);
    }
    if (auto* panel = theme_requirements_panel.get();
        panel && panel->gameObject()->activeSelf() != theme_panel_shown)
        panel->gameObject()->SetActive(theme_panel_shown);
    // With "fade_away" and motion_ at 0.25 this is 0.75; under another trigger it stays 1.
    const float fade = last_panel_trigger == "fade_away" ? 1 - motion_ : 1;
    if (holder_group) {
        // Only the panel proper fades: the theme reminder and the verdict stay.
        holder_group->alpha = fade;
        if (my_canvasGroup) my_canvasGroup->alpha = alpha;
    } else if (my_canvasGroup) {
        // One piece: a verdict still shows in full where the panel faded out during the run.
        my_canvasGroup->alpha = alpha * (extra_lines_shown ? 1 : fade);
    }
    if (holder && last_panel_trigger == "minimize") {
        // Halfway, a panel whose home is (0, 0) stands at (-165, -165) with the default target, at
        // scale 1 + (0.42 - 1) * 0.5 = 0.71.
        holder->anchoredPosition = home_position_ + (minimized_position - home_position_) * motion_;
        holder->transform().localScale = Vec3(1 + (minimized_scale - 1) * motion_);
    }
}

// Picks how the panel leaves the start screen: a plain outfit level keeps it small in view, the
// others fade it, and a theme level also puts up the reminder. The panel objects themselves change
// in LateUpdate.
void BuildRequirementsUI::GameStart() {
    const auto& level = TrackLevel::Get();
    Log::Info(fmt("GameStart {0}", static_cast<int>(level.game_mode)));
    instructions_shown = false;
    using Mode = TrackLevelFacts::Mode;
    using DressUp = TrackLevelFacts::DressUp;
    if (level.game_mode == Mode::quillomar && !level.hide_requirements_ui_when_game_starts) {
        if (level.dress_up_mode == DressUp::theme_based) {
            theme_panel_shown = true;
            theme_requirements_title = level.dress_up_theme_name;
            if (auto* panel = theme_requirements_panel.get()) {
                Color c = level.dress_up_theme_ui_color;
                // Set on a copy, so the level's own theme colour keeps its opacity.
                c.a = 0.5f;
                panel->color = c;
            }
            if (auto* picture = theme_image.get()) {
                picture->sprite = level.dress_up_theme_accent_sprite;
                picture->gameObject()->SetActive(!level.dress_up_theme_accent_sprite.empty());
            }
            last_panel_trigger = "fade_away";
        } else if (level.dress_up_mode == DressUp::freely_choose) {
            last_panel_trigger = "fade_away";
        } else {
            last_panel_trigger = "minimize";
        }
    } else {
        last_panel_trigger = "fade_away";
    }
    // A second routine would count from its own start time and pull motion_ back towards 0, so a
    // repeated GameStart can change the trigger but not restart the motion.
    if (!motion_started_) {
        motion_started_ = true;
        StartRoutine(PanelMotionRoutine());
    }
}

Routine BuildRequirementsUI::PanelMotionRoutine() {
    double start = world().time().time;
    while (motion_ < 1) {
        // Works from elapsed time, not frame count: 0.1 s in, the ratio is 0.25 before easing. The
        // loop ends once this reaches 1, and motion_ then holds the final look.
        motion_ = math::SmoothStep01(static_cast<float>((world().time().time - start) / kPanelMotionSeconds));
        co_await NextFrame();
    }
}

void BuildRequirementsUI::SetPerformanceMessage(float percentage) {
    // Below 0.5 there is no message and the two texts stay as they are, yet the lines are still
    // shown.
    if (auto m = PerformanceMessage(percentage)) {
        extra_message_line_1_text = m->first;
        extra_message_line_2_text = m->second;
        if (percentage >= 1) ReachedLedger::Note("verdict_perfect");
    }
    extra_lines_shown = true;
}

// Only a holder on a separate object is switched off. If it is unset or shares this object, the
// opacity goes to 0 instead, which ForceHide(false) can undo.
void BuildRequirementsUI::HideHolder() {
    if (holder && holder->gameObject() != gameObject())
        holder->gameObject()->SetActive(false);
    else
        ForceHide(true);  // one piece: nothing can show without the panel
}

}  // namespace lumette
