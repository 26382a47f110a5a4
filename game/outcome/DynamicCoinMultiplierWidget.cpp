/*
 * Sweeps a needle over multiplier sections and pays the base reward times the section it is
 * stopped on, in return for a rewarded video. RotationRoutine drives PlaceNeedle, which stores the
 * angle, updates the highlight and rewrites the button texts. A click freezes the needle, and the
 * response works out the multiplier again from the stored angle, so the angle must not change in
 * between. The animate flag tells whether a sweep should be running, including after the screen is
 * hidden and shown.
 */
#include "game/outcome/DynamicCoinMultiplierWidget.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Registry.h"
#include "engine/core/EventList.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "game/outcome/OutcomeRules.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(DynamicCoinMultiplierWidget);
LUMETTE_REGISTER_METHOD(DynamicCoinMultiplierWidget, MultiplyClicked);

void DynamicCoinMultiplierWidget::SetUp(float the_base_reward, DynamicCoinMultiplierCallback callback) {
    action_complete_callback = std::move(callback);
    base_reward = the_base_reward;
    paid_ = false;
    waiting_for_video_ = false;
    for (auto& s : multiplierSectionWidgets)
        if (s && s->display_text)
            s->display_text->SetText(fmt("<SIZE=70%>X</size>{0}", s->multiplier_amount));
    if (claim_multiply_rv_button) claim_multiply_rv_button->SetUp(IsRewardedVideoAvailable());
    RewardableBaseClass::SetUp();
    set_up_ = true;
    animate = true;
    move_forward = true;
    gameObject()->SetActive(true);
    // Activating the object above may already have started a sweep through OnEnable, so that one
    // is stopped first and a single routine remains.
    StopRoutine(rotation_routine);
    rotation_routine = StartRoutine(RotationRoutine());
}

void DynamicCoinMultiplierWidget::OnEnable() {
    // Hiding the screen (or a parent of it) ends the sweep's routine: shown again, the needle goes on.
    if (!set_up_ || !animate) return;
    // The clock starts anew, so the needle begins its current pass again in the direction it had.
    StopRoutine(rotation_routine);
    rotation_routine = StartRoutine(RotationRoutine());
}

Routine DynamicCoinMultiplierWidget::RotationRoutine() {
    float began = Time::time();
    while (animate) {
        float t = std::clamp(Time::time() - began, 0.f, 1.f);
        PlaceNeedle(NeedleAngle(t, move_forward));
        // One pass takes a second. The end position is placed before the direction flips, so the
        // needle touches both ends of its range.
        if (t >= 1) {
            move_forward = !move_forward;
            began = Time::time();
        }
        co_await WaitEndOfFrame();
    }
}

void DynamicCoinMultiplierWidget::PlaceNeedle(float z) {
    adjusted_vector.z = z;
    if (rotating_section) rotating_section->SetLocalEulerAngles(adjusted_vector);
    PlaceNeedleMarks(z);
    // The old section loses its highlight before CURRENT_SECTION is replaced; afterwards there
    // would be no reference to it.
    if (CURRENT_SECTION) CURRENT_SECTION->UnHighlight();
    DetermineCurrentSection(z);
    if (CURRENT_SECTION) CURRENT_SECTION->Highlight();
    // With no section under the needle, the plain reward is shown.
    calc_multiplier = CURRENT_SECTION ? CURRENT_SECTION->multiplier_amount : 1.f;
    if (auto* b = claim_multiply_rv_button.get()) {
        if (b->title_text) b->title_text->SetText(fmt("GET <size=70%>X</size>{0}", calc_multiplier));
        // The cast drops the fraction for display only: a base of 12.5 at multiplier 3 is 37.5 and
        // shows 37, while the callback receives the unrounded values.
        if (b->main_text)
            b->main_text->SetText(
                fmt("<sprite=0>{0}", static_cast<long long>(base_reward * calc_multiplier)));
    }
}

void DynamicCoinMultiplierWidget::PlaceNeedleMarks(float z) {
    if (needle_marks.empty()) return;
    // z turns clockwise from the left: at -90 the needle points straight up.
    float a = std::fabs(z) * math::kPi / 180.f;
    // The sign of z is dropped: 0 gives (-1, 0), pointing left, -90 gives (0, 1) and -180 gives
    // (1, 0), pointing right.
    Vec2 direction(-std::cos(a), std::sin(a));
    // The first mark sits on the pivot and the last at the tip: five marks on a length of 100 are
    // 25 apart. A single mark gets step 0, which avoids dividing by zero.
    float step = needle_marks.size() > 1 ? needle_length / static_cast<float>(needle_marks.size() - 1) : 0.f;
    for (size_t i = 0; i < needle_marks.size(); ++i)
        if (auto* mark = needle_marks[i].get())
            mark->anchoredPosition = direction * (step * static_cast<float>(i));
}

void DynamicCoinMultiplierWidget::StopNeedleAt(float angle) {
    // Cleared as well as stopping the routine, or the next OnEnable would start the sweep again.
    animate = false;
    StopRoutine(rotation_routine);
    PlaceNeedle(angle);
}

int DynamicCoinMultiplierWidget::SectionIndex(float angle) const {
    std::vector<float> bounds;
    // A missing section still adds a bound, so that the returned index fits
    // multiplierSectionWidgets.
    for (auto& s : multiplierSectionWidgets) bounds.push_back(s ? s->max_angle : 0.f);
    return SectionIndexForAngle(bounds, angle);
}

float DynamicCoinMultiplierWidget::GetMultiplyAmount(float angle) const {
    int i = SectionIndex(angle);
    auto* s = i >= 0 ? multiplierSectionWidgets[static_cast<size_t>(i)].get() : nullptr;
    // Gives 0 when no section matches, unlike the payout and the button, which fall back to 1.
    return s ? s->multiplier_amount : 0.f;
}

void DynamicCoinMultiplierWidget::DetermineCurrentSection(float angle) {
    int i = SectionIndex(angle);
    CURRENT_SECTION =
        i >= 0 ? multiplierSectionWidgets[static_cast<size_t>(i)] : Ref<MultiplierSectionWidget>();
}

void DynamicCoinMultiplierWidget::MultiplyClicked() {
    // One request at a time: a second tap while the video runs must not replace the first request.
    if (waiting_for_video_ || paid_) return;
    // Stops the sweep on the section the player chose. A failed video leaves the needle there, so
    // another click asks for the same multiplier.
    animate = false;
    StopRoutine(rotation_routine);
    waiting_for_video_ = true;
    WatchAd(AdPlacementName::End_Level_Winning);
}

void DynamicCoinMultiplierWidget::VideoAdRewardedListener(const AdResponseData& response_data) {
    waiting_for_video_ = false;
    if (response_data.adResponseType != AdResponseType::SUCCESS || !action_complete_callback || paid_) return;
    // Set before the callback runs, so a repeated response cannot pay twice.
    paid_ = true;
    multiply_reward_was_granted = true;
    DetermineCurrentSection(adjusted_vector.z);
    float multiplier = CURRENT_SECTION ? CURRENT_SECTION->multiplier_amount : 1.f;
    // The panel closes before the callback is called, so a callback that sets it up again does not
    // have its new round hidden. The copy keeps the running function alive if that SetUp replaces
    // the member.
    auto callback = action_complete_callback;
    CloseSystem();
    callback(multiplier, base_reward);
}

void DynamicCoinMultiplierWidget::RefreshAdVisuals(bool ad_available) {
    if (claim_multiply_rv_button) claim_multiply_rv_button->EnableButton(ad_available);
}

void DynamicCoinMultiplierWidget::CloseSystem() {
    RewardableBaseClass::CloseSystem();
    // Keeps OnEnable from restarting the sweep if the closed panel is shown again without a SetUp.
    animate = false;
    StopRoutine(rotation_routine);
    gameObject()->SetActive(false);
}

}  // namespace lumette
