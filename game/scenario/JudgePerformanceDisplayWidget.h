#pragma once
// The contest's score displays and the sticker template, and the panel that holds them.
#include <string>
#include <vector>
#include "engine/ui/PictureNames.h"

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace lumette {

// One score display; a copy of one flies as a judge's sticker.
class JudgePerformanceDisplayWidget : public Component {
    LUMETTE_COMPONENT(JudgePerformanceDisplayWidget)
public:
    Ref<Image> panel_image;
    Ref<TextLabel> name_text;
    Ref<TextLabel> percentage_text;
    Ref<Transform> below_point;  // where this display's stickers appear
    Ref<Image> main_display_image;
    Ref<Animator> shine_animator;  // shown on the winner's display

    template <class V>
    void Fields(V& v) {
        v("panel_image", panel_image);
        v("name_text", name_text);
        v("percentage_text", percentage_text);
        v("below_point", below_point);
        v("main_display_image", main_display_image);
        v("shine_animator", shine_animator);
    }

    void SetPercentageText(const std::string& text);
    void SetName(const std::string& text);
};

// The judging half of the requirements panel: [0] is the heroine's display, [1] the bot's.
class JudgePanelWidget : public Component {
    LUMETTE_COMPONENT(JudgePanelWidget)
public:
    static Ref<JudgePanelWidget> instance;
    std::vector<Ref<JudgePerformanceDisplayWidget>> judgePerformanceDisplayWidgets;
    Ref<JudgePerformanceDisplayWidget> judgement_sticker_template;
    Ref<GameObject> judge_performance_panel;
    std::string judge_correct_sound = "positive_gate_sound";
    std::string judge_wrong_sound = "negative_gate_sound";
    PictureName correct_answer_icon = "check";  // names in the interface sprite sheet
    PictureName wrong_answer_icon = "cross";
    Ref<TextLabel> percentage_mtch_text;
    Ref<TextLabel> failed_text;
    Ref<TextLabel> extra_message_text;

    template <class V>
    void Fields(V& v) {
        v("judgePerformanceDisplayWidgets", judgePerformanceDisplayWidgets);
        v("judgement_sticker_template", judgement_sticker_template);
        v("judge_performance_panel", judge_performance_panel);
        v("judge_correct_sound", judge_correct_sound);
        v("judge_wrong_sound", judge_wrong_sound);
        v("correct_answer_icon", correct_answer_icon);
        v("wrong_answer_icon", wrong_answer_icon);
        v("percentage_mtch_text", percentage_mtch_text);
        v("failed_text", failed_text);
        v("extra_message_text", extra_message_text);
    }

    void Awake() override;
    void OnDestroy() override;
    JudgePerformanceDisplayWidget* Display(size_t index) const;
    void ShowPanel(bool show);
};

}  // namespace lumette
