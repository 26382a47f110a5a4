#include "apps/lumette-sim/AutoplayHome.h"

#include "apps/lumette-sim/AutoplayScreens.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/services/LocalServices.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"
#include "game/home/IdleArcadeMetaManager.h"
#include "game/hub/AssetsManager.h"
#include "game/persistence/SaveDataManager.h"

namespace lumette {

namespace {

constexpr int kMostPieces = 4;  // pieces she goes for in one visit

// The open spots of the house, with the coins each still wants.
std::vector<InteractionRegionWidget*> OpenSpots(IdleArcadeMetaManager& home) {
    std::vector<InteractionRegionWidget*> spots;
    for (auto& room : home.rooms)
        if (room)
            for (auto& piece : room->ALL_UNLOCKABLES)
                if (piece && piece->interactionRegionWidget &&
                    piece->interactionRegionWidget->gameObject()->activeInHierarchy())
                    spots.push_back(piece->interactionRegionWidget.get());
    return spots;
}

// Drags a finger from the lower middle of the screen, steering toward a spot, until she stands on it.
bool WalkTo(World& world, IdleArcadeMetaManager& home, Vec3 centre, float radius,
            const std::function<bool()>& arrived) {
    InputSystem& input = world.System<InputSystem>();
    Vec2 screen = RenderWorld::Of(world).screenSize();
    TouchControllerJoystickWidget* stick = home.joystick.get();
    Camera* camera = home.main_camera.get();
    Transform* heroine = home.HeroineTransform();
    if (!stick || !camera || !heroine) return false;
    Vec2 finger(screen.x * 0.5f, screen.y * 0.35f);
    input.BeginTouch(3, finger);
    world.StepFrames(1);
    bool there = false;
    CharacterMovementWidget* walker = home.characterMovementWidget.get();
    Transform* house = heroine->parent();
    for (int frame = 0; frame < 1200 && !there; ++frame) {
        Vec3 to = centre - heroine->position();
        to.y = 0;
        if (glm::length(to) < radius * 0.5f) break;
        // Another room: through the door of the first wall between them.
        if (walker && house) {
            Vec3 at = house->InverseTransformPoint(heroine->position());
            Vec3 goal = house->InverseTransformPoint(centre);
            float door = (walker->door_z.x + walker->door_z.y) / 2, side = goal.x > at.x ? 1.0f : -1.0f;
            for (float wall : walker->partitions_x)
                if ((at.x < wall) != (goal.x < wall)) {
                    bool lined_up = std::fabs(at.z - door) < 0.35f;
                    Vec3 via(wall + side * (lined_up ? 1.0f : -1.0f), at.y, door);
                    to = house->TransformPoint(via) - heroine->position();
                    to.y = 0;
                    break;
                }
        }
        // The camera looks along +z with +x to its right, so the stick reads the floor as it is.
        Vec3 fwd = camera->transform().forward(), right = camera->transform().right();
        fwd.y = right.y = 0;
        Vec2 dir(glm::dot(to, glm::normalize(right)), glm::dot(to, glm::normalize(fwd)));
        float len = glm::length(dir);
        if (len > 1e-4f) dir /= len;
        // Slow down near the pad so she stops on it.
        float reach = std::clamp(len, 0.3f, 1.0f) * stick->max_joystick_knob_range_radius;
        Canvas* canvas = stick->canvas.get();
        float scale = canvas ? canvas->ScaleFactor(screen) : 1.0f;
        finger = (stick->first_touch_pos + dir * reach * 1.5f) * scale;
        input.MoveTouch(3, finger);
        world.StepFrames(1);
        there = arrived();
    }
    input.EndTouch(3, finger);
    world.StepFrames(1);
    return arrived();
}

bool WalkTo(World& world, IdleArcadeMetaManager& home, InteractionRegionWidget& spot) {
    return WalkTo(world, home, spot.Centre(), spot.radius, [&spot] { return spot.inside(); });
}

bool Shown(const Component* c) {
    return c && c->gameObject()->activeInHierarchy();
}

// Sets how the next video ends: watched to the end, or closed early.
void NextVideo(World& world, bool watched) {
    if (LocalPublisher* publisher = world.services().localPublisher())
        publisher->script.videoOutcome =
            watched ? VideoOutcome::RewardedThenClosed : VideoOutcome::ClosedEarly;
}

// Answers what the home shows by itself (the boyfriend's words, an upgrade offer) until she has the
// controls back; false when it never ends.
bool AnswerHome(World& world, IdleArcadeMetaManager& home, Random& rng, HomeVisit& visit) {
    UIEventSystem& ui = UIEventSystem::Of(world);
    for (int frame = 0; frame < 1800; ++frame) {
        UpgradeMetaItemWidget* offer = home.upgradeMetaItemWidget.get();
        ConversationWidget* talk = home.main_conversationWidget.get();
        if (Shown(offer)) {
            RVButtonWidget* video = offer->upgrade_rv_button.get();
            Button* take = video ? video->my_button.get() : nullptr;
            // She takes every other finer version for a video, so both answers are met in a short run.
            static int offers = 0;
            bool wants = offers++ % 2 == 0 && take && take->interactable;
            Button* no = nullptr;
            for (auto* b : offer->gameObject()->GetComponentsInChildren<Button>(false))
                if (b != take) no = b;
            NextVideo(world, true);
            Button* tap = wants ? take : no;
            if (tap && ui.Raycast(ScreenCentreOf(*tap->gameObject())).button == tap &&
                ui.Tap(ScreenCentreOf(*tap->gameObject()))) {
                visit.upgrades += wants ? 1 : 0;
                // The video plays to its end before the offer closes; one answer per offer.
                for (int wait = 0; wait < 1200 && Shown(offer); ++wait) world.StepFrames(1);
                world.StepSeconds(0.5f);  // the piece pops up
                continue;
            }
        } else if (Shown(talk) && !talk->isTyping()) {
            Button* answer = talk->response_button.get();
            if (answer && Shown(answer) &&
                ui.Raycast(ScreenCentreOf(*answer->gameObject())).button == answer &&
                ui.Tap(ScreenCentreOf(*answer->gameObject()))) {
                ++visit.conversations;
                world.StepFrames(5);
                continue;
            }
        } else if (!home.busy()) {
            return true;
        }
        world.StepFrames(1);
    }
    return false;
}

// Stands on the video coin spot until its video has paid, then steps off.
int TakeVideoCoins(World& world, IdleArcadeMetaManager& home) {
    RVInteractionRegionWidget* spot = nullptr;
    for (auto* s : home.gameObject()->GetComponentsInChildren<RVInteractionRegionWidget>(false)) spot = s;
    if (!spot || !spot->RV_IS_AVAILABLE) return 0;
    int before = IdleArcadeMetaManager::CoinsGranted();
    NextVideo(world, true);
    if (!WalkTo(world, home, spot->Centre(), spot->radius, [spot] { return spot->inside(); })) return 0;
    for (int frames = 0; frames < 600 && IdleArcadeMetaManager::CoinsGranted() == before; ++frames)
        world.StepFrames(1);
    return IdleArcadeMetaManager::CoinsGranted() - before;
}

}  // namespace

bool HomeEntranceSettled() {
    auto* entrance = HomeEntranceWidget::instance.get();
    return !entrance || entrance->settled();
}

bool HomeIsOpen() {
    auto* home = IdleArcadeMetaManager::instance.get();
    return home && home->IsOpen();
}

HomeVisit VisitHome(World& world, Random& rng, std::FILE* err) {
    HomeVisit visit;
    IdleArcadeMetaManager* home = IdleArcadeMetaManager::instance.get();
    AssetsManager* hub = AssetsManager::MyAssets.get();
    if (!home) return visit;
    UIEventSystem& ui = UIEventSystem::Of(world);
    if (!home->IsOpen()) {
        Button* open = hub ? hub->idle_arcade_open_button.get() : nullptr;
        if (!open || !open->gameObject()->activeInHierarchy()) return visit;  // not open to her yet
        for (int frames = 0; frames < 300 && ui.Raycast(ScreenCentreOf(*open->gameObject())).button != open;
             ++frames)
            world.StepFrames(1);
        if (!ui.Tap(ScreenCentreOf(*open->gameObject())) || !home->IsOpen()) {
            visit.problem = "the start screen's home button did not open the home";
            return visit;
        }
    }
    visit.visited = true;
    world.StepFrames(5);
    static int visits = 0;
    if (!AnswerHome(world, *home, rng, visit)) {
        visit.problem = "the home's introduction or its unlocks never gave her the controls";
        home->CloseIdleArcadeSystem();
        return visit;
    }
    int coins_before = SavedCoins();
    int spent_before = IdleArcadeMetaManager::CoinsSpent();
    // Every third visit she earns coins at the video spot first.
    if (visits++ % 3 == 0) visit.granted = TakeVideoCoins(world, *home);
    for (int n = 0; n < kMostPieces && SavedCoins() > 0; ++n) {
        auto spots = OpenSpots(*home);
        if (spots.empty()) break;
        InteractionRegionWidget* spot = spots[rng.Range(0, static_cast<int>(spots.size()))];
        UnlockableObjectWidget* piece = spot->unlockableObjectWidget.get();
        if (!WalkTo(world, *home, *spot)) {
            std::fprintf(err, "autoplay: home: could not walk to %s\n",
                         piece ? piece->unlockable_name.c_str() : "?");
            continue;
        }
        // Stand still while the coins drain: the wait and 3 s of paying, and a little more.
        int version = piece ? piece->unlocked_version() : -1;
        for (int frames = 0; frames < 330 && spot->inside() && SavedCoins() > 0; ++frames)
            world.StepFrames(1);
        world.StepFrames(2);
        if (!AnswerHome(world, *home, rng, visit)) {
            visit.problem = "the upgrade offer never closed";
            break;
        }
        if (piece && piece->unlocked_version() > version) ++visit.unlocked;
    }
    visit.spent = coins_before + visit.granted - SavedCoins();
    if (visit.spent != IdleArcadeMetaManager::CoinsSpent() - spent_before)
        visit.problem = fmt("the coins went down by {0} in the home, but {1} were paid into furniture",
                            visit.spent, IdleArcadeMetaManager::CoinsSpent() - spent_before);
    Button* done = home->done_button.get();
    if (!done || !ui.Tap(ScreenCentreOf(*done->gameObject())) || home->IsOpen()) {
        if (visit.problem.empty()) visit.problem = "the home's Done button did not close it";
        home->CloseIdleArcadeSystem();
    }
    world.StepFrames(2);
    return visit;
}

}  // namespace lumette
