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

// A way over the house's floor (its x-z) around the furniture standing now and through the doors: the
// cells of a grid, breadth first; empty when there is none.
std::vector<Vec2> PlanWalk(const CharacterMovementWidget& walker, Vec2 from, Vec2 to) {
    constexpr float kCell = 0.2f;
    const float clear = CharacterMovementWidget::kBody + 0.05f;
    Vec2 lo = walker.walk_min, hi = walker.walk_max;
    int nx = static_cast<int>((hi.x - lo.x) / kCell) + 1, nz = static_cast<int>((hi.y - lo.y) / kCell) + 1;
    auto centre = [&](int i, int j) { return Vec2(lo.x + i * kCell, lo.y + j * kCell); };
    auto cell = [&](Vec2 p, int& i, int& j) {
        i = std::clamp(static_cast<int>(std::lround((p.x - lo.x) / kCell)), 0, nx - 1);
        j = std::clamp(static_cast<int>(std::lround((p.y - lo.y) / kCell)), 0, nz - 1);
    };
    auto blocked = [&](Vec2 p) {
        for (const home_rules::FloorBox& box : walker.obstacles)
            if (p.x > box.min.x - clear && p.x < box.max.x + clear && p.y > box.min.y - clear &&
                p.y < box.max.y + clear)
                return true;
        for (float wall : walker.partitions_x)
            if (std::fabs(p.x - wall) < clear &&
                !(p.y > walker.door_z.x + clear && p.y < walker.door_z.y - clear))
                return true;
        return false;
    };
    int si, sj, gi, gj;
    cell(from, si, sj);
    cell(to, gi, gj);
    std::vector<int> came(static_cast<size_t>(nx * nz), -1);
    std::vector<int> queue{si * nz + sj};
    came[queue[0]] = queue[0];
    for (size_t head = 0; head < queue.size() && came[gi * nz + gj] < 0; ++head) {
        int i = queue[head] / nz, j = queue[head] % nz;
        for (int di = -1; di <= 1; ++di)
            for (int dj = -1; dj <= 1; ++dj) {
                int a = i + di, b = j + dj;
                if ((di == 0 && dj == 0) || a < 0 || b < 0 || a >= nx || b >= nz) continue;
                // A diagonal step is taken only where both straight steps beside it are free too.
                if (came[a * nz + b] >= 0 || blocked(centre(a, b)) ||
                    (di && dj && (blocked(centre(i, b)) || blocked(centre(a, j)))))
                    continue;
                came[a * nz + b] = i * nz + j;
                queue.push_back(a * nz + b);
            }
    }
    std::vector<Vec2> path;
    if (came[gi * nz + gj] < 0) return path;
    for (int at = gi * nz + gj; at != si * nz + sj; at = came[at]) path.push_back(centre(at / nz, at % nz));
    std::reverse(path.begin(), path.end());
    path.push_back(to);
    return path;
}

// Drags a finger from the lower middle of the screen, steering along a planned way to the place, until
// she stands there.
bool WalkTo(World& world, IdleArcadeMetaManager& home, Vec3 centre, float radius,
            const std::function<bool()>& arrived) {
    InputSystem& input = world.System<InputSystem>();
    Vec2 screen = RenderWorld::Of(world).screenSize();
    TouchControllerJoystickWidget* stick = home.joystick.get();
    Camera* camera = home.main_camera.get();
    Transform* heroine = home.HeroineTransform();
    CharacterMovementWidget* walker = home.characterMovementWidget.get();
    Transform* house = heroine ? heroine->parent() : nullptr;
    if (!stick || !camera || !heroine || !walker || !house) return false;
    auto floor = [](Vec3 p) { return Vec2(p.x, p.z); };
    Vec2 goal = floor(house->InverseTransformPoint(centre));
    Vec2 finger(screen.x * 0.5f, screen.y * 0.35f);
    input.BeginTouch(3, finger);
    world.StepFrames(1);
    bool there = false;
    std::vector<Vec2> path;
    for (int frame = 0; frame < 1200 && !there; ++frame) {
        Vec2 at = floor(heroine->localPosition);
        if (glm::length(goal - at) < radius * 0.5f) break;
        // Planned again now and then: a piece that pops up on the way changes the floor.
        if (frame % 20 == 0) {
            path = PlanWalk(*walker, at, goal);
            if (path.empty()) break;
        }
        // Toward the first point of the way not yet reached, a little ahead of her.
        while (path.size() > 1 && glm::length(path.front() - at) < 0.35f) path.erase(path.begin());
        Vec2 next = path.front();
        Vec3 to = house->TransformPoint(Vec3(next.x, heroine->localPosition.y, next.y)) - heroine->position();
        to.y = 0;
        // The camera looks along +z with +x to its right, so the stick reads the floor as it is.
        Vec3 fwd = camera->transform().forward(), right = camera->transform().right();
        fwd.y = right.y = 0;
        Vec2 dir(glm::dot(to, glm::normalize(right)), glm::dot(to, glm::normalize(fwd)));
        float len = glm::length(dir);
        if (len > 1e-4f) dir /= len;
        // Slow down near the pad so she stops on it.
        float reach =
            (path.size() > 1 ? 1.0f : std::clamp(len, 0.3f, 1.0f)) * stick->max_joystick_knob_range_radius;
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
    // Counted from here: a requested piece she had paid into gives its coins back while it is shown.
    int coins_before = SavedCoins();
    int spent_before = IdleArcadeMetaManager::CoinsSpent();
    world.StepFrames(5);
    static int visits = 0;
    if (!AnswerHome(world, *home, rng, visit)) {
        visit.problem = "the home's introduction or its unlocks never gave her the controls";
        home->CloseIdleArcadeSystem();
        return visit;
    }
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
    // With pets in the yard she walks over to see them before leaving.
    if (PetFarmWidget* yard = home->petFarmWidget.get();
        yard && yard->pets_shown() > 0 && yard->camera_axis) {
        Vec3 middle = yard->camera_axis->position();
        if (WalkTo(world, *home, middle, 1.5f, [&] { return home->HeroineWithin(middle, 1.0f); })) {
            ++visit.yard_visits;
            world.StepSeconds(1.0f);
        } else {
            std::fprintf(err, "autoplay: home: could not walk to the pet yard\n");
        }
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
