#pragma once
// A pop-up that floats a short text upward from a screen point and vanishes; a new one restarts it.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace lumette {

enum class IndicationTheme : int32_t { normal = 0, good = 1, bad = 2 };

struct IndcationThemeData {
    IndicationTheme indicationTheme = IndicationTheme::normal;
    Color main_color = Color::White();

    template <class V>
    void Fields(V& v) {
        v("indicationTheme", indicationTheme);
        v("main_color", main_color);
    }
};

class GenericIndicationWidget : public Component {
    LUMETTE_COMPONENT(GenericIndicationWidget)
public:
    Ref<RectTransform> my_rect_transform;
    Ref<TextLabel> main_text;
    Ref<Image> background_image;
    Color default_background_color = Color::White();
    std::vector<IndcationThemeData> indication_themes;
    // Their distance on screen is how far the pop-up rises.
    Ref<RectTransform> internal_top_point;
    Ref<RectTransform> internal_bottom_point;

    template <class V>
    void Fields(V& v) {
        v("my_rect_transform", my_rect_transform);
        v("main_text", main_text);
        v("background_image", background_image);
        v("default_background_color", default_background_color);
        v("indication_themes", indication_themes);
        v("internal_top_point", internal_top_point);
        v("internal_bottom_point", internal_bottom_point);
    }

    // show_start_pos is a screen point in pixels.
    void SetUp(const std::string& text, Vec3 show_start_pos, float duration);
    void SetUp(const std::string& text, Vec3 show_start_pos, float duration, Color background_color);
    void SetUp(const std::string& text, Vec3 show_start_pos, float duration, IndicationTheme indicationTheme);
    // The first entry's colour for the theme; transparent black when there is none.
    Color GetThemeMainColor(IndicationTheme indicationTheme) const;
    void ScaleTo(Transform& thing, Vec3 end_scale, float duration, std::function<void()> callback);

    bool isShowing() const { return IsRunning(active_indication_routine); }

private:
    Routine PopUpRoutine(Vec2 start, float duration);
    void SetBackground(Color color);

    RoutineHandle active_indication_routine;
};

}  // namespace lumette

LUMETTE_ENUM_NAMES(lumette::IndicationTheme, {{lumette::IndicationTheme::normal, "normal"},
                                              {lumette::IndicationTheme::good, "good"},
                                              {lumette::IndicationTheme::bad, "bad"}});
