/*
 * Reads the coin count each frame and rewrites the label only when it differs from the number last
 * shown.
 */
#include "game/runners/CoinCounterLabel.h"

#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "game/runners/RunCoins.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(CoinCounterLabel);

void CoinCounterLabel::Update() {
    int coins = RunCoins::Count();
    if (coins == shown_ || !label) return;
    shown_ = coins;
    label->text = fmt("{0}", coins);
}

}  // namespace lumette
