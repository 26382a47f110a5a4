/*
 * Holds the single shared set of reward effects and supplies a plain fallback for each one that
 * has not been installed.
 */
#include "game/rewards/RewardLinks.h"

#include "engine/core/Log.h"
#include "game/persistence/SaveDataManager.h"

namespace lumette {

RewardLinks& RewardLinks::Get() {
    static RewardLinks links;
    return links;
}

void RewardLinks::Reset() {
    // Assigns into the same object, so references obtained from Get stay valid while the installed
    // functions are dropped.
    Get() = RewardLinks{};
}

void RewardLinks::CoinFlight(int amount, int coins, std::function<void(int)> per_coin,
                             std::function<void()> done) const {
    if (coinFlight) {
        coinFlight(amount, coins, std::move(per_coin), std::move(done));
        return;
    }
    // The save is raised before the callbacks run, so they can read the new total. per_coin then
    // gets the whole amount in one call, and done still follows it.
    if (auto* saves = SaveDataManager::saveDataManager) saves->save_data.IncrementCoinCount(amount);
    if (per_coin) per_coin(amount);
    if (done) done();
}

void RewardLinks::PopUp(const std::string& text, GameObject* at, float seconds) const {
    if (popUp)
        popUp(text, at, seconds);
    else
        Log::Info("Pop-up: " + text);
}

}  // namespace lumette
