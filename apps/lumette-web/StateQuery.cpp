#include "apps/lumette-web/StateQuery.h"

#include <nlohmann/json.hpp>

#include "engine/content/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/TextLabel.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/runners/RunCoins.h"
#if __has_include("game/ui/MoneyCountDisplayWidget.h")
#include "game/ui/MoneyCountDisplayWidget.h"
#define LUMETTE_HAS_MONEY_DISPLAY 1
#endif

namespace lumette {

namespace {
nlohmann::json CoinLabel() {
#ifdef LUMETTE_HAS_MONEY_DISPLAY
    if (auto* display = MoneyCountDisplayWidget::instance.get())
        if (auto* label = display->money_text_display.get()) return label->text;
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
    state["coinLabel"] = CoinLabel();
    return state.dump();
}

}  // namespace lumette
