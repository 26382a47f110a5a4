/*
 * Lays the track's child elements one after another along a spline, or straight ahead without one,
 * and prepares a second lane for the bot. Awake makes a first layout and Start a second one that
 * also swaps forbidden mini-games and tells the choices. In multiplayer Start then lists what the
 * bot can choose from, copies the elements into its lane and hands it the records, in that order,
 * since the copying reads marks set by the listing. The record on each laid element links these
 * steps, holding its place on the track, its bot choices and its partner in the other lane.
 */
#include "game/track/LayoutWidget.h"

#include <algorithm>

#include "engine/content/Content.h"
#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/spline/Spline.h"
#include "game/levels/LevelInstanceManager.h"
#include "game/outcome/LevelCompleteTrigger.h"
#include "game/runners/BotChoiceWidget.h"
#include "game/runners/BotControllerWidget.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/runners/RunLevelSettings.h"
#include "game/shared/CharacterStructureBuildData_SO.h"
#include "game/shared/TrackLevel.h"
#include "game/track/ChoiceMetaDataWidget.h"
#include "game/track/GateWidget.h"
#include "game/track/JumpItemWidget.h"
#include "game/track/LayoutDataWidget.h"
#include "game/track/PartsItemWidget.h"
#include "game/track/PathBuilderWidget.h"
#include "game/track/TrackSpacing.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(LayoutWidget);

namespace {
// A child without a record gets one here, so the layout can count on having one for each element
// it lays.
ChoiceMetaDataWidget* RecordOf(GameObject* go) {
    auto* r = go->GetComponent<ChoiceMetaDataWidget>();
    return r ? r : go->AddComponent<ChoiceMetaDataWidget>();
}
// An option's sideways place within its element.
float LocalX(GameObject& element, Transform& option) {
    Transform& e = element.transform();
    // Taking out the element's position and rotation makes the result independent of the road's
    // heading: an option 2 to the element's right gives 2 on a bend as well.
    return (glm::inverse(e.rotation()) * (option.position() - e.position())).x;
}
}  // namespace

void LayoutWidget::Awake() {
    // The level instance this track belongs to states the level's facts before any element starts.
    if (auto* level = GetComponentInParent<LevelInstanceManager>()) {
        TrackLevel::Set(LevelFactsOf(*level));
        // Remembered so that OnDestroy clears the level facts only if this track set them.
        publishedFacts_ = true;
    }
    // A road made of pieces is joined before anything is laid on it.
    PathBuilderWidget::BuildIfPending(splineComputer.get());
    // Physics may step before the first Start: the elements stand in their places from the outset,
    // not in a heap at the track's origin.
    UpdateLayout(false);
}

void LayoutWidget::OnDestroy() {
    if (publishedFacts_) TrackLevel::Clear();
}

void LayoutWidget::Start() {
    const auto& level = TrackLevel::Get();
    // Must come before UpdateLayout, which uses section_space for elements without layout data.
    if (level.custom_section_space) section_space = *level.custom_section_space;
    PathBuilderWidget::BuildIfPending(splineComputer.get());
    UpdateLayout(true);
    auto* bot = BotControllerWidget::instance.get();
    // The listing runs before the copying because MakeParallelPaths looks at
    // mark_as_useable_choice_by_bot on the copies. The bot gets its list last, once it has been
    // filled.
    if (level.multiplayer) {
        GenerateBotChoiceListing(level.target.get());
        MakeParallelPaths();
        if (bot) {
            bot->LevelReady(this);
            bot->SetChoiceMetaDataWidgets(choiceMetaDataWidgets);
        }
    } else if (bot) {
        bot->gameObject()->SetActive(false);
    }
    // Told at the end, when the elements stand in their final order and the bot's lane exists if
    // there is one.
    if (auto* runner = LumetteCharacterControllerWidget::instance.get()) runner->LevelReady(this);
}

// The longer of the two, so elements laid past the spline's end still count: a spline of 100 with
// elements laid up to 120 gives 120.
float LayoutWidget::TrackLength() const {
    float spline = Path().SplineLength();
    return spline > laid_length ? spline : laid_length;
}

Spline* LayoutWidget::TrackSpline() const {
    return splineComputer ? splineComputer->GetComponent<Spline>() : nullptr;
}

TrackPath LayoutWidget::Path() const {
    return TrackPath(TrackSpline(), &transform());
}

// Walks the children in order with a running distance d: each one stands at d and then pushes d on
// by its section length, or by section_space if it has no layout data. With lengths of 10 and then
// a plain element at a spacing of 5, the places are 0, 10 and 15. Percents need the whole length
// and so wait for a second loop. The lists are rebuilt on each call, so calling it again adds no
// duplicates.
void LayoutWidget::UpdateLayout(bool runTime) {
    auto* own = GetComponent<LayoutDataWidget>();
    // The track may begin partway along the spline; this offset is added to every place and to the
    // recorded distances.
    startOffset_ = own ? own->distance_from_start_on_external_spline : 0;
    RAW_choiceMetaDataWidgets.clear();
    POSITION_ADJUSTABLE_WIDGETS.clear();
    JUMP_POSITION_ADJUSTABLE_WIDGETS.clear();
    float d = 0;
    bool adjustable = false;
    TrackPath path = Path();
    auto place = [&](GameObject* child, const Vec2& offset, float at) {
        // Without a spline the elements go straight along the layout's own z axis.
        if (!path.onSpline()) {
            child->transform().localPosition = Vec3(offset.x, offset.y, at + startOffset_);
            child->transform().localRotation = Quat(1, 0, 0, 0);
            return;
        }
        TrackPose pose = path.PoseAt(at + startOffset_);
        child->transform().SetPosition(pose.Offset(offset.x, offset.y));
        child->transform().SetRotation(pose.rotation);
    };
    // Held in a separate list, because the swap below adds a child while the loop is running.
    std::vector<GameObject*> children = gameObject()->children();
    for (GameObject* child : children) {
        if (runTime && child->activeInHierarchy()) {
            auto* rec = child->GetComponent<ChoiceMetaDataWidget>();
            if (rec && rec->choiceCategoryType == ChoiceCategoryType::mini_game &&
                !TrackLevel::Get().mini_games_allowed && !money_gate_pair_template.empty()) {
                // Index and pose are noted before the mini-game is switched off, so the gate pair
                // can take over its slot in the order.
                int index = child->GetSiblingIndex();
                Vec3 pos = child->transform().position();
                Quat rot = child->transform().rotation();
                child->SetActive(false);
                GameObject* pair =
                    world().content().InstantiateTemplate(money_gate_pair_template.name, gameObject());
                if (pair) {
                    pair->transform().SetPosition(pos);
                    pair->transform().SetRotation(rot);
                    pair->SetSiblingIndex(index);
                    // From here on the pair is laid in the mini-game's place. If the template
                    // could not be made, child is still the inactive mini-game, which the activity
                    // check below leaves out.
                    child = pair;
                } else {
                    Log::Error(fmt("LayoutWidget: no template \"{0}\" for a forbidden mini-game",
                                   money_gate_pair_template.name));
                }
            }
        }
        // While the level is still being built (Awake) the children are not activated yet.
        if (!(runTime ? child->activeInHierarchy() : child->activeSelf())) continue;

        ChoiceMetaDataWidget* record = RecordOf(child);
        // The flag still reflects the elements before this one, so the element that carries the
        // mark stays put and only those after it are collected.
        if (adjustable) POSITION_ADJUSTABLE_WIDGETS.push_back(record);
        RAW_choiceMetaDataWidgets.push_back(record);
        for (auto* info : child->GetComponentsInChildren<IDetectionInfo>(true))
            info->SetChoiceMetaDataWidget(record);

        record->percentage_pos = d + startOffset_;  // a distance until the whole length is known

        if (auto* data = child->GetComponent<LayoutDataWidget>()) {
            // Takes effect at once for this element's own jump but for positions only from the
            // next element: a marked jump stays where it is while its landing point, which lies
            // further on, is adjustable.
            bool next = adjustable || data->MARK_EVERYTHING_AFTER_ME_AS_POSITION_ADJUSTABLE;
            place(child, Vec2(data->position_offset.x, data->position_offset.y), d);
            data->external_spline_computer = splineComputer;
            data->distance_from_start_on_external_spline = d + startOffset_;
            if (auto* jump = child->GetComponent<JumpItemWidget>()) {
                if (next) JUMP_POSITION_ADJUSTABLE_WIDGETS.push_back(jump);
                // Gets the same distance at which the element was just placed, before d moves on.
                jump->PlaceLandingPoint(splineComputer.get(), d + startOffset_);
            }
            d += data->section_length;
            adjustable = next;
        } else {
            place(child, Vec2(0, 0), d);
            d += section_space;
        }
        // Choices hear of the layout only in the run-time pass; the pass from Awake is
        // provisional.
        if (runTime)
            for (auto* choice : child->GetComponentsInChildren<IChoice>()) choice->LayoutComplete();
    }
    estimated_time = EstimatedTime(d, estimtated_speed);
    // Must be set before TrackLength is asked below, since that compares it with the spline's
    // length.
    laid_length = d + startOffset_;
    // Percents along the track, now that its length is known.
    float length = TrackLength();
    for (auto& rec : RAW_choiceMetaDataWidgets) {
        if (!rec) continue;
        // Turns the distance stored above into a percent in place, so percentage_pos must not be
        // read as a percent before this loop has run.
        rec->percentage_pos = TrackPercentAt(static_cast<float>(rec->percentage_pos), 0, length);
        if (auto* data = rec->GetComponent<LayoutDataWidget>())
            data->percentage_position_on_external_spline = rec->percentage_pos;
    }
}

// Shifts the collected elements and jump landings along the track by a distance. On a length of
// 200 an offset of 20 is 0.1, so an element at 0.25 goes to distance 70, while a drop-off point
// moves by 15 and goes to 65. UpdateLayout must have filled the lists and percents first.
void LayoutWidget::OffsetPositionAdjustableWidgets(float pos_offset) {
    // The floor keeps the divisions by length valid on an empty track.
    float length = std::max(TrackLength(), 0.001f);
    TrackPath path = Path();
    float a = pos_offset / length;
    for (auto& rec : POSITION_ADJUSTABLE_WIDGETS) {
        if (!rec) continue;
        // The drop-off point of a ride stands a little short of where the others go.
        float by = rec->gameObject()->CompareTag("UNICORN_DROP_OFF_POINT") ? (pos_offset - 5) / length : a;
        rec->transform().SetPosition(
            path.PoseAt(static_cast<float>((rec->percentage_pos + by) * length)).position);
    }
    for (auto& jump : JUMP_POSITION_ADJUSTABLE_WIDGETS) {
        if (!jump) continue;
        double old = jump->go_to_pos_percentage_on_main_spline;
        jump->go_to_pos_forward_distance_on_main_spline += pos_offset;
        // Clamped so that a landing near the end stays on the spline: 0.95 moved by 0.1 becomes 1.
        jump->go_to_pos_percentage_on_main_spline = std::clamp(old + a, 0.0, 1.0);
    }
}

// Gives each active element that has something to choose a pair with one entry per option: whether
// it is good and how far sideways it lies. The first kind found decides, jump before gates before
// parts, so an element holding both gates and parts is listed by its gates alone.
void LayoutWidget::GenerateBotChoiceListing(const CharacterStructureBuildData_SO* target) {
    for (auto& ref : RAW_choiceMetaDataWidgets) {
        ChoiceMetaDataWidget* rec = ref.get();
        if (!rec || !rec->gameObject()->activeInHierarchy()) continue;
        GameObject* element = rec->gameObject();
        BotChoicePair pair;
        bool made = false;
        auto gates = element->GetComponentsInChildren<GateWidget>();
        auto items = element->GetComponentsInChildren<PartsItemWidget>();
        if (auto* jump = element->GetComponentInChildren<JumpItemWidget>()) {
            // One good way through a jump: its take-off point.
            pair = BotChoicePair("jump", rec->percentage_pos);
            BotChoiceData d(rec);
            d.is_good_choice = true;
            d.horizontal_offset = jump->start_from_point ? jump->start_from_point->localPosition.x : 0;
            d.choice_point = &jump->TakeOffPoint();
            pair.botChoiceDatas.push_back(d);
            made = true;
        } else if (!gates.empty()) {
            pair = BotChoicePair("Gates", rec->percentage_pos);
            for (auto* g : gates) {
                g->UpdateGateVisual(target);
                BotChoiceData d(rec);
                // Good or bad is asked after the gate has been updated for this level's target.
                d.is_good_choice = g->IsGoodGate();
                d.horizontal_offset = LocalX(*element, g->transform());
                d.choice_point = &g->transform();
                pair.botChoiceDatas.push_back(d);
            }
            made = true;
        } else if (!items.empty()) {
            pair = BotChoicePair("PartsItemWidgets", rec->percentage_pos);
            for (auto* item : items) {
                BotChoiceData d(rec);
                d.is_good_choice = item->isGood(target);
                d.horizontal_offset = LocalX(*element, item->transform());
                d.choice_point = &item->transform();
                pair.botChoiceDatas.push_back(d);
            }
            made = true;
        }
        // An element with no jump, gate or part is left without a pair and without the mark.
        if (made) {
            rec->botChoicePair = pair;
            rec->has_bot_choice_pair = true;
            rec->mark_as_useable_choice_by_bot = true;
        }
    }
}

// Copies the elements into the bot's lane and joins each original to its copy. The end scenario,
// spacers, inactive children and those marked not to be copied stay single.
void LayoutWidget::MakeParallelPaths() {
    choiceMetaDataWidgets.clear();
    int n = 0;
    std::vector<GameObject*> children = gameObject()->children();
    for (GameObject* child : children) {
        ChoiceMetaDataWidget* o = child->GetComponent<ChoiceMetaDataWidget>();
        // The number counts all children, including the skipped ones, so it matches the place in
        // the child list: the third child is "choice_id-2". It is set before the copy is made.
        if (o) o->choice_id = fmt("choice_id-{0}", n);
        ++n;
        if (!child->activeInHierarchy() || (o && o->MARK_AS_DO_NOT_COPY)) continue;
        if (child->CompareTag("LevelCompleteScenario")) {
            // The end of the level is shared by both lanes, so its one trigger is made the current
            // instance instead of being doubled.
            if (auto* trigger = child->GetComponentInChildren<LevelCompleteTrigger>())
                LevelCompleteTrigger::instance = trigger;
            continue;
        }
        if (child->CompareTag("EXPANDABLE_SPACER")) continue;

        // Made without a parent, so the copy is not among this layout's children and a later
        // UpdateLayout does not lay it as a further element.
        GameObject* copy = world().Instantiate(child, nullptr);
        Transform& ct = copy->transform();
        // Left is taken from the element's own right axis, so the lane follows the bends: an
        // element at x = 1 facing straight ahead gets its copy at x = -2.
        ct.SetPosition(child->transform().position() - kBotLaneOffset * child->transform().right());
        ct.SetRotation(child->transform().rotation());
        copy->name = child->name + " (bot)";

        // Inactive zones are searched too, as they are switched on only here, in the bot's lane.
        for (auto* zone : copy->GetComponentsInChildren<BotChoiceWidget>(true)) {
            zone->gameObject()->SetActive(true);
            if (auto* bot = BotControllerWidget::instance.get()) bot->RegisterBotChoiceWidget(zone);
        }
        ChoiceMetaDataWidget* c = copy->GetComponent<ChoiceMetaDataWidget>();
        if (c && o) {
            c->SetChoiceMetaDataWidget(c);
            if (c->mark_as_useable_choice_by_bot) choiceMetaDataWidgets.push_back(c);
            // The two records point at each other, and the copy is marked as the bot's, before
            // CopyComplete is called.
            c->my_choice_pair = o;
            c->is_bot_choice = true;
            c->CopyComplete();
            o->my_choice_pair = c;
            // Points the copy's detectors at the copy's own record, so that a hit in the bot's
            // lane is not booked on the original.
            for (auto* info : copy->GetComponentsInChildren<IDetectionInfo>(true))
                info->SetChoiceMetaDataWidget(c);
        }
        // Choices on both sides are initialised only after the records are linked. The callback
        // runs once for each choice found, so an element with two choices reports pairing_complete
        // twice.
        for (auto* choice : child->GetComponentsInChildren<IChoice>()) {
            choice->Init();
            if (o && o->choiceStatusCallback) o->choiceStatusCallback(ChoiceStatus::pairing_complete);
        }
        for (auto* choice : copy->GetComponentsInChildren<IChoice>()) {
            choice->Init();
            if (c && c->choiceStatusCallback) c->choiceStatusCallback(ChoiceStatus::pairing_complete);
        }
    }
}

}  // namespace lumette
