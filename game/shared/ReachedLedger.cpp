/*
 * Keeps one process-wide map from key to count, reached through Ledger(). Note adds to it, Count
 * and Counts read it and Reset empties it, while Key only builds text. No lock guards the map, so
 * calls have to come from one thread.
 */
#include "game/shared/ReachedLedger.h"

#include <functional>
#include <initializer_list>

namespace lumette {

namespace {

// One game loop runs on one thread; the ledger is a plain map kept for the life of the process.
std::map<std::string, int, std::less<>>& Ledger() {
    // The transparent less<> lets find take a string_view directly, so a std::string is built only
    // when a key is first stored.
    static std::map<std::string, int, std::less<>> counts;
    return counts;
}

}  // namespace

void ReachedLedger::Note(std::string_view key) {
    if (key.empty()) return;
    auto& counts = Ledger();
    auto it = counts.find(key);
    if (it == counts.end()) {
        counts.emplace(std::string(key), 1);
    } else {
        ++it->second;
    }
}

std::map<std::string, int> ReachedLedger::Counts() {
    const auto& counts = Ledger();
    // The result is a copy with another comparator type; later notes do not change it.
    return {counts.begin(), counts.end()};
}

int ReachedLedger::Count(std::string_view key) {
    const auto& counts = Ledger();
    auto it = counts.find(key);
    return it == counts.end() ? 0 : it->second;
}

std::string ReachedLedger::Key(std::string_view first, std::string_view second, std::string_view third) {
    std::string key;
    for (std::string_view part : {first, second, third}) {
        if (part.empty()) continue;
        // Testing key rather than the part's position avoids a stray underscore when a part is
        // empty: "", "Jump" and "Big Spiral" give "jump_big_spiral".
        if (!key.empty()) key += '_';
        for (char c : part) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            key += (c == ' ' || c == '-') ? '_' : c;
        }
    }
    return key;
}

void ReachedLedger::Reset() {
    Ledger().clear();
}

}  // namespace lumette
