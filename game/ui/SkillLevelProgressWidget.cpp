/*
 * Shows a named level and animates progress being added to it. SetUp fills in the level and starts
 * ProgressRoutine, which grows the additional image from the old progress to the new one. When the
 * target reaches 1, the routine fires the animator's trigger, and LevelUpTransitionPointReached
 * then moves the bar to the next level and nearly empties it.
 */
#include "game/ui/SkillLevelProgressWidget.h"

#include <algorithm>

#include "engine/content/Registry.h"
#include "engine/core/EventList.h"
#include "engine/core/Time.h"
#include "game/hub/AssetsManager.h"
#include "game/ui/UiMotion.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(SkillLevelProgressWidget);
LUMETTE_REGISTER_METHOD(SkillLevelProgressWidget, LevelUpTransitionPointReached);

int ClampIndex(int index, size_t count) {
    // std::clamp needs its low bound not above its high one, which a count of 0 would break with a
    // high bound of -1. With 5 entries, index 7 gives 4 and index -2 gives 0.
    if (count == 0) return 0;
    return std::clamp(index, 0, static_cast<int>(count) - 1);
}

const SkillLevelData& SkillLevelProgressWidget::GetSkillLevelData(int index) const {
    // Static, so the returned reference stays valid after the call.
    static const SkillLevelData kNone;
    if (skillLevelDatas.empty()) return kNone;
    return skillLevelDatas[ClampIndex(index, skillLevelDatas.size())];
}

void SkillLevelProgressWidget::SetUp(int level, float old_progress, float new_progress) {
    gameObject()->SetActive(true);
    target_progress = new_progress;
    current_personal_level = ClampIndex(level, skillLevelDatas.size());
    const SkillLevelData& data = GetSkillLevelData(current_personal_level);
    if (sub_title) sub_title->SetText(data.name);
    if (main_bkg_image) main_bkg_image->color = data.color;
    if (base_progress_image) base_progress_image->SetFillAmount(old_progress);
    // The fill runs on the scene's hub, which outlives a bar that is hidden mid-way.
    Component* owner =
        AssetsManager::MyAssets ? static_cast<Component*>(AssetsManager::MyAssets.get()) : this;
    // The routine gets its own references to the images. An empty animator means no level-up: 0.6
    // to 0.8 passes none, while 0.8 to 1 passes my_animator.
    owner->StartRoutine(ProgressRoutine(additional_image, base_progress_image,
                                        target_progress >= 1 ? my_animator : Ref<Animator>(), old_progress,
                                        new_progress));
}

Routine SkillLevelProgressWidget::ProgressRoutine(Ref<Image> added, Ref<Image> base, Ref<Animator> animator,
                                                  float from, float to) const {
    // The added part starts level with the old progress, so no gain shows during the half-second
    // wait.
    if (added) added->SetFillAmount(from);
    co_await WaitSeconds(0.5f);
    for (float elapsed = 0; elapsed < 0.5f;) {
        co_await NextFrame();
        elapsed += Time::deltaTime();
        // Going from 0.4 to 0.8, the fill stands at 0.6 after 0.25 s.
        if (added) added->SetFillAmount(from + (to - from) * EaseFraction(elapsed, 0.5f));
    }
    if (added && base) added->color = base->color;
    if (animator) animator->SetTrigger("new_level");
}

void SkillLevelProgressWidget::LevelUpTransitionPointReached() {
    int next = current_personal_level + 1;
    // At the last level the name and colour stay, but the fills still reset and the sound still
    // plays.
    if (next < static_cast<int>(skillLevelDatas.size())) {
        current_personal_level = next;
        const SkillLevelData& data = skillLevelDatas[next];
        if (sub_title) sub_title->SetText(data.name);
        if (main_bkg_image) main_bkg_image->color = data.color;
    }
    if (base_progress_image) base_progress_image->SetFillAmount(0.01f);
    if (additional_image) additional_image->SetFillAmount(0.01f);
    if (audioSource && !personal_level_up_sound.empty())
        audioSource->PlayOneShot(personal_level_up_sound, 0.3f);
}

}  // namespace lumette
