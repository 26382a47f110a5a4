#include "apps/lumette-web/StateQuery.h"

#include <nlohmann/json.hpp>

#include "engine/content/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/TextLabel.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/runners/RunCoins.h"
#include "game/ui/MoneyCountDisplayWidget.h"
// The coin counter on screen: the shared money display where the scene has one, else the run screen's own
// (where that is built).
#if __has_include("game/runners/CoinCounterLabel.h")
#include "game/runners/CoinCounterLabel.h"
#define LUMETTE_HAS_RUN_COIN_LABEL 1
#endif

namespace lumette {

namespace {
nlohmann::json CoinLabel([[maybe_unused]] World& world) {
    if (auto* display = MoneyCountDisplayWidget::instance.get())
        if (auto* label = display->money_text_display.get()) return label->text;
#ifdef LUMETTE_HAS_RUN_COIN_LABEL
    if (auto* counter = world.FindObjectOfType<CoinCounterLabel>())
        if (auto* label = counter->label.get()) return label->text;
#endif
    return nullptr;
}
}  // namespace

std::string StateJson(World& world, int frame) {
    nlohmann::json state;
    state["frame"] = frame;
    state["scene"] = world.scenes().ActiveSceneName();
    if (auto* heroine = LumetteCharacterControllerWidget::instance.get()) {
        state["heroine"] = {{"percent", heroine->pos_percentage},
                            {"lateral", heroine->calc_local_x},
                            {"moving", heroine->CanIMove()}};
    } else {
        state["heroine"] = nullptr;
    }
    const auto& input = world.System<InputSystem>();
    Vec2 at = input.mousePosition();
    state["input"] = {{"screen", {input.screenWidth(), input.screenHeight()}},
                      {"touches", input.touchCount()},
                      {"held", input.mouseHeld()},
                      {"position", {at.x, at.y}}};
    state["coins"] = RunCoins::Count();
    state["coinLabel"] = CoinLabel(world);
    return state.dump();
}

}  // namespace lumette
