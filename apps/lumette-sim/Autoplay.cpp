#include "apps/lumette-sim/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UIEventSystem.h"
#include "game/core/GameManager.h"
#include "game/core/GlobalSystemsManager.h"
#include "game/core/LoadingScreenManager.h"
#include "game/levels/LevelInstanceManager.h"
#include "game/outcome/LevelCompleteTrigger.h"
#include "game/persistence/SaveDataManager.h"
#include "game/runners/BotControllerWidget.h"
#include "game/runners/CharacterBridge.h"
#include "game/runners/GamePlayManager.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/runners/RunCoins.h"
#include "game/runners/TouchInteractionWidget.h"
#include "game/track/ChoiceMetaDataWidget.h"
#include "game/track/GateWidget.h"
#include "game/track/LayoutWidget.h"
#include "game/track/MoneyItemWidget.h"
#include "game/track/PartsItemWidget.h"
#include "game/track/TrackLevel.h"

namespace lumette {

namespace {

constexpr int kFinger = 0;
constexpr float kFingerY = 600;
constexpr float kMaxDragPerFrame = 60;  // pixels: a quick but human swipe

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

int Coins() {
    auto* saves = SaveDataManager::saveDataManager;
    return saves ? saves->save_data.coin_count : RunCoins::Count();
}

// Sideways place of a point across the track at an element.
float Across(const Transform& element, const Vec3& point) {
    return glm::dot(point - element.position(), element.right());
}

// The heroine's choice of where to be sideways: the option she goes for at the next element ahead.
class Steerer {
public:
    Steerer(Random& rng, double missChance) : rng_(rng), missChance_(missChance) {}

    float Target(const LayoutWidget& layout, const LumetteCharacterControllerWidget& runner) {
        float length = std::max(layout.TrackLength(), 0.001f);
        float here = runner.distanceTravelled();
        for (const auto& ref : layout.RAW_choiceMetaDataWidgets) {
            ChoiceMetaDataWidget* rec = ref.get();
            if (!rec || !rec->gameObject()->activeInHierarchy()) continue;
            float at = static_cast<float>(rec->percentage_pos) * length;
            if (at < here - 0.2f) continue;
            if (auto x = OptionAt(*rec)) {
                last_ = *x;
                return last_;
            }
            if (at > here + 12) break;  // nothing to go for nearby: keep the line
        }
        return last_;
    }

private:
    std::optional<float> OptionAt(ChoiceMetaDataWidget& rec) {
        GameObject* element = rec.gameObject();
        const Transform& t = element->transform();
        std::vector<std::pair<float, bool>> options;  // sideways place, good
        for (auto* g : element->GetComponentsInChildren<GateWidget>())
            options.push_back({Across(t, g->transform().position()), g->IsGoodGate()});
        for (auto* item : element->GetComponentsInChildren<PartsItemWidget>())
            if (!item->taken()) options.push_back({Across(t, item->transform().position()), item->IS_GOOD});
        if (options.empty()) {
            for (auto* coin : element->GetComponentsInChildren<MoneyItemWidget>())
                if (!coin->taken()) return Across(t, coin->transform().position());
            return std::nullopt;
        }
        auto decided = misses_.find(&rec);
        if (decided == misses_.end()) decided = misses_.emplace(&rec, rng_.Value() < missChance_).first;
        bool wantGood = !decided->second;
        for (auto& [x, good] : options)
            if (good == wantGood) return x;
        return options.front().first;
    }

    Random& rng_;
    double missChance_;
    float last_ = 0;
    std::map<const ChoiceMetaDataWidget*, bool> misses_;
};

float Percentage(CharacterStructureWidget* character) {
    const auto* target = TrackLevel::TargetBuild();
    auto build = character_bridge::WorkingBuild(character);
    if (!target || !build) return 0;
    return target->PercentageMatch(*build).GetPercentage() * 100.f;
}

// Leaves a won level the way the level-complete screen's "next level" does: the save record moves on
// and the next level scene opens through the curtain. The level-complete flow replaces this step.
void AdvanceToNextLevel(World& world) {
    if (auto* saves = SaveDataManager::saveDataManager) {
        SaveData& save = saves->save_data;
        int id = LevelInstanceManager::instance ? LevelInstanceManager::instance->level_ID : 0;
        save.current_level_index = id + 1 < GlobalSystemsManager::max_level_index ? id + 1 : 0;
        save.fake_current_level_index += 1;
        saves->saveGame();
    }
    if (auto* game = world.FindObjectOfType<GameManager>())
        game->NextLevel();
    else
        world.scenes().LoadScene("_index");
}

struct LevelResult {
    bool finished = false;
    Json line;
};

LevelResult PlayLevel(World& world, const AutoplayOptions& options, Random& rng, std::FILE* err) {
    LevelResult result;
    auto* level = LevelInstanceManager::instance.get();
    auto* manager = GamePlayManager::instance.get();
    result.line["level"] = LevelInstanceManager::GetLevelNumber();
    result.line["level_name"] = level->name();
    result.line["game_mode"] = EnumName(level->gameMode);
    result.line["dress_up_mode"] = EnumName(level->dress_up_mode);
    result.line["multiplayer"] = level->multiplayer;

    // The start screen takes a tap anywhere, once the curtain has slid out of the way.
    InputSystem& input = world.System<InputSystem>();
    Vec2 centre(input.screenWidth() / 2.f, input.screenHeight() / 2.f);
    UIEventSystem& ui = UIEventSystem::Of(world);
    StepUntil(world, 5, [&] { return ui.Raycast(centre).button != nullptr; });
    if (!ui.Tap(centre)) std::fprintf(err, "autoplay: the start screen took no tap\n");
    Ref<GamePlayManager> gm(manager);
    if (!StepUntil(world, 10, [&] { return gm && gm->run_started(); })) {
        std::fprintf(err, "autoplay: %s did not start\n", level->name().c_str());
        return result;
    }

    Steerer steer(rng, options.missChance);
    Vec2 finger(centre.x, kFingerY);
    input.BeginTouch(kFinger, finger);
    int framesUnheard = 0;
    double started = world.time().time;
    bool done = StepUntil(world, options.levelTimeout, [&] {
        auto* trigger = LevelCompleteTrigger::instance.get();
        if (trigger && trigger->triggered) return true;
        // Controls handed back after a pause (a rewarded video) forget the finger: lift it and press
        // again, as a player would.
        auto* router = TouchInteractionWidget::instance.get();
        bool listening = router && router->process_interaction && router->enabled();
        framesUnheard = listening && router->my_touch_id == -1 ? framesUnheard + 1 : 0;
        if (framesUnheard == 2) input.EndTouch(kFinger, finger);
        if (framesUnheard == 3) {
            input.BeginTouch(kFinger, finger);
            framesUnheard = 0;
        }
        auto* runner = LumetteCharacterControllerWidget::instance.get();
        auto* layout = LevelInstanceManager::instance
                           ? LevelInstanceManager::instance->main_layout_widget.get()
                           : nullptr;
        if (runner && layout) {
            float target = steer.Target(*layout, *runner);
            float dx = DragToward(runner->calc_local_x, target, runner->Steering(), kMaxDragPerFrame);
            float nextX = std::clamp(finger.x + dx, 1.f, static_cast<float>(input.screenWidth() - 1));
            if (nextX != finger.x) {
                finger.x = nextX;
                input.MoveTouch(kFinger, finger);
            }
        }
        return false;
    });
    input.EndTouch(kFinger, finger);
    world.StepFrames(2);
    if (!done) {
        std::fprintf(err, "autoplay: %s did not reach its finish within %.0f s\n", level->name().c_str(),
                     options.levelTimeout);
        return result;
    }
    auto* runner = LumetteCharacterControllerWidget::instance.get();
    auto* bot = BotControllerWidget::instance.get();
    bool rival = level->multiplayer && bot;
    result.line["heroine_percentage"] =
        std::round(Percentage(runner ? runner->characterStructureWidget.get() : nullptr));
    result.line["bot_percentage"] = rival ? std::round(Percentage(bot->characterStructureWidget.get())) : 0.0;
    result.line["seconds"] = std::round((world.time().time - started) * 10) / 10;
    result.line["coins"] = Coins();
    result.finished = true;
    return result;
}

}  // namespace

int RunAutoplay(World& world, const AutoplayOptions& options, std::FILE* out, std::FILE* err) {
    Random rng(options.seed);
    int finished = 0;
    double heroineTotal = 0;
    for (int i = 0; i < options.levels; ++i) {
        if (!StepUntil(world, options.startUpTimeout, LevelOnScreen)) {
            std::fprintf(err, "autoplay: level %d did not come on screen\n", i + 1);
            break;
        }
        Ref<LevelInstanceManager> played(LevelInstanceManager::instance.get());
        LevelResult r = PlayLevel(world, options, rng, err);
        if (!r.finished) break;
        ++finished;
        heroineTotal += r.line["heroine_percentage"].get<double>();
        std::fprintf(out, "%s\n", r.line.dump().c_str());
        std::fflush(out);
        if (i + 1 < options.levels) {
            AdvanceToNextLevel(world);
            if (!StepUntil(world, options.startUpTimeout, [&] { return !played; })) {
                std::fprintf(err, "autoplay: level %d was not left\n", i + 1);
                break;
            }
        }
    }
    Json summary;
    summary["summary"] = true;
    summary["levels_played"] = finished;
    summary["levels_asked"] = options.levels;
    summary["coins"] = Coins();
    summary["average_heroine_percentage"] = finished ? std::round(heroineTotal / finished) : 0.0;
    std::fprintf(out, "%s\n", summary.dump().c_str());
    return finished == options.levels ? 0 : 1;
}

}  // namespace lumette
