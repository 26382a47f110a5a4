/*
 * Places an element's children in a cube grid or in a row swayed by a curve, and keeps them placed
 * while the offset or time moves on. ActuallySetUp stores each child's rest position without the
 * offset, and UpdateLayoutAnimCurve derives the current position from that, so repeated updates do
 * not drift. Layout starts from LayoutComplete, or from Start if nothing was laid by then. The
 * sway and offset routines share pos_offset and elapsed_ with that update.
 */
#include "game/track/PatternLayoutWidget.h"

#include <algorithm>

#include "engine/content/FieldVisitors.h"
#include "engine/content/Registry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/spline/Spline.h"
#include "game/shared/ReachedLedger.h"
#include "game/track/LayoutDataWidget.h"
#include "game/track/TrackPath.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(PatternLayoutWidget);
LUMETTE_REGISTER_METHOD(PatternLayoutWidget, LowerToGround);

std::optional<Vec3> CubeGridPlace(int index, int width, int depth, int height, float pitch) {
    if (index < 0 || width <= 0 || depth <= 0 || height <= 0 || index >= width * depth * height)
        return std::nullopt;
    // Fills x first, then z, then y. In a grid of width 3, depth 2 and height 2, index 7 gives c =
    // 1, k = 0, r = 1; with pitch 0.5 that is (0.5, 0.5, 0).
    int c = index % width;
    int k = (index / width) % depth;
    int r = index / (width * depth);
    return Vec3(static_cast<float>(c), static_cast<float>(r), static_cast<float>(k)) * pitch;
}

float SmoothStep01(float t) {
    // The clamp makes any time past the end yield exactly 1, which OffsetRoutine relies on to
    // finish. A quarter of the way in, the result is 0.15625.
    t = std::clamp(t, 0.0f, 1.0f);
    return 3 * t * t - 2 * t * t * t;
}

std::vector<std::string> PatternLayoutWidget::Problems() const {
    std::vector<std::string> problems;
    CheckRange(problems, "width", width, 0, 100);
    CheckRange(problems, "depth", depth, 0, 100);
    CheckRange(problems, "height", height, 0, 100);
    CheckRange(problems, "QUANTITY_OF_THING", QUANTITY_OF_THING, 0, 500);
    return problems;
}

void PatternLayoutWidget::Start() {
    elapsed_ = 0;
    if (!laid_out_) {
        Log::Info("Pattern SetUp Start");
        SetUp();
    }
    if (animate_continuously_on_start) StartRoutine(AnimateRoutine());
}

void PatternLayoutWidget::LayoutComplete() {
    SetUp();
}

void PatternLayoutWidget::SetUp() {
    ActuallySetUp();
}

void PatternLayoutWidget::ActuallySetUp() {
    // The three lists are matched by index, so they are emptied together before a new layout.
    instantiated_things.clear();
    instantiated_things_reference_base_positions_local.clear();
    samples_.clear();
    GameObject* templ = THING_TO_INSTANTIATE_TEMPLATE.get();
    auto laidChildren = [&] {
        std::vector<GameObject*> out;
        for (GameObject* child : gameObject()->children())
            if (child != templ) out.push_back(child);
        return out;
    };
    // A copy of the element (the rival's lane) arrives with its children already made.
    if (INSTANTIATE_QUATITY_OF_THING_TEMPLATE && templ) {
        // Counts from the children already present, so laying out again does not double them: with
        // 4 there and a quantity of 10, 6 are made.
        for (int n = static_cast<int>(laidChildren().size()); n < QUANTITY_OF_THING; ++n)
            if (GameObject* copy = world().Instantiate(templ, gameObject())) copy->SetActive(true);
    }
    std::vector<GameObject*> children = laidChildren();
    const float s = distance_between_things;
    laid_out_ = true;
    if (patternType == PatternType::cube_grid) {
        for (size_t i = 0; i < children.size(); ++i) {
            auto place = CubeGridPlace(static_cast<int>(i), width, depth, height, s);
            // A zero width, depth or height also ends here, at the first child.
            if (!place) break;  // the grid is full: the rest keep their places
            children[i]->transform().localPosition = *place + pos_offset;
            instantiated_things.emplace_back(&children[i]->transform());
            // Stored without pos_offset, which UpdateLayoutAnimCurve adds afresh on each call.
            instantiated_things_reference_base_positions_local.push_back(*place);
        }
        ReachedLedger::Note("pattern_cube_grid");
        return;
    }
    if (patternType != PatternType::anim_curve) return;
    LayoutDataWidget* data = layoutDataWidget ? layoutDataWidget.get() : GetComponent<LayoutDataWidget>();
    const Spline* spline = data && data->external_spline_computer
                               ? data->external_spline_computer->GetComponent<Spline>()
                               : nullptr;
    TrackPath path(spline, nullptr);
    float start = data ? data->distance_from_start_on_external_spline : 0;
    // How far beside the track this element stands (the rival's copy stands in her lane).
    float beside = 0;
    if (spline) {
        TrackPose here = path.PoseAt(start);
        // Projects the element's displacement from the track onto the track's right, so an element
        // 3 units to the left gives -3 and its children keep to that lane.
        beside = glm::dot(transform().position() - here.position, here.right);
    }
    for (size_t i = 0; i < children.size(); ++i) {
        // Without a spline the rest position is local, a straight row along z; with one it is
        // replaced by a world position.
        Vec3 rest(0, 0, static_cast<float>(i) * s);
        if (spline) {
            // Spacing is measured along the track: from start 20 with spacing 0.1, child 5 sits at
            // distance 20.5.
            TrackPose pose = path.PoseAt(start + static_cast<float>(i) * s);
            rest = pose.Offset(beside, kRaise);
            samples_.push_back({rest, pose.right});
        }
        instantiated_things.emplace_back(&children[i]->transform());
        instantiated_things_reference_base_positions_local.push_back(rest);
    }
    UpdateLayoutAnimCurve();
    ReachedLedger::Note("pattern_curve");
}

void PatternLayoutWidget::UpdateLayoutAnimCurve() {
    for (size_t i = 0; i < instantiated_things.size(); ++i) {
        Transform* t = instantiated_things[i].get();
        // An empty reference is skipped but keeps its index, so the children after it hold their
        // phase.
        if (!t || i >= instantiated_things_reference_base_positions_local.size()) continue;
        // Each child reads the curve a little later than the one before. With a time difference of
        // 0.1, speed 1 and 2 s elapsed, child 3 reads it at 2.3. The value is a sideways shift:
        // along the track's right when a sample exists, along local x otherwise.
        float v = layout_curve.Evaluate(time_difference_between_things * static_cast<float>(i) +
                                        movement_speed * elapsed_);
        const Vec3& rest = instantiated_things_reference_base_positions_local[i];
        if (patternType == PatternType::cube_grid)
            t->localPosition = rest + pos_offset;  // a grid follows its offset as it moves
        else if (i < samples_.size())
            t->SetPosition(rest + samples_[i].right * v + pos_offset);
        else
            t->localPosition = Vec3(v, rest.y, rest.z) + pos_offset;
    }
}

Routine PatternLayoutWidget::AnimateRoutine() {
    while (true) {
        // Waits first, because the layout has already placed the children for the current time.
        co_await NextFrame();
        elapsed_ += world().time().deltaTime;
        UpdateLayoutAnimCurve();
    }
}

void PatternLayoutWidget::MovePosOffset(const Vec3& end_pos) {
    // Two moves at once would both write pos_offset. The new one starts from the offset reached so
    // far, so an interrupted move does not jump.
    StopRoutine(offset_move_);
    offset_move_ = StartRoutine(OffsetRoutine(pos_offset, end_pos));
}

Routine PatternLayoutWidget::OffsetRoutine(Vec3 from, Vec3 to) {
    float t = 0;
    while (true) {
        float s = SmoothStep01(t / kOffsetMoveSeconds);
        pos_offset = from + (to - from) * s;
        // With continuous animation on, AnimateRoutine applies the offset on its own frame pass.
        if (!animate_continuously_on_start) UpdateLayoutAnimCurve();
        // Tested after the offset is applied, so the last pass lands on the target.
        if (s >= 1) break;
        co_await NextFrame();
        t += world().time().deltaTime;
    }
}

}  // namespace lumette
