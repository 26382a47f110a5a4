#pragma once
// A trigger zone in the bot's lane where the bot takes one of the zone's pick-ups by its bad-pick budget.
#include <vector>

#include "engine/core/Component.h"
#include "game/track/PartsItemWidget.h"

namespace lumette {

class PartsItemWidget;

class BotChoiceWidget : public Component {
    LUMETTE_COMPONENT(BotChoiceWidget)
public:
    std::vector<Ref<PartsItemWidget>> partsItemWidgets;
    template <class V>
    void Fields(V& v) {
        v("partsItemWidgets", partsItemWidgets);
    }

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void RunnerEntered(const std::string& tag);
    // The bot takes the first pick-up whose goodness is as asked; false when there is none.
    bool ApplyRandomChoice(bool good_choice);
};

}  // namespace lumette
