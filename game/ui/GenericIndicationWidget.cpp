/*
 * Floats a text from a screen point, shrinks it away and switches its object off. The longer SetUp
 * overloads run the first one, which restarts the pop-up routine with the default background, and
 * then put their own colour over it. PopUpRoutine does the moving itself, with EaseFraction, and
 * leaves the final shrink to kUiMotion.
 */
#include "game/ui/GenericIndicationWidget.h"

#include "engine/content/Registry.h"
#include "engine/core/Time.h"
#include "game/ui/UiMotion.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(GenericIndicationWidget);

void GenericIndicationWidget::SetUp(const std::string& text, Vec3 show_start_pos, float duration) {
    if (main_text) main_text->SetText(text);
    gameObject()->SetActive(true);
    // A routine still running from the last pop-up would keep moving the same rect and then hide
    // the new text.
    StopRoutine(active_indication_routine);
    active_indication_routine = StartRoutine(PopUpRoutine(Vec2(show_start_pos), duration));
    SetBackground(default_background_color);
}

void GenericIndicationWidget::SetUp(const std::string& text, Vec3 show_start_pos, float duration,
                                    Color background_color) {
    SetUp(text, show_start_pos, duration);
    // Has to come after the shared SetUp, which resets the background to the default colour.
    SetBackground(background_color);
}

void GenericIndicationWidget::SetUp(const std::string& text, Vec3 show_start_pos, float duration,
                                    IndicationTheme indicationTheme) {
    SetUp(text, show_start_pos, duration);
    SetBackground(GetThemeMainColor(indicationTheme));
}

Color GenericIndicationWidget::GetThemeMainColor(IndicationTheme indicationTheme) const {
    for (const IndcationThemeData& theme : indication_themes)
        if (theme.indicationTheme == indicationTheme) return theme.main_color;
    return Color(0, 0, 0, 0);
}

void GenericIndicationWidget::SetBackground(Color color) {
    if (background_image) background_image->color = color;
}

void GenericIndicationWidget::ScaleTo(Transform& thing, Vec3 end_scale, float duration,
                                      std::function<void()> callback) {
    StartRoutine(kUiMotion.ScaleOver(&thing, end_scale, duration, std::move(callback)));
}

Routine GenericIndicationWidget::PopUpRoutine(Vec2 start, float duration) {
    Transform& popup = my_rect_transform ? my_rect_transform->transform() : transform();
    // The last pop-up ended at scale 0, or was cut off part-way through shrinking.
    popup.localScale = Vec3(1);
    popup.gameObject()->SetActive(true);
    float rise = 0;
    if (internal_top_point && internal_bottom_point)
        rise = glm::length(internal_top_point->ScreenPosition() - internal_bottom_point->ScreenPosition());
    // Marker points 120 pixels apart take a start of (400, 200) to (400, 320). With either point
    // unset, rise is 0 and the text stays in place.
    Vec2 end = start + Vec2(0, rise);
    auto place = [this](Vec2 at) {
        if (my_rect_transform) my_rect_transform->SetScreenPosition(at);
    };
    place(start);
    for (float elapsed = 0; elapsed < duration;) {
        co_await NextFrame();
        elapsed += Time::deltaTime();
        place(glm::mix(start, end, EaseFraction(elapsed, duration)));
    }
    // For a duration of 0 or less the loop never runs, and this alone puts the text at its end
    // point.
    place(end);
    co_await kUiMotion.ScaleOver(&popup, Vec3(0), 0.3f, {});
    popup.gameObject()->SetActive(false);
}

}  // namespace lumette
