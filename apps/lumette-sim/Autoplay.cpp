#include "apps/lumette-sim/Autoplay.h"

#include "apps/lumette-sim/AutoplayAim.h"
#include "apps/lumette-sim/AutoplayHome.h"
#include "apps/lumette-sim/AutoplayMakeUp.h"
#include "apps/lumette-sim/AutoplayScreens.h"
#include "apps/lumette-sim/AutoplayStore.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#if defined(__GLIBC__)
#include <malloc.h>  // mallinfo2: the heap in use, for the soak benchmark
#endif

#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/services/LocalServices.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"
#include "game/core/GameManager.h"
#include "game/core/GlobalSystemsManager.h"
#include "game/core/LoadingScreenManager.h"
#include "game/hub/AssetsManager.h"
#include "game/keyitems/KeyItemCollectableWidget.h"
#include "game/levels/LevelInstanceManager.h"
#include "game/levels/LevelManager.h"
#include "game/minigames/HelpLittleGirlWidget.h"
#include "game/minigames/MakeUpWidget.h"
#include "game/mounts/DragonHelperWidget.h"
#include "game/mounts/MountPartsItemWidget.h"
#include "game/offers/RVOfferWidget.h"
#include "game/outcome/LevelCompleteTrigger.h"
#include "game/outcome/LevelContinueWidget.h"
#include "game/persistence/SaveDataManager.h"
#include "game/requirements/BuildRequirementsUI.h"
#include "game/runners/BotControllerWidget.h"
#include "game/runners/CharacterBridge.h"
#include "game/runners/GamePlayManager.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/runners/RunCoins.h"
#include "game/runners/TouchInteractionWidget.h"
#include "game/scenario/JudgePodiumLevelCompleteScenario.h"
#include "game/shared/ReachedLedger.h"
#include "game/shared/TrackLevel.h"
#include "game/track/AlertedEnemyWidget.h"
#include "game/track/BombWidget.h"
#include "game/track/ChoiceMetaDataWidget.h"
#include "game/track/EnemyWidget.h"
#include "game/track/FireUIWidget.h"
#include "game/track/GateWidget.h"
#include "game/track/LayoutDataWidget.h"
#include "game/track/LayoutWidget.h"
#include "game/track/MoneyItemWidget.h"
#include "game/track/PartsItemWidget.h"
#include "game/track/RigidbodyMoverWidget.h"
#include "game/track/ScissorsWidget.h"
#include "game/track/TrackMechanisms.h"
#include "game/ui/ScreenHolders.h"

namespace lumette {

namespace {

constexpr int kFinger = 0;
constexpr float kFingerY = 600;
constexpr float kMaxDragPerFrame = 60;      // pixels: a quick but human swipe
constexpr int kStoreEvery = 3;              // levels between two visits to the store
constexpr int kHomeEvery = 2;               // levels between two visits to the home, once it is open to her
constexpr double kHazardMissChance = 0.12;  // careful runs still meet a hazard now and then
constexpr double kHelperChance = 0.5;       // the start screen's helper dragon taken, when it is offered

bool LevelOnScreen() {
    auto* curtain = LoadingScreenManager::loading_screen_manager.get();
    return (!curtain || !curtain->loading_screen_is_covering_screen) && LevelInstanceManager::instance &&
           GamePlayManager::instance && LumetteCharacterControllerWidget::instance;
}

// Steps frames until done() or the game-time budget is spent.
bool StepUntil(World& world, float seconds, const std::function<bool()>& done) {
    double until = world.time().time + seconds;
    while (!done()) {
        if (world.time().time >= until) return false;
        world.StepFrames(1);
    }
    return true;
}

// Bytes the program holds on its heap now: the soak benchmark follows it from level to level.
long long HeapBytes() {
#if defined(__GLIBC__)
    struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);  // small blocks and the mapped large ones
#else
    return 0;
#endif
}

int FailedSaves() {
    SaveDataManager* saves = SaveDataManager::saveDataManager;
    return saves ? saves->failedSaves() : 0;
}

// Sideways place of a point across the track at an element.
float Across(const Transform& element, float elementOffset, const Vec3& point) {
    return elementOffset + glm::dot(point - element.position(), element.right());
}

// How far the layout stood an element off the road's centre line, where her sideways place is measured.
float OffsetOf(const ChoiceMetaDataWidget& rec) {
    auto* data = rec.GetComponent<LayoutDataWidget>();
    return data ? data->position_offset.x : 0;
}

// The heroine's choice of where to be sideways: the option she goes for at the next element ahead.
class Steerer {
public:
    Steerer(Random& rng, double missChance, double hazardMissChance)
        : rng_(rng), missChance_(missChance), hazardMissChance_(hazardMissChance) {}

    float Target(const LayoutWidget& layout, const LumetteCharacterControllerWidget& runner) {
        float length = std::max(layout.TrackLength(), 0.001f);
        float here = runner.distanceTravelled();
        const auto& elements = layout.RAW_choiceMetaDataWidgets;
        for (size_t i = first_; i < elements.size(); ++i) {
            ChoiceMetaDataWidget* rec = elements[i].get();
            if (!rec || !rec->gameObject()->activeInHierarchy()) continue;
            float at = static_cast<float>(rec->percentage_pos) * length;
            Plan plan = PlanAt(*rec);
            // Measured from where the element stands in the world: past an option she is done with it,
            // past unwanted ones and hazards once her body has cleared them.
            bool passed = plan.kind == Plan::shun || plan.kind == Plan::hazard
                              ? Beyond(*rec, runner) > kClearedBehind
                          : plan.kind == Plan::choice ? Beyond(*rec, runner) > 0.2f
                                                      : at < here - 0.2f;
            if (passed) {
                if (i == first_) ++first_;  // passed for good: the run only goes forward
                continue;
            }
            switch (plan.kind) {
                case Plan::nothing:
                    if (at > here + 12) return last_;  // nothing to go for nearby: keep the line
                    continue;
                case Plan::coins:
                    // Coins are worth less than a choice close behind them: she lines up for the choice in
                    // time rather than swerving late from the coins.
                    if (auto next = NextChoice(layout, i + 1, at + kCoinYield, length)) return last_ = *next;
                    return last_ = plan.x;
                case Plan::shun:
                    // Everything here is bad: pass it at the free place nearest to what she goes for next,
                    // so dodging one gate does not throw her off the pick-up after it.
                    return last_ =
                               FreePlace(plan.unwanted,
                                         NextChoice(layout, i + 1, at + kLookAhead, length).value_or(last_));
                case Plan::choice:
                case Plan::hazard:
                    return last_ = plan.x;
            }
        }
        return last_;
    }

private:
    // What an element offers; looked up once, since the track's elements stay where they are laid.
    struct Offer {
        std::vector<Ref<GateWidget>> gates;
        std::vector<Ref<PartsItemWidget>> items;
        std::vector<Ref<MountPartsItemWidget>> pet_items;
        std::vector<Ref<KeyItemCollectableWidget>> tokens;
        std::vector<Ref<MoneyItemWidget>> coins;
        std::vector<Ref<Transform>> hazards;  // where something bad stands or passes
        std::vector<Ref<Transform>> wanted;   // something good to run over (a button, helpful scissors)
        std::vector<Ref<Transform>> bombs;    // the hazards among them that end the run
    };
    const Offer& OfferAt(ChoiceMetaDataWidget& rec) {
        auto found = offers_.find(&rec);
        if (found != offers_.end()) return found->second;
        Offer offer;
        GameObject* element = rec.gameObject();
        for (auto* g : element->GetComponentsInChildren<GateWidget>()) offer.gates.emplace_back(g);
        for (auto* item : element->GetComponentsInChildren<PartsItemWidget>()) offer.items.emplace_back(item);
        for (auto* item : element->GetComponentsInChildren<MountPartsItemWidget>())
            offer.pet_items.emplace_back(item);
        for (auto* coin : element->GetComponentsInChildren<MoneyItemWidget>()) offer.coins.emplace_back(coin);
        for (auto* token : element->GetComponentsInChildren<KeyItemCollectableWidget>())
            offer.tokens.emplace_back(token);
        for (auto* bomb : element->GetComponentsInChildren<BombWidget>()) {
            offer.hazards.emplace_back(&bomb->transform());
            offer.bombs.emplace_back(&bomb->transform());
        }
        for (auto* enemy : element->GetComponentsInChildren<EnemyWidget>())
            offer.hazards.emplace_back(&enemy->transform());
        for (auto* chaser : element->GetComponentsInChildren<AlertedEnemyWidget>())
            offer.hazards.emplace_back(&chaser->transform());
        // Scissors are a hazard unless the look she is asked for is bald; then they are worth meeting.
        for (auto* scissors : element->GetComponentsInChildren<ScissorsWidget>())
            (scissors->IsGood() ? offer.wanted : offer.hazards).emplace_back(&scissors->transform());
        for (auto* button : element->GetComponentsInChildren<PhysicalButtonWidget>())
            if (button->is_good) offer.wanted.emplace_back(&button->transform());
        for (auto* mover : element->GetComponentsInChildren<RigidbodyMoverWidget>())
            for (auto& end : {mover->point_1, mover->point_2})
                if (end) offer.hazards.push_back(end);
        return offers_.emplace(&rec, std::move(offer)).first->second;
    }

    // How far she is past an element along its forward direction (negative before it).
    static float Beyond(ChoiceMetaDataWidget& rec, const LumetteCharacterControllerWidget& runner) {
        const Transform& t = rec.gameObject()->transform();
        return glm::dot(runner.transform().position() - t.position(), t.forward());
    }

    // Where she must be for the first gate, pick-up or hazard after element `from`, up to `until` along
    // the track: at the option she goes for, clear of a row she does not want, or out of harm's way.
    std::optional<float> NextChoice(const LayoutWidget& layout, size_t from, float until, float length) {
        const auto& elements = layout.RAW_choiceMetaDataWidgets;
        for (size_t j = from; j < elements.size(); ++j) {
            ChoiceMetaDataWidget* rec = elements[j].get();
            if (!rec || !rec->gameObject()->activeInHierarchy()) continue;
            float at = static_cast<float>(rec->percentage_pos) * length;
            if (at > until) break;
            Plan plan = PlanAt(*rec);
            if (plan.kind == Plan::choice || plan.kind == Plan::hazard) return plan.x;
            if (plan.kind == Plan::shun)
                return FreePlace(plan.unwanted,
                                 NextChoice(layout, j + 1, at + kLookAhead, length).value_or(last_));
        }
        return std::nullopt;
    }

    // The place across the road that clears every spot in `shun` by a gate's half-width and her body,
    // nearest to `wanted`; the least bad place if none clears them all.
    static float FreePlace(const std::vector<float>& shun, float wanted) {
        float best = wanted, bestGap = -1, bestMiss = 1e9f;
        for (int step = -10; step <= 10; ++step) {
            float x = step * 0.1f;
            float gap = 1e9f;
            for (float b : shun) gap = std::min(gap, std::abs(x - b));
            float miss = std::abs(x - wanted);
            bool clears = gap >= kClearance, bestClears = bestGap >= kClearance;
            if ((clears && (!bestClears || miss < bestMiss)) || (!clears && !bestClears && gap > bestGap)) {
                best = x;
                bestGap = gap;
                bestMiss = miss;
            }
        }
        return best;
    }

    // What she does at an element: go for an option, a coin, keep off hazards, or pass between bad options.
    struct Plan {
        enum Kind { nothing, coins, choice, hazard, shun } kind = nothing;
        float x = 0;
        std::vector<float> unwanted;  // where the unwanted options stand
    };
    Plan PlanAt(ChoiceMetaDataWidget& rec) {
        const Transform& t = rec.gameObject()->transform();
        const float off = OffsetOf(rec);
        const Offer& offer = OfferAt(rec);
        if (!offer.hazards.empty()) {
            auto x = AvoidAt(rec, t, off, offer);
            return x ? Plan{Plan::hazard, *x, {}} : Plan{};
        }
        std::vector<std::pair<float, bool>> options;  // sideways place, good
        for (auto& g : offer.gates)
            if (g) options.push_back({Across(t, off, g->transform().position()), g->IsGoodGate()});
        for (auto& item : offer.items)
            if (item && !item->taken())
                options.push_back({Across(t, off, item->transform().position()), item->IS_GOOD});
        for (auto& item : offer.pet_items)
            if (item && !item->taken())
                options.push_back({Across(t, off, item->transform().position()), item->IS_GOOD});
        for (auto& token : offer.tokens)
            if (token && !token->taken())
                options.push_back({Across(t, off, token->transform().position()), token->IS_GOOD});
        for (auto& w : offer.wanted)
            if (w && w->gameObject()->activeInHierarchy())
                options.push_back({Across(t, off, w->position()), true});
        if (options.empty()) {
            for (auto& coin : offer.coins)
                if (coin && !coin->taken())
                    return {Plan::coins, Across(t, off, coin->transform().position()), {}};
            return {};
        }
        auto decided = misses_.find(&rec);
        if (decided == misses_.end()) decided = misses_.emplace(&rec, rng_.Value() < missChance_).first;
        bool wantGood = !decided->second;
        for (auto& [x, good] : options)
            if (good == wantGood) return {Plan::choice, x, {}};
        if (!wantGood) return {Plan::choice, options.front().first, {}};  // a blunder takes whatever is there
        Plan plan{Plan::shun, 0, {}};
        for (auto& option : options) plan.unwanted.push_back(option.first);
        return plan;
    }

    // The free place across the road farthest from the element's hazards; now and then (seeded) she
    // blunders straight into the first one instead.
    std::optional<float> AvoidAt(ChoiceMetaDataWidget& rec, const Transform& t, float off,
                                 const Offer& offer) {
        std::vector<float> bad;
        for (auto& h : offer.hazards)
            if (h && h->gameObject()->activeInHierarchy()) bad.push_back(Across(t, off, h->position()));
        if (bad.empty()) return std::nullopt;
        auto decided = misses_.find(&rec);
        if (decided == misses_.end()) {
            bool miss = rng_.Value() < hazardMissChance_;
            // Every other level with bombs she runs into its first one, so a run that plays them always
            // meets a death and the continue offer, whatever the seed.
            if (!offer.bombs.empty() && !metBomb_) {
                metBomb_ = true;
                if (hazardMissChance_ > 0 && ++bombLevelsMet_ % 2 == 1) miss = true;
            }
            decided = misses_.emplace(&rec, miss).first;
        }
        if (decided->second) {
            const Transform* first = offer.bombs.empty() ? nullptr : offer.bombs.front().get();
            return std::clamp(first ? Across(t, off, first->position()) : bad.front(), -1.1f, 1.1f);
        }
        float best = last_, bestGap = -1;
        for (float x : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
            float gap = 1e9f;
            for (float b : bad) gap = std::min(gap, std::abs(x - b));
            // Among places about as free, the one nearest where she is.
            if (gap > bestGap + 0.05f ||
                (std::abs(gap - bestGap) <= 0.05f && std::abs(x - last_) < std::abs(best - last_))) {
                best = x;
                bestGap = gap;
            }
        }
        return best;
    }

    static constexpr float kLookAhead = 14;  // how far past a shunned element she plans her line
    // A choice this close behind coins comes first: she needs about this far to cross the road.
    static constexpr float kCoinYield = 7;
    static constexpr float kClearance = 0.95f;  // a gate's half-width (0.575) and her body's
    // Her body's radius (0.28), a gate's half-depth (0.15), and a margin.
    static constexpr float kClearedBehind = 0.6f;

    Random& rng_;
    double missChance_;
    double hazardMissChance_;
    float last_ = 0;
    bool metBomb_ = false;
    static inline int bombLevelsMet_ = 0;  // over the whole autoplay session
    size_t first_ = 0;                     // elements before this one are behind her
    std::map<const ChoiceMetaDataWidget*, bool> misses_;
    std::map<const ChoiceMetaDataWidget*, Offer> offers_;
};

float Percentage(CharacterStructureWidget* character) {
    const auto* target = TrackLevel::TargetBuild();
    auto build = character_bridge::WorkingBuild(character);
    if (!target || !build) return 0;
    return target->PercentageMatch(*build).GetPercentage() * 100.f;
}

double Round1(double v) {
    return std::round(v * 10) / 10;
}

struct RunResult {
    enum class End { finished, restarted, stuck };
    End end = End::stuck;
    double seconds = 0;
};

// The start screen's helper offer, when it is up and its video can be had: she taps its button, watches
// the video and waits for the dragon to come.
void TakeHelperOffer(World& world, UIEventSystem& ui, std::FILE* err) {
    auto* hub = AssetsManager::MyAssets.get();
    GameObject* offer = hub ? hub->start_screen_main_RV_offer.get() : nullptr;
    auto* panel = offer && offer->activeInHierarchy() ? offer->GetComponent<RVOfferWidget>() : nullptr;
    if (!panel || !panel->countDownStarted() || panel->countDownCompleted()) return;
    Button* watch = FindButtonCalling(offer, "RVOfferWidget.RVButtonClicked");
    auto* rect = watch ? watch->GetComponent<RectTransform>() : nullptr;
    if (!rect) return;
    Vec2 at = rect->ScreenRect().center();
    StepUntil(world, 3, [&] { return ui.Raycast(at).button == watch; });
    if (!watch->IsInteractable()) return;  // no video after all: the offer is dimmed
    if (Button* hit = ui.Raycast(at).button; hit != watch || !ui.Tap(at)) {
        std::fprintf(err, "autoplay: the helper offer took no tap (%s is over it)\n",
                     hit ? hit->gameObject()->name.c_str() : "nothing");
        return;
    }
    StepUntil(world, 30, [] { return DragonHelperWidget::ACTIVE_INSTANCE != nullptr; });
}

// Runs the level from its start screen to the finish trigger, holding a finger down and steering.
RunResult RunLevel(World& world, double missChance, float timeout, Random& rng, ScreenPlayer& screens,
                   FinishReport& deaths, bool takeHelper, std::FILE* err) {
    RunResult result;
    auto* level = LevelInstanceManager::instance.get();
    Ref<LevelInstanceManager> played(level);
    // The start screen takes a tap anywhere, once the curtain has slid out of the way.
    InputSystem& input = world.System<InputSystem>();
    Vec2 centre(input.screenWidth() / 2.f, input.screenHeight() / 2.f);
    UIEventSystem& ui = UIEventSystem::Of(world);
    StepUntil(world, 5, [&] { return ui.Raycast(centre).button != nullptr; });
    if (takeHelper) TakeHelperOffer(world, ui, err);
    if (!ui.Tap(centre)) std::fprintf(err, "autoplay: the start screen took no tap\n");
    Ref<GamePlayManager> gm(GamePlayManager::instance.get());
    // A fresh save shows the tutorial guide first; she reads it and closes it.
    Ref<TutorialGuideWidget> guide(level->tutorialGuideWidget.get());
    StepUntil(world, 2, [&] { return (gm && gm->run_started()) || (guide && guide->isActiveAndEnabled()); });
    if (guide && guide->isActiveAndEnabled()) {
        StepUntil(world, 1.5f, [] { return false; });
        // Through the screen, as a finger would: a guide that is not drawn cannot be closed.
        Button* close = FindButtonCalling(guide->gameObject(), "TutorialGuideWidget.CloseSystem");
        auto* rect = close ? close->GetComponent<RectTransform>() : nullptr;
        Vec2 at = rect ? rect->ScreenRect().center() : centre;
        if (!rect || ui.Raycast(at).button != close || !ui.Tap(at))
            std::fprintf(err, "autoplay: the tutorial guide could not be closed\n");
    }
    if (!StepUntil(world, 10, [&] { return gm && gm->run_started(); })) {
        std::fprintf(err, "autoplay: %s did not start\n", level->name().c_str());
        return result;
    }

    Steerer steer(rng, missChance, missChance > 0 ? kHazardMissChance : 0);
    Vec2 finger(centre.x, kFingerY);
    input.BeginTouch(kFinger, finger);
    bool down = true;
    bool regrip = false;  // lifted at the screen's edge, to press again next frame
    double fireAt = -1;   // when she taps a station's button
    MakeUpPlayer makeUp;
    CannonAimPlayer aim;
    int framesUnheard = 0;
    double started = world.time().time;
    double realStart = world.time().unscaledTime;
    bool done = false;
    while (!done) {
        if (!played) {  // gave up on the continue screen: the level starts over
            result.end = RunResult::End::restarted;
            return result;
        }
        if (world.time().unscaledTime - realStart > timeout) break;
        auto* trigger = LevelCompleteTrigger::instance.get();
        auto* contest = LevelCompleteScenario::instance.get();
        auto* judged = dynamic_cast<JudgePodiumLevelCompleteScenario*>(contest);
        if ((trigger && trigger->triggered) || (judged && judged->triggered())) {
            done = true;
            break;
        }
        if (auto* cont = LevelContinueWidget::instance.get(); cont && cont->isOpen()) {
            if (down) input.EndTouch(kFinger, finger);
            down = false;
            screens.Continue(deaths);
            world.StepFrames(1);
            continue;
        }
        // A station waits for its button (the cannon's "Fire!"): she lifts her finger, looks a moment
        // (seeded), taps it, and runs on when she lands.
        if (auto* fire = FireUIWidget::instance.get(); fire && fire->waiting()) {
            if (down) input.EndTouch(kFinger, finger);
            down = false;
            if (aim.Step(world)) {  // an aimed cannon: the sight first
                world.StepFrames(1);
                continue;
            }
            if (fireAt < 0) fireAt = world.time().time + 0.4 + rng.Value() * 0.8;
            Button* button = FindButtonCalling(fire->gameObject(), "FireUIWidget.FireClicked");
            auto* rect = button ? button->gameObject()->GetComponent<RectTransform>() : nullptr;
            if (rect && world.time().time >= fireAt && ui.Tap(rect->ScreenRect().center())) fireAt = -1;
            world.StepFrames(1);
            continue;
        }
        // A make-up station holds the run until her lips are painted: the steering finger comes up.
        if (auto* station = MakeUpWidget::active_station.get()) {
            if (down) input.EndTouch(kFinger, finger);
            down = false;
            makeUp.Step(world, *station, rng);
            world.StepFrames(1);
            continue;
        }
        makeUp.Leave(world);
        // The little girl's beat holds the run for her thanks: the steering finger comes up to answer.
        if (HelpLittleGirlWidget::active_station) {
            if (down) input.EndTouch(kFinger, finger);
            down = false;
            screens.Conversation(deaths);
            world.StepFrames(1);
            continue;
        }
        // Controls handed back after a pause (a rewarded video, a revive) forget the finger: lift it and
        // press again, as a player would.
        auto* router = TouchInteractionWidget::instance.get();
        bool listening = router && router->process_interaction && router->enabled();
        framesUnheard = listening && router->my_touch_id == -1 ? framesUnheard + 1 : 0;
        if (framesUnheard == 2 && down) {
            input.EndTouch(kFinger, finger);
            down = false;
        }
        if (framesUnheard >= 3) {
            input.BeginTouch(kFinger, finger);
            down = true;
            framesUnheard = 0;
        }
        auto* runner = LumetteCharacterControllerWidget::instance.get();
        auto* layout = LevelInstanceManager::instance
                           ? LevelInstanceManager::instance->main_layout_widget.get()
                           : nullptr;
        // While a jump or a station moves her there is nothing to steer.
        if (runner && layout && down && !runner->movementTakenOver()) {
            float target = steer.Target(*layout, *runner);
            float dx = DragToward(runner->calc_local_x, target, runner->Steering(), kMaxDragPerFrame);
            float edge = static_cast<float>(input.screenWidth() - 1);
            if (finger.x + dx < 1 || finger.x + dx > edge) {
                // Her finger is at the screen's edge: she lifts it and takes hold again in the middle.
                input.EndTouch(kFinger, finger);
                finger.x = centre.x;
                down = false;
                regrip = true;
            } else if (dx != 0) {
                finger.x += dx;
                input.MoveTouch(kFinger, finger);
            }
        } else if (regrip && !down) {
            input.BeginTouch(kFinger, finger);
            down = true;
            regrip = false;
        }
        world.StepFrames(1);
    }
    if (down) input.EndTouch(kFinger, finger);
    world.StepFrames(1);
    result.seconds = world.time().time - started;
    if (!done) {
        std::fprintf(err, "autoplay: %s did not reach its finish within %.0f s\n", level->name().c_str(),
                     timeout);
        return result;
    }
    result.end = RunResult::End::finished;
    return result;
}

Json LostAttempt(const FinishReport& r, const char* via) {
    Json j;
    j["via"] = via;
    if (r.contestSeen) {
        j["heroine"] = Round1(r.contestHeroine);
        j["bot"] = Round1(r.contestBot);
    }
    j["screens"] = r.screens;
    return j;
}

struct Totals {
    int runCoins = 0, coinsPaid = 0, chestCoins = 0, losses = 0, retries = 0;
    double heroine = 0;
};

// One level, replayed after each loss until it is won; its line goes to out. False when the run is stuck.
bool PlayLevel(World& world, const AutoplayOptions& options, Random& rng, Random& helperRng, Totals& totals,
               std::FILE* out, std::FILE* err) {
    // The level's objects go with each retry and with the next level: keep what the line needs.
    auto* level = LevelInstanceManager::instance.get();
    const std::string name = level->name();
    const bool multiplayer = level->multiplayer;
    Json line;
    line["level"] = LevelInstanceManager::GetLevelNumber();
    line["level_name"] = name;
    line["game_mode"] = EnumName(level->gameMode);
    line["dress_up_mode"] = EnumName(level->dress_up_mode);
    line["multiplayer"] = level->multiplayer;

    LocalPublisher* publisher = world.services().localPublisher();
    bool videos = rng.Value() < options.videos.availableChance;
    if (publisher) {
        publisher->script.videoAvailable = videos;
        publisher->script.videoOutcome = VideoOutcome::RewardedThenClosed;
        publisher->script.videoSeconds = options.videos.videoSeconds;
    }
    line["videos_available"] = videos;
    // Now and then a careless run, so that contests are lost too; after two losses she takes care.
    bool careless = rng.Value() < options.carelessChance;
    // The helper dragon now and then (its own stream, so the runs' other choices stay as they were); not
    // on the careless first run, which is meant to lose, nor where a bomb waits that the run is meant to
    // meet.
    bool bombs = false;
    if (auto* levels = LevelManager::instance.get())
        if (const LevelIndexData* entry = levels->GetLevelIndexData(levels->MY_FAKE_LEVEL_INDEX))
            bombs = entry->IsNoted(NotedWidget::bomb);
    const bool wantsHelper = helperRng.Value() < kHelperChance && !bombs;
    line["helper_taken"] = false;
    Json lost = Json::array();
    Json videoAnswers = Json::array();
    int runCoins = 0;
    std::string problem;
    bool ok = false;
    FinishReport last;
    RunResult run;
    for (int attempt = 1; attempt <= options.maxAttempts; ++attempt) {
        if (attempt > 1 && !StepUntil(world, options.startUpTimeout, LevelOnScreen)) {
            problem = "the level did not come back after a retry";
            break;
        }
        double miss = attempt >= 3               ? 0.0
                      : careless && attempt == 1 ? options.carelessMissChance
                                                 : options.missChance;
        ScreenPlayer screens(world, rng, options.videos);
        FinishReport deaths;
        int coinsAtStart = SavedCoins();
        bool takeHelper = wantsHelper && !(careless && attempt == 1);
        run = RunLevel(world, miss, options.levelTimeout, rng, screens, deaths, takeHelper, err);
        if (DragonHelperWidget::ACTIVE_INSTANCE) line["helper_taken"] = true;
        runCoins += SavedCoins() - coinsAtStart;
        for (auto& v : deaths.videos) videoAnswers.push_back(v);
        if (run.end == RunResult::End::restarted) {
            lost.push_back(LostAttempt(deaths, "continue"));
            continue;
        }
        if (run.end != RunResult::End::finished) {
            problem = "the run did not reach its finish";
            break;
        }
        auto* runner = LumetteCharacterControllerWidget::instance.get();
        auto* bot = BotControllerWidget::instance.get();
        bool rival = multiplayer && bot;
        line["heroine_percentage"] =
            std::round(Percentage(runner ? runner->characterStructureWidget.get() : nullptr));
        line["bot_percentage"] = rival ? std::round(Percentage(bot->characterStructureWidget.get())) : 0.0;
        line["seconds"] = Round1(run.seconds);

        int coinsAtFinish = SavedCoins();
        double flowStart = world.time().time;
        FinishReport r = ScreenPlayer(world, rng, options.videos).Play(attempt, options.flowTimeout);
        line["flow_seconds"] = Round1(world.time().time - flowStart);
        last = r;
        for (auto& v : r.videos) videoAnswers.push_back(v);
        if (!r.problem.empty()) problem = r.problem;
        if (r.end == FinishReport::End::retry) {
            // A lost contest pays nothing; anything credited on the way counts against the flow.
            runCoins += SavedCoins() - coinsAtFinish;
            lost.push_back(LostAttempt(r, "retry"));
            if (!r.problem.empty()) break;
            continue;
        }
        if (r.end != FinishReport::End::next_level) break;
        int afterFlow = SavedCoins() - coinsAtFinish;
        if (afterFlow != r.coinsPaid + r.chestCoins)
            problem = fmt("the flow added {0} coins to the save, but paid {1} and chest prizes of {2}",
                          afterFlow, r.coinsPaid, r.chestCoins);
        if (r.coinsShown >= 0 && r.coinsShown != r.coinsPaid)
            problem = fmt("the collect label showed {0} coins, the flow paid {1}", r.coinsShown, r.coinsPaid);
        ok = problem.empty();
        break;
    }

    line["contest"] = last.contestSeen ? last.outcome : "none";
    line["contest_heroine_percentage"] = Round1(last.contestHeroine);
    line["contest_bot_percentage"] = Round1(last.contestBot);
    line["winner"] = last.outcome == "won" ? "heroine" : "bot";
    line["ruined_rival_outfit"] = last.ruined;
    if (!last.verdict.empty()) line["performance_message"] = last.verdict;
    line["stars"] = last.stars;
    line["run_coins"] = runCoins;
    line["coins_paid"] = last.coinsPaid;
    line["coins_shown"] = last.coinsShown;
    line["chest_coins"] = last.chestCoins;
    line["chests_opened"] = last.chestsOpened;
    line["videos"] = videoAnswers;
    line["screens"] = last.screens;
    line["retried"] = !lost.empty();
    line["lost_attempts"] = lost;
    line["coins"] = SavedCoins();
    line["failed_saves"] = FailedSaves();
    line["heap_bytes"] = HeapBytes();
    if (!problem.empty()) line["problem"] = problem;
    std::fprintf(out, "%s\n", line.dump().c_str());
    std::fflush(out);
    if (!problem.empty()) std::fprintf(err, "autoplay: %s: %s\n", name.c_str(), problem.c_str());

    totals.runCoins += runCoins;
    totals.coinsPaid += last.coinsPaid;
    totals.chestCoins += last.chestCoins;
    totals.losses += static_cast<int>(lost.size());
    totals.retries += lost.empty() ? 0 : 1;
    totals.heroine += line.value("heroine_percentage", 0.0);
    return ok;
}

}  // namespace

int RunAutoplay(World& world, const AutoplayOptions& options, std::FILE* out, std::FILE* err) {
    Random rng(options.seed);
    // The home's choices draw from their own stream, so the runs' choices stay as they were.
    Random homeRng(options.seed + 0x9e3779b9ull);
    Random helperRng(options.seed + 0x5bd1e995ull);
    int finished = 0;
    Totals totals;
    int startCoins = -1;
    int storeSpent = 0, storeVisits = 0;
    int storeBought = 0;
    int homeSpent = 0, homeVisits = 0, homeUnlocked = 0, homeGranted = 0;
    for (int i = 0; i < options.levels; ++i) {
        if (!StepUntil(world, options.startUpTimeout, LevelOnScreen)) {
            std::fprintf(err, "autoplay: level %d did not come on screen\n", i + 1);
            break;
        }
        if (startCoins < 0) startCoins = SavedCoins();
        // The home opens by itself when the last level asked for it; else she looks in every few levels.
        StepUntil(world, 5, HomeEntranceSettled);
        if (HomeIsOpen() || i % kHomeEvery == 1) {
            HomeVisit visit = VisitHome(world, homeRng, err);
            homeSpent += visit.spent;
            homeVisits += visit.visited;
            homeUnlocked += visit.unlocked;
            homeGranted += visit.granted;
            if (!visit.problem.empty()) {
                std::fprintf(err, "autoplay: home: %s\n", visit.problem.c_str());
                break;
            }
        }
        // Every few levels she looks in at the store before the run and spends what she can.
        if (i % kStoreEvery == kStoreEvery - 1) {
            StoreVisit visit = VisitStore(world, rng, err);
            storeSpent += visit.spent;
            storeVisits += visit.visited;
            storeBought += visit.bought;
            if (!visit.problem.empty()) {
                std::fprintf(err, "autoplay: store: %s\n", visit.problem.c_str());
                break;
            }
        }
        Ref<LevelInstanceManager> played(LevelInstanceManager::instance.get());
        if (!PlayLevel(world, options, rng, helperRng, totals, out, err)) break;
        ++finished;
        // The next level's scene is on its way in; the last one too, so the record is as a player leaves it.
        if (!StepUntil(world, options.startUpTimeout, [&] { return !played; })) {
            std::fprintf(err, "autoplay: level %d was not left\n", i + 1);
            break;
        }
    }
    Json summary;
    summary["summary"] = true;
    summary["levels_played"] = finished;
    summary["levels_asked"] = options.levels;
    summary["coins"] = SavedCoins();
    summary["start_coins"] = std::max(startCoins, 0);
    summary["run_coins"] = totals.runCoins;
    summary["coins_paid"] = totals.coinsPaid;
    summary["chest_coins"] = totals.chestCoins;
    summary["store_visits"] = storeVisits;
    summary["store_spent"] = storeSpent;
    summary["store_bought"] = storeBought;
    summary["home_visits"] = homeVisits;
    summary["home_spent"] = homeSpent;
    summary["home_unlocked"] = homeUnlocked;
    summary["home_granted"] = homeGranted;
    summary["accounting"] =
        "coins = start_coins + run_coins + coins_paid + chest_coins + home_granted - store_spent - "
        "home_spent";
    summary["losses"] = totals.losses;
    summary["levels_retried"] = totals.retries;
    summary["average_heroine_percentage"] = finished ? std::round(totals.heroine / finished) : 0.0;
    // What the player met on the way, counted by the game itself since the process began.
    Json reached = Json::object();
    for (const auto& [key, count] : ReachedLedger::Counts()) reached[key] = count;
    summary["reached"] = reached;
    // A save that could not be written is no failure of play, but progress a player would lose.
    SaveDataManager* saves = SaveDataManager::saveDataManager;
    bool unsaved = !saves || !saves->keepBeforeExit();
    summary["failed_saves"] = FailedSaves();
    summary["progress_kept"] = !unsaved;
    std::fprintf(out, "%s\n", summary.dump().c_str());
    if (unsaved) std::fprintf(err, "autoplay: the latest progress could not be saved\n");
    return finished == options.levels && !unsaved ? 0 : 1;
}

}  // namespace lumette
