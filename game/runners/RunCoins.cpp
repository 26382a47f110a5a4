#include "game/runners/RunCoins.h"

#include "game/track/GateRules.h"

namespace lumette {

namespace {
struct Store {
    std::function<int()> read;
    std::function<void(int)> increment;
    int local = 0;
};
Store& TheStore() {
    static Store s;
    return s;
}
}  // namespace

int RunCoins::Count() {
    auto& s = TheStore();
    return s.read ? s.read() : s.local;
}

int RunCoins::Add(int amount) {
    auto& s = TheStore();
    int delta = SafeCoinDelta(Count(), amount);
    if (delta == 0) return 0;
    if (s.increment)
        s.increment(delta);
    else
        s.local += delta;
    return delta;
}

void RunCoins::SetStore(std::function<int()> read, std::function<void(int)> incrementAndSave) {
    TheStore().read = std::move(read);
    TheStore().increment = std::move(incrementAndSave);
}

void RunCoins::ResetLocal(int count) {
    TheStore().local = count;
}

}  // namespace lumette
