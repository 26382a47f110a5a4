#pragma once
// An element's own spacing on the track, and where the layout stood it.
#include "engine/core/Component.h"

namespace lumette {

// The bot's lane runs this far to the heroine's left: the lane copies stand there and the bot drives there.
inline constexpr float kBotLaneOffset = 3;

class LayoutDataWidget : public Component {
    LUMETTE_COMPONENT(LayoutDataWidget)
public:
    float section_length = 1;
    Vec3 position_offset{0, 0, 0};
    Ref<GameObject> external_spline_computer;
    double percentage_position_on_external_spline = 0;
    float distance_from_start_on_external_spline = 0;
    bool MARK_EVERYTHING_AFTER_ME_AS_POSITION_ADJUSTABLE = false;

    template <class V>
    void Fields(V& v) {
        v("section_length", section_length);
        v("position_offset", position_offset);
        v("external_spline_computer", external_spline_computer);
        v("percentage_position_on_external_spline", percentage_position_on_external_spline);
        v("distance_from_start_on_external_spline", distance_from_start_on_external_spline);
        v("MARK_EVERYTHING_AFTER_ME_AS_POSITION_ADJUSTABLE", MARK_EVERYTHING_AFTER_ME_AS_POSITION_ADJUSTABLE);
    }
    std::vector<std::string> Problems() const override {
        std::vector<std::string> problems;
        CheckRange(problems, "section_length", section_length, 0, 1000);
        return problems;
    }
};

}  // namespace lumette
