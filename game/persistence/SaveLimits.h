#pragma once
// What a save file may hold once loaded. A file comes from outside the game (a phone backup, an edited
// copy, a runaway earlier version): every counter is held to the range play can reach, and lists, texts
// and nesting are cut far above anything real play writes, so a hostile file loads fast and stays small.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldVisitors.h"

namespace lumette {

class SaveData;

namespace save_limits {

// Counters (levels won, stars, coins, keys, relationship level) stay within [0, kCounterMax]: far more
// than a lifetime of play, and far enough below the int limit that the additions of play cannot reach it.
constexpr int kCounterMax = 1'000'000'000;
// Far above real play: a save of many years holds a few hundred list entries and texts of a few dozen
// characters.
constexpr size_t kListMax = 10'000;
constexpr size_t kTextMax = 4'096;
constexpr int kDepthMax = 32;
// A file larger than this is not read at all (a real save is a few tens of kilobytes).
constexpr size_t kFileMax = 32u << 20;

// Parses a save's JSON text, dropping list entries past kListMax, cutting texts past kTextMax (on a
// character boundary) and dropping values nested deeper than kDepthMax. Each cut is described in cuts.
// The result is discarded (is_discarded) when the text is not JSON.
Json ParseBounded(std::string_view text, std::vector<std::string>* cuts);

// Holds every counter and progress value of a loaded record to the range the game can use. Returns a
// description of each value that had to change, naming its field.
std::vector<std::string> BoundRecord(SaveData& record);

// The longest prefix of text no longer than max_bytes that does not end inside a UTF-8 character.
std::string_view CutText(std::string_view text, size_t max_bytes);

}  // namespace save_limits

}  // namespace lumette
