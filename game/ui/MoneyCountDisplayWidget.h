#pragma once
// A coin counter. The main one publishes itself; others (the chest room's) stay private.
#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"

namespace lumette {

class MoneyCountDisplayWidget : public Component {
    LUMETTE_COMPONENT(MoneyCountDisplayWidget)
public:
    static Ref<MoneyCountDisplayWidget> instance;

    Ref<TextLabel> money_text_display;
    Ref<Animation> money_text_display_animator;
    Ref<CanvasGroup> canvasGroup;
    bool set_as_global_static = true;

    template <class V>
    void Fields(V& v) {
        v("money_text_display", money_text_display);
        v("money_text_display_animator", money_text_display_animator);
        v("canvasGroup", canvasGroup);
        v("set_as_global_static", set_as_global_static);
    }

    void Awake() override;
    void UpdateMoneyCount(int money_count);
    void IndicateMoneyAdded();
    void IndicateNotEnoughMoney();
    void Hide(bool hide);
};

// "<sprite=0>N": the coin icon and the count.
std::string MoneyCountLabel(int money_count);

}  // namespace lumette
