/*
 * Keeps the coin count in one function-local static record and decides on each call where it
 * lives: an installed store, else the save record, else a local number. Add measures the change
 * against Count, writes it to that place and adds it to the run's net tally, which BeginRun
 * zeroes.
 */
#include "game/runners/RunCoins.h"

#include "game/persistence/SaveDataManager.h"
#include "game/track/GateRules.h"

namespace lumette {

namespace {
struct Store {
    std::function<int()> read;
    std::function<void(int)> increment;
    int local = 0;
    int run = 0;
};
Store& TheStore() {
    static Store s;
    return s;
}
}  // namespace

int RunCoins::Count() {
    auto& s = TheStore();
    if (s.read) return s.read();
    if (auto* saves = SaveDataManager::saveDataManager) return saves->save_data.GetCoinCount();
    return s.local;
}

int RunCoins::Add(int amount) {
    auto& s = TheStore();
    // The delta, not the requested amount, is what gets stored, tallied and returned.
    int delta = SafeCoinDelta(Count(), amount);
    if (delta == 0) return 0;
    if (s.increment) {
        s.increment(delta);
    } else if (auto* saves = SaveDataManager::saveDataManager) {
        saves->save_data.IncrementCoinCount(delta);
        saves->saveGame();
    } else {
        s.local += delta;
    }
    s.run += delta;
    return delta;
}

// Pass both functions or neither: Count tests read and Add tests increment separately.
void RunCoins::SetStore(std::function<int()> read, std::function<void(int)> incrementAndSave) {
    TheStore().read = std::move(read);
    TheStore().increment = std::move(incrementAndSave);
}

void RunCoins::BeginRun() {
    TheStore().run = 0;
}

int RunCoins::GatheredThisRun() {
    return TheStore().run;
}

void RunCoins::ResetLocal(int count) {
    TheStore().local = count;
}

}  // namespace lumette
