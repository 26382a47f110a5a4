/*
 * Drives the rival runner on a lane beside the track's centre. LevelReady stores the layout and
 * starts a routine that takes a copy of the heroine's character, puts it on the lane and builds
 * its look; running begins only when a movement routine is set. Each frame that routine advances
 * the distance, reads a sideways target from the path and eases the bot there. Player events pause
 * and release it through allowed_to_move, and choice zones call in to spend the bad-pick budget.
 */
#include "game/runners/BotControllerWidget.h"

#include <algorithm>

#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/character/CharacterStructureWidget.h"
#include "game/runners/BotChoiceWidget.h"
#include "game/runners/CharacterBridge.h"
#include "game/runners/GamePlayManager.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/shared/CharacterStructureBuildData_SO.h"
#include "game/shared/TrackLevel.h"
#include "game/track/ChoiceMetaDataWidget.h"
#include "game/track/LayoutWidget.h"
#include "game/track/RunnerContact.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(BotControllerWidget);

Ref<BotControllerWidget> BotControllerWidget::instance;

void BotControllerWidget::Awake() {
    instance = this;
}

void BotControllerWidget::LevelReady(LayoutWidget* layout) {
    layout_ = layout;
    // The start-up outlives the first frame; it runs on this component, which lives as long as the bot.
    StartRoutine(StartUpRoutine());
}

void BotControllerWidget::PlaceOnLane() {
    auto* layout = layout_.get();
    if (!layout) return;
    TrackPose pose = layout->Path().PoseAt(distance_travelled);
    // The two offsets add up: a horizontal_offset of -3 with a calc_local_x of 0.5 puts the bot at
    // -2.5 across the track.
    transform().SetPosition(pose.Offset(horizontal_offset + calc_local_x));
    transform().SetRotation(pose.rotation);
    if (auto* c = characterStructureWidget.get()) {
        c->transform().SetRotation(pose.rotation);
        if (auto* body = c->GetComponent<Rigidbody>()) body->Teleport(body->position());
    }
}

void BotControllerWidget::OnDestroy() {
    // The callback registered at start-up captures this component, so it must be gone before the
    // component is.
    if (auto* gm = GamePlayManager::instance.get()) gm->playerEventCallback.RemoveOwner(this);
}

Routine BotControllerWidget::StartUpRoutine() {
    const auto& level = TrackLevel::Get();
    // Without multiplayer the bot switches itself off before anything is registered or copied, and
    // ready_ stays false.
    if (!level.multiplayer) {
        gameObject()->SetActive(false);
        co_return;
    }
    if (auto* gm = GamePlayManager::instance.get())
        gm->RegisterForPlayerEventCompleteUpdates(
            this, [this](const std::string& id, bool ok) { PlayerEventCompleteCallback(id, ok); }, true);

    distance_travelled = start_distance_offset;
    calc_local_x = 0;

    // A character already assigned is kept. Otherwise the heroine is looked up by direct
    // reference, then by her instance; if neither has a character the field stays empty, which the
    // bridge calls below accept.
    if (!characterStructureWidget) {
        auto* heroine = direct_lumette_character_controller_reference.get();
        if (!heroine) heroine = LumetteCharacterControllerWidget::instance.get();
        if (heroine && heroine->characterStructureWidget) {
            GameObject* copy =
                world().Instantiate(heroine->characterStructureWidget->gameObject(), gameObject());
            // The copy brings the heroine's own local placement along; cleared so that it stands
            // exactly on the bot's origin.
            copy->transform().localPosition = Vec3(0);
            copy->transform().localRotation = Quat(1, 0, 0, 0);
            copy->transform().localScale = Vec3(1);
            copy->name = "BotCharacter";
            characterStructureWidget = copy->GetComponent<CharacterStructureWidget>();
        }
    }
    character_bridge::MarkAsBot(characterStructureWidget.get());
    if (auto* c = characterStructureWidget.get()) EnsureRunnerBody(c->gameObject(), "Bot");
    PlaceOnLane();

    allowed_to_move = true;
    movement_speed = level.game_start_speed;
    // Works on a copy because the next lines switch off the mount and the key item, and the
    // level's starting look must keep its own values.
    characterStructureBuildData_SO =
        level.starting ? level.starting->Copy() : std::make_shared<CharacterStructureBuildData_SO>();
    characterStructureBuildData_SO->ACTIVATE_MOUNT = false;
    characterStructureBuildData_SO->ACTIVATE_KEYITEM = false;
    // Movement is already allowed during this wait, but ready() answers false until the look has
    // been built.
    co_await WaitSeconds(0.1f);
    character_bridge::SetUp(characterStructureWidget.get(), characterStructureBuildData_SO, level.catalogue);
    ready_ = true;
}

void BotControllerWidget::SetMovementRoutine(Routine routine) {
    // Sets the running pose first; the base class then stops the old routine and starts the new
    // one.
    character_bridge::SetMoveBlend(characterStructureWidget.get(), 1);
    character_bridge::Trigger(characterStructureWidget.get(), "walk");
    CharacterControllerWidget::SetMovementRoutine(std::move(routine));
}

void BotControllerWidget::SetMaxMoveBlend() {
    character_bridge::SetMoveBlend(characterStructureWidget.get(), 1);
}

void BotControllerWidget::SetPositionManually(const Vec3& position, const Quat& rotation) {
    // The rotation goes to the character only; the bot's own transform takes the position and
    // keeps its rotation.
    if (auto* c = characterStructureWidget.get()) c->transform().SetRotation(rotation);
    transform().SetPosition(position);
}

void BotControllerWidget::MoveCharacterAlongSpline(GameObject*, double starting_percentage,
                                                   float x_distance) {
    // The bot's lane follows the main track; a jump only sets where along it, and how far aside.
    auto* layout = layout_.get();
    // The small floor keeps a track of zero length from causing a division by zero below; without
    // a layout the length is 0 and p is used directly.
    float length = layout ? std::max(layout->TrackLength(), 0.001f) : 0.f;
    float splineLength = layout ? layout->Path().SplineLength() : 0.f;
    double p = std::clamp(starting_percentage, 0.0, 1.0);
    // The distance is a share of the spline's length when it has one, while pos_percentage is
    // measured against the track's length. With p 0.5, a spline of 80 and a track of 100, the
    // distance is 40 and pos_percentage 0.4.
    distance_travelled = static_cast<float>(p * (splineLength > 0 ? splineLength : length));
    pos_percentage = length > 0 ? distance_travelled / length : p;
    calc_local_x = x_distance;
    SetMovementRoutine(MoveCharacterAlongSplineRoutine());
}

void BotControllerWidget::WaitForPlayerEventToComplete(const std::string& event_id, bool) {
    allowed_to_move = false;
    // One id is held at a time, so a second wait replaces the first and only the newer event
    // releases the bot.
    wait_for_player_event_to_complete_id = event_id;
}

void BotControllerWidget::PlayerEventCompleteCallback(const std::string& event_id, bool) {
    // An empty stored id means no wait is on, so other events change nothing. The success flag is
    // not looked at: a failed event releases the bot as well.
    if (wait_for_player_event_to_complete_id.empty() || wait_for_player_event_to_complete_id != event_id)
        return;
    allowed_to_move = true;
    wait_for_player_event_to_complete_id.clear();
}

void BotControllerWidget::SetChoiceMetaDataWidgets(const std::vector<Ref<ChoiceMetaDataWidget>>& choices) {
    std::vector<const BotChoicePair*> pairs;
    std::vector<double> percents;
    // A dead reference still adds an entry to both lists, null and 0, so that pairs and percents
    // stay in step by index.
    for (auto& c : choices) {
        // Points into the widget's own pair rather than copying it.
        pairs.push_back(c ? &c->botChoicePair : nullptr);
        percents.push_back(c ? c->percentage_pos : 0);
    }
    path.Plan(pairs, percents, TrackLevel::Get().level_ID, Random::Global());
}

void BotControllerWidget::RegisterBotChoiceWidget(BotChoiceWidget* zone) {
    // The size of this list sets the bad-pick budget, so a zone registered twice would count
    // twice.
    total_botChoiceWidgets_in_level.push_back(zone);
}

void BotControllerWidget::BotChoiceWidgetCollected(BotChoiceWidget& zone) {
    // Worked out anew on each contact, so zones registered late still count. Five zones give 3.5,
    // cut to 3: the bot goes for bad picks until it has taken three, then for good ones.
    number_of_allowed_bad_choices =
        BotAllowedBadChoices(static_cast<int>(total_botChoiceWidgets_in_level.size()));
    Log::Info(
        fmt("total_botChoiceWidgets_in_level.Count {0} , number_of_allowed_bad_choices= {1} , "
            "track_bot_choices_bad={2}",
            total_botChoiceWidgets_in_level.size(), number_of_allowed_bad_choices, track_bot_choices_bad));
    if (track_bot_choices_bad < number_of_allowed_bad_choices) {
        // Only a pick that really took place uses up budget. A zone with no bad pick-up left costs
        // nothing, and the bot takes nothing there.
        if (zone.ApplyRandomChoice(false)) ++track_bot_choices_bad;
    } else {
        zone.ApplyRandomChoice(true);
    }
}

void BotControllerWidget::DetermineHorizontalTarget(double p) {
    if (path.Advance(p)) {
        if (path.last_target_was_empty)
            Log::Info("TARGET_X_OFFSET_POS NOT SET NULL");
        else
            Log::Info(fmt("TARGET_X_OFFSET_POS SET {0}", path.TARGET_X_OFFSET_POS));
    }
}

Routine BotControllerWidget::MoveCharacterAlongSplineRoutine() {
    // The loop keeps turning while the bot is paused or has no layout, so setting allowed_to_move
    // is enough to carry on.
    while (true) {
        float dt = world().time().deltaTime;
        auto* layout = layout_.get();
        if (allowed_to_move && layout) {
            float length = std::max(layout->TrackLength(), 0.001f);
            // Held at the track's end: at 99.98 of 100, a speed of 2.5 and a dt of 0.016 would
            // give 100.02, which becomes 100. The percentage therefore tops out at 1.
            distance_travelled = std::min(distance_travelled + dt * movement_speed, length);
            pos_percentage = distance_travelled / length;
            // Must come before the drift, which reads the target that the path holds after this
            // call.
            DetermineHorizontalTarget(pos_percentage);
            calc_local_x = DriftToward(calc_local_x, path.TARGET_X_OFFSET_POS, dt);
            Vec3 target = layout->Path().PoseAt(distance_travelled).Offset(horizontal_offset + calc_local_x);
            Vec3 from = transform().position();
            Vec3 dir = target - from;
            // Covers only a fraction of the gap each frame, so the bot trails its lane point a
            // little and turns by the same fraction.
            float f = FollowFraction(dt, smooth_time);
            transform().SetPosition(from + dir * f);
            // Hardly any movement gives no usable direction, and normalizing a zero vector would
            // break the rotation; the character then keeps its facing.
            if (auto* c = characterStructureWidget.get())
                if (glm::length(dir) >= 0.00001f)
                    c->transform().SetRotation(glm::slerp(
                        c->transform().rotation(), math::LookRotation(glm::normalize(dir), up_vector), f));
        }
        co_await NextFrame();
    }
}

}  // namespace lumette
