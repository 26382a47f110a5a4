#pragma once
// The requirements panel: the instruction for the level's mode, the dress-up theme, and the verdict
// lines the end-of-level scenarios fill in. The texts live here as state; when content wires the panel's
// labels and picture, the panel shows that state on screen every frame.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace lumette {

struct TrackLevelFacts;

class BuildRequirementsUI : public Component {
    LUMETTE_COMPONENT(BuildRequirementsUI)
public:
    static Ref<BuildRequirementsUI> instance;
    std::string instructions_text;
    std::string further_instructions_text;
    std::string extra_message_line_1_text;
    std::string extra_message_line_2_text;
    std::string theme_requirements_title;
    bool instructions_shown = true;
    bool further_instructions_shown = false;
    bool requirements_picture_shown = true;
    bool extra_lines_shown = false;
    bool theme_panel_shown = false;
    std::string last_panel_trigger;  // "show_extra_smaller", "fade_away", "minimize"
    float alpha = 1;

    // What shows it (all optional).
    // The panel proper; shrinks to a corner on "minimize". The verdict lines lie outside it, so they can
    // show over the contest once the panel has gone.
    Ref<RectTransform> holder;
    Ref<CanvasGroup> my_canvasGroup;    // the panel's opacity, verdict and theme reminder included
    Ref<CanvasGroup> holder_group;      // the panel proper's own opacity, which "fade_away" takes
    Ref<Image> requirements_raw_image;  // the requirements model's picture
    Ref<TextLabel> instructions_label;  // instructions_text
    Ref<TextLabel> further_instructions_label;
    Ref<TextLabel> extra_line_1_label;
    Ref<TextLabel> extra_line_2_label;
    Ref<TextLabel> theme_label;  // theme_requirements_title
    // Behind the dress-up instructions in free and theme levels; in the theme's colour for a theme.
    Ref<Image> dress_up_mode_indicator;
    std::vector<Ref<Image>> dress_up_mode_indicator_small_accent_images;  // take the theme's picture
    Ref<Image> theme_requirements_panel;  // the run's reminder of the theme, at half the theme's opacity
    Ref<Image> theme_image;               // the theme's picture on that reminder
    Vec2 minimized_position{-330, -330};  // where "minimize" moves the panel (its anchored position)
    float minimized_scale = 0.42f;

    template <class V>
    void Fields(V& v) {
        v("extra_message_line_1_text", extra_message_line_1_text);
        v("extra_message_line_2_text", extra_message_line_2_text);
        v("holder", holder);
        v("my_canvasGroup", my_canvasGroup);
        v("holder_group", holder_group);
        v("requirements_raw_image", requirements_raw_image);
        v("instructions_label", instructions_label);
        v("further_instructions_label", further_instructions_label);
        v("extra_line_1_label", extra_line_1_label);
        v("extra_line_2_label", extra_line_2_label);
        v("theme_label", theme_label);
        v("dress_up_mode_indicator", dress_up_mode_indicator);
        v("dress_up_mode_indicator_small_accent_images", dress_up_mode_indicator_small_accent_images);
        v("theme_requirements_panel", theme_requirements_panel);
        v("theme_image", theme_image);
        v("minimized_position", minimized_position);
        v("minimized_scale", minimized_scale);
    }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void GameStart();
    void SetPerformanceMessage(float percentage);
    void ForceHide(bool hide) { alpha = hide ? 0.f : 1.f; }
    // Takes the panel proper off the screen, leaving the verdict lines free to show.
    void HideHolder();
    // How far the panel has gone from its start-screen look to its run look (0 … 1).
    float panel_motion() const { return motion_; }

private:
    void ShowModeIndicator(const TrackLevelFacts& level);
    Routine PanelMotionRoutine();
    float motion_ = 0;
    bool motion_started_ = false;
    Vec2 home_position_{0, 0};
};

}  // namespace lumette
