#pragma once
// Coins the run pays or takes, into the save record. The count never goes below zero.
#include <functional>

namespace lumette {

class RunCoins {
public:
    // Adds (or takes) coins and saves; returns the change actually made.
    static int Add(int amount);
    static int Count();
    // The coins gathered (net) since the run began: what a coin gate's multiply or divide scales.
    static void BeginRun();
    static int GatheredThisRun();
    // A coin store of its own (read, and increment-and-save) in place of the save record. With neither
    // a store nor a save record the run keeps its own count (a test, a tool).
    static void SetStore(std::function<int()> read, std::function<void(int)> incrementAndSave);
    static void ResetLocal(int count = 0);
};

}  // namespace lumette
