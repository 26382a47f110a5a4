/*
 * Condenses a running game into values that a replay or a script can be compared with. A PlayFacts
 * object notes the reached counts when it is made and then collects the name of each scene loaded.
 * Digest hashes the live state into 32 bits for a cheap comparison, while Facts spells the state
 * out as JSON. FactsHold compares such JSON with the expected values and words each difference.
 */
#include "game/core/PlayFacts.h"

#include <cmath>
#include <cstdio>

#include "engine/content/Content.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Storage.h"
#include "engine/core/World.h"
#include "game/boyfriend/BoyfriendCharacterStructureWidget.h"
#include "game/boyfriend/BoyfriendVisualWidget.h"
#include "game/levels/LevelInstanceManager.h"
#include "game/persistence/SaveDataManager.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/runners/RunCoins.h"
#include "game/scenario/LevelCompleteScenario.h"
#include "game/shared/ReachedLedger.h"

namespace lumette {

namespace {

// Bounds the list in a long play: the first 256 loads are kept and later ones dropped.
constexpr size_t kMostLoadsKept = 256;

// 32-bit FNV-1a. The result depends on the order of the values, so adding, removing or moving an
// Add in Digest changes every digest and recorded ones stop matching.
struct Mixer {
    uint32_t h = 2166136261u;
    void Add(uint64_t v) {
        // Taking the bytes by shifts, lowest first, gives the same hash whatever the machine's
        // byte order.
        for (int i = 0; i < 8; ++i) {
            h ^= static_cast<uint8_t>(v >> (i * 8));
            h *= 16777619u;
        }
    }
    void Add(const std::string& s) {
        for (char c : s) {
            h ^= static_cast<uint8_t>(c);
            h *= 16777619u;
        }
        // The length closes the string, so characters cannot slide unnoticed from one string into
        // the next.
        Add(s.size());
    }
    // Rounded first, so that a replay on another compiler's last bit of a float still matches.
    void Add(double v, double unit) { Add(static_cast<uint64_t>(std::llround(v / unit))); }
};

}  // namespace

// The world is held by reference and must outlive this object. Scenes loaded before this point are
// not in the list.
PlayFacts::PlayFacts(World& world) : world_(world), reachedBefore_(ReachedLedger::Counts()) {
    watching_ = world.scenes().sceneLoaded.Add([this](const std::string& name) {
        if (loads_.size() < kMostLoadsKept) loads_.push_back(name);
    });
}

uint32_t PlayFacts::Digest() const {
    Mixer m;
    m.Add(world_.scenes().ActiveSceneName());
    // Without a save manager, and likewise without a heroine below, nothing is mixed in, not even
    // a zero.
    if (auto* saves = SaveDataManager::saveDataManager) {
        const SaveData& s = saves->save_data;
        m.Add(static_cast<uint64_t>(s.coin_count));
        m.Add(static_cast<uint64_t>(s.chest_keys_count));
        m.Add(static_cast<uint64_t>(s.current_level_index));
        m.Add(static_cast<uint64_t>(s.fake_current_level_index));
    }
    m.Add(static_cast<uint64_t>(RunCoins::Count()));
    if (auto* heroine = LumetteCharacterControllerWidget::instance.get()) {
        m.Add(heroine->pos_percentage, 1e-6);
        // Counted in steps of 0.0001: 1.23456 becomes 12346. A negative x wraps to a large
        // unsigned value, which is well defined, so the two sides of the track stay distinct.
        m.Add(static_cast<double>(heroine->calc_local_x), 1e-4);
    }
    return m.h;
}

Json PlayFacts::Facts() const {
    Json facts;
    facts["scene"] = world_.scenes().ActiveSceneName();
    facts["level_number"] = LevelInstanceManager::GetLevelNumber();
    if (auto* saves = SaveDataManager::saveDataManager) {
        const SaveData& s = saves->save_data;
        facts["coin_count"] = s.coin_count;
        facts["chest_keys_count"] = s.chest_keys_count;
        facts["star_count"] = s.star_count;
        facts["current_level_index"] = s.current_level_index;
        facts["fake_current_level_index"] = s.fake_current_level_index;
    }
    // Reads the stored file, not the record in memory, so changes not yet saved do not show in the
    // hash. With no file the fact is left out.
    if (auto bytes = Storage::Read(SaveDataManager::SAVE_GAME_DATA_FILE_NAME)) {
        // Sixteen digits and the terminator fit; the zero padding keeps the text at a fixed
        // length.
        char hex[24];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(Content::Hash(*bytes)));
        facts["save_hash"] = hex;
    }
    facts["scene_loads"] = loads_;
    // The boyfriend waiting at the finish: the one chosen in the store.
    if (auto* finish = LevelCompleteScenario::instance.get())
        if (auto* him = finish->boyfriendCharacterStructureWidget.get())
            if (auto* look = him->ACTIVE_BOYFRIEND.get()) facts["finish_boyfriend"] = EnumName(look->itemID);
    // The ledger counts for the whole process: only what this play met is its fact.
    Json reached = Json::object();
    for (const auto& [key, count] : ReachedLedger::Counts()) {
        auto before = reachedBefore_.find(key);
        // A key counted 3 times before this play and 5 times now gives 2. Keys not met in this
        // play are left out, so expecting one of them is a miss, even with the value 0.
        int met = count - (before == reachedBefore_.end() ? 0 : before->second);
        if (met > 0) reached[key] = met;
    }
    facts["reached"] = reached;
    return facts;
}

namespace {
void CheckFacts(const Json& expected, const Json& facts, const std::string& prefix,
                std::vector<std::string>& misses) {
    // Walks the expected side only, so facts that nobody asked about never cause a miss.
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        const std::string key = prefix + it.key();
        const Json& want = it.value();
        auto got = facts.find(it.key());
        if (got == facts.end()) {
            misses.push_back(key + ": expected " + want.dump() + ", but there is no such fact");
            continue;
        }
        // Tested before the group case, so a "min" or "max" key makes the object a range. Both
        // ends count as inside: {"min": 100, "max": 150} accepts 150. A fact that is not a number
        // fails.
        if (want.is_object() && (want.contains("min") || want.contains("max"))) {
            bool ok = got->is_number();
            if (ok && want.contains("min")) ok = got->get<double>() >= want.at("min").get<double>();
            if (ok && want.contains("max")) ok = got->get<double>() <= want.at("max").get<double>();
            if (!ok) misses.push_back(key + ": expected within " + want.dump() + ", got " + got->dump());
        } else if (want.is_object() && got->is_object()) {
            // A group of facts (the reached counts): each one named is checked, the others may be anything.
            CheckFacts(want, *got, key + ".", misses);
        } else if (*got != want) {
            misses.push_back(key + ": expected " + want.dump() + ", got " + got->dump());
        }
    }
}
}  // namespace

bool FactsHold(const Json& expected, const Json& facts, std::vector<std::string>& misses) {
    // The list may already hold misses from an earlier check; only those added here decide the
    // result.
    size_t before = misses.size();
    if (expected.is_object()) CheckFacts(expected, facts, "", misses);
    return misses.size() == before;
}

}  // namespace lumette
