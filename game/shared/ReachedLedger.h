#pragma once
// Counts of the features a player met in play: a conversation opened, an offer shown, a jump taken, a
// death. The game notes each one where it really happens; the automatic player prints the counts after a
// run, and a check compares them with what the content holds, so a feature that is built but never
// reached shows up as a zero rather than as a surprise.
#include <map>
#include <string>
#include <string_view>

namespace lumette {

class ReachedLedger {
public:
    // Counts one occurrence of the feature named by key (lower_snake_case, e.g. "jump_spiral").
    static void Note(std::string_view key);

    // Every key noted since the start (or the last Reset), with its count, in key order.
    static std::map<std::string, int> Counts();

    // How often one key was noted; 0 for a key never met.
    static int Count(std::string_view key);

    // A key made of words in any case ("offer", "End_Level_Winning", "shown" gives
    // "offer_end_level_winning_shown"); empty parts are left out.
    static std::string Key(std::string_view first, std::string_view second, std::string_view third = {});

    // Forgets every count (tests and the automatic player start from zero).
    static void Reset();
};

}  // namespace lumette
