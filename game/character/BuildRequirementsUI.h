#pragma once
// The requirements panel: the instruction for the level's mode, the dress-up theme, and the verdict
// lines the end-of-level scenarios fill in.
#include <string>

#include "engine/core/Component.h"

namespace lumette {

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

    template <class V>
    void Fields(V& v) {
        v("extra_message_line_1_text", extra_message_line_1_text);
        v("extra_message_line_2_text", extra_message_line_2_text);
    }

    void Awake() override;
    void Start() override;
    void GameStart();
    void SetPerformanceMessage(float percentage);
    void ForceHide(bool hide) { alpha = hide ? 0.f : 1.f; }
};

}  // namespace lumette
