#pragma once
// What the reward screens play through the level scene's other screens.
#include <functional>
#include <string>

namespace lumette {

class GameObject;

// The coin flight and pop-ups the chest room plays through the scene's screens; with none installed the
// coins are paid at once and the pop-up is only logged.
struct RewardLinks {
    // Flies amount coins in the given number of coins, adding them to the save; per_coin for each one.
    std::function<void(int amount, int coins, std::function<void(int)> per_coin, std::function<void()> done)>
        coinFlight;
    std::function<void(const std::string& text, GameObject* at, float seconds)> popUp;

    static RewardLinks& Get();
    static void Reset();
    void CoinFlight(int amount, int coins, std::function<void(int)> per_coin,
                    std::function<void()> done) const;
    void PopUp(const std::string& text, GameObject* at, float seconds) const;
};

}  // namespace lumette
