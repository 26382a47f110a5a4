#pragma once
// The relationship bar: the named level, the old progress and the progress being added, and a level-up
// turn when the bar fills.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace lumette {

struct SkillLevelData {
    std::string name;
    Color color = Color::White();
    std::string reaction_words;              // the boyfriend's words at a new level
    std::string response_to_reaction_words;  // the player's video answer to them

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("color", color);
        v("reaction_words", reaction_words);
        v("response_to_reaction_words", response_to_reaction_words);
    }
};

class SkillLevelProgressWidget : public Component {
    LUMETTE_COMPONENT(SkillLevelProgressWidget)
public:
    Ref<TextLabel> title;
    Ref<TextLabel> sub_title;
    Ref<Image> base_progress_image;
    Ref<Image> additional_image;
    Ref<Image> main_bkg_image;
    std::vector<SkillLevelData> skillLevelDatas;
    Ref<Animator> my_animator;
    Ref<AudioSource> audioSource;
    std::string personal_level_up_sound;

    template <class V>
    void Fields(V& v) {
        v("title", title);
        v("sub_title", sub_title);
        v("base_progress_image", base_progress_image);
        v("additional_image", additional_image);
        v("main_bkg_image", main_bkg_image);
        v("skillLevelDatas", skillLevelDatas);
        v("my_animator", my_animator);
        v("audioSource", audioSource);
        v("personal_level_up_sound", personal_level_up_sound);
    }

    void SetUp(int current_personal_level, float old_progress, float new_progress);
    // The entry at index clamped to the list; an empty entry when the list is empty.
    const SkillLevelData& GetSkillLevelData(int index) const;
    // The "new_level" animation's turning point.
    void LevelUpTransitionPointReached();

    int shownLevel() const { return current_personal_level; }

private:
    // Runs on the hub and never reads this bar, which may be hidden or gone before it ends. Not static:
    // the fuzzing build's clang cannot compile coroutines that are not members.
    Routine ProgressRoutine(Ref<Image> added, Ref<Image> base, Ref<Animator> animator, float from,
                            float to) const;

    float target_progress = 0;
    int current_personal_level = 0;
};

// index clamped to [0, count - 1]; 0 for an empty list.
int ClampIndex(int index, size_t count);

}  // namespace lumette
