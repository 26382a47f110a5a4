/*
 * Bounds what a save can bring in, in two passes. While the JSON text is parsed, BoundedBuilder
 * decides for each value whether it gets a place in the tree, keeping a stack of open containers
 * in step with the parser. Once that tree has been read into a record, BoundRecord holds the
 * numbers to their ranges. A value over a limit fails neither pass: it is dropped, cut or clamped,
 * and the list handed back tells the caller what was lost. Only text that does not parse gives a
 * discarded result.
 */
#include "game/persistence/SaveLimits.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "game/persistence/SaveData.h"

namespace lumette::save_limits {

namespace {

// Members of one object: the largest record of the save has about forty.
constexpr size_t kMembersMax = 256;
// Values of the whole file: a save of many years holds a few thousand.
constexpr size_t kValuesMax = 200'000;
constexpr float kRewardProgressMax = 10;

// Builds the JSON tree from the parser's events, keeping only what the limits allow. The parser itself
// keeps no tree, so nothing past a limit is ever held in memory.
class BoundedBuilder : public nlohmann::json_sax<Json> {
public:
    explicit BoundedBuilder(std::vector<std::string>* cuts) : cuts_(cuts) {}
    Json root;
    bool failed = false;

    // Put answers true even for a value it drops, so the parser carries on past it; only
    // parse_error stops the parse.
    bool null() override { return Put(nullptr); }
    bool boolean(bool v) override { return Put(v); }
    bool number_integer(number_integer_t v) override { return Put(v); }
    bool number_unsigned(number_unsigned_t v) override { return Put(v); }
    bool number_float(number_float_t v, const string_t&) override { return Put(v); }
    bool string(string_t& v) override {
        if (v.size() > kTextMax) {
            Cut(fmt("text '{0}' cut from {1} to {2} bytes", Path(), v.size(), kTextMax));
            // CutText returns a view into v itself, so only its size is used, taken before the
            // resize.
            v.resize(CutText(v, kTextMax).size());
        }
        return Put(std::move(v));
    }
    bool binary(binary_t&) override { return Put(nullptr); }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& k) override {
        Level& top = open_.back();
        key_ = std::move(k);
        // A refused name leaves keyKept_ false, which makes Slot drop the value that follows; if
        // that value is a container, its whole contents go with it.
        keyKept_ = top.node != nullptr && key_.size() <= kTextMax;
        if (top.node && key_.size() > kTextMax)
            Cut(fmt("a member of '{0}' with a name of {1} bytes dropped", Path(), key_.size()));
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        failed = true;
        return false;
    }

private:
    struct Level {
        // Points into the tree under root. It stays valid because only the innermost open
        // container gains entries, so a list cannot reallocate while one of its elements is still
        // open.
        Json* node;        // null: a dropped container, whose contents are skipped
        size_t count = 0;  // entries seen, kept or not
        std::string name;
    };

    // Where the next value goes, or null when it is dropped.
    Json* Slot() {
        // The outermost value has no container around it; it becomes the root and is not counted
        // in values_.
        if (open_.empty()) return &root;
        Level& top = open_.back();
        if (!top.node) return nullptr;
        size_t limit = top.node->is_array() ? kListMax : kMembersMax;
        if (top.node->is_object() && !keyKept_) return nullptr;
        // Counts on past the limit so that Close can give the total: a list of 10,003 entries
        // keeps indexes 0 to 9,999 and is reported as cut to the first 10000 of 10003.
        if (top.count++ >= limit) return nullptr;
        if (values_ >= kValuesMax) {
            // The increment inside the test takes values_ past kValuesMax, so this message is
            // given once however many values follow.
            if (values_++ == kValuesMax)
                Cut(fmt("more than {0} values in the file: the rest dropped", kValuesMax));
            return nullptr;
        }
        ++values_;
        if (top.node->is_array()) {
            top.node->push_back(nullptr);
            return &top.node->back();
        }
        // A repeated name finds the member already there, so the later value replaces the earlier
        // one.
        return &(*top.node)[key_];
    }
    bool Put(Json value) {
        if (Json* slot = Slot()) *slot = std::move(value);
        return true;
    }
    bool Open(Json empty) {
        // Inside a dropped container nothing is named: its paths could grow with every level of nesting.
        bool named = !open_.empty() && open_.back().node;
        // Named before Slot raises the count: the first entry of a list must be [0], not [1].
        std::string name = named ? Child() : std::string();
        Json* slot = Slot();
        // open_ holds the enclosing containers, so with 32 open the 33rd is refused. An empty
        // container of the same kind stays in its place, and the null slot makes its contents
        // skipped.
        if (slot && open_.size() >= static_cast<size_t>(kDepthMax)) {
            Cut(fmt("'{0}' nested deeper than {1} levels: dropped", name, kDepthMax));
            *slot = empty;
            slot = nullptr;
        }
        if (slot) *slot = std::move(empty);
        // Pushed even when the container is dropped, since its end event will pop one level.
        open_.push_back({slot, 0, std::move(name)});
        return true;
    }
    bool Close() {
        Level& top = open_.back();
        if (top.node) {
            size_t limit = top.node->is_array() ? kListMax : kMembersMax;
            if (top.count > limit)
                Cut(fmt("{0} '{1}' cut to the first {2} of {3} entries",
                        top.node->is_array() ? "list" : "object", top.name, limit, top.count));
        }
        open_.pop_back();
        return true;
    }
    std::string Child() const {
        const Level& top = open_.back();
        // Inside a list the part is the index, elsewhere the key: the third entry of "levels"
        // becomes "levels[2]", and its member "id" becomes "levels[2].id".
        std::string at = top.node && top.node->is_array() ? fmt("[{0}]", top.count) : key_;
        return top.name.empty() ? at
                                : (!at.empty() && at.front() == '[' ? top.name + at : top.name + "." + at);
    }
    std::string Path() const { return open_.empty() ? std::string("(top)") : Child(); }
    void Cut(std::string message) {
        // Past 20 descriptions, or with no list given, cutting goes on but is no longer described.
        if (cuts_ && cuts_->size() < 20) cuts_->push_back(std::move(message));
    }

    std::vector<std::string>* cuts_;
    std::vector<Level> open_;
    std::string key_;
    bool keyKept_ = false;
    size_t values_ = 0;
};

template <class T>
void Bound(std::vector<std::string>& changes, const std::string& field, T& value, T low, T high) {
    // Both ends belong to the range: with a low of -1, a stored -1 stays and -7 becomes -1.
    if (value >= low && value <= high) return;
    T held = value < low ? low : high;
    changes.push_back(fmt("'{0}' was {1}, held to {2}", field, value, held));
    value = held;
}

}  // namespace

std::string_view CutText(std::string_view text, size_t max_bytes) {
    if (text.size() <= max_bytes) return text;
    size_t end = max_bytes;
    // Step back over continuation bytes (10xxxxxx) to the start of the character that would be split.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

Json ParseBounded(std::string_view text, std::vector<std::string>* cuts) {
    BoundedBuilder builder(cuts);
    bool ok = Json::sax_parse(text.begin(), text.end(), &builder);
    // A parse that breaks off midway leaves a partial tree in the builder; it is thrown away, not
    // returned.
    if (!ok || builder.failed) return Json(Json::value_t::discarded);
    return std::move(builder.root);
}

std::vector<std::string> BoundRecord(SaveData& r) {
    std::vector<std::string> changes;
    // low is 0 unless the caller gives another: the two fields passed -1 below may keep that
    // value.
    auto counter = [&](const char* field, int& value, int low = 0) {
        Bound(changes, field, value, low, kCounterMax);
    };
    auto fraction = [&](const std::string& field, float& value) { Bound(changes, field, value, 0.0f, 1.0f); };
    counter("coin_count", r.coin_count);
    counter("current_level_index", r.current_level_index);
    counter("fake_current_level_index", r.fake_current_level_index);
    counter("star_count", r.star_count);
    counter("player_star_rank", r.player_star_rank);
    counter("personal_progress_overall_level", r.personal_progress_overall_level);
    counter("ABTestID", r.ABTestID, -1);
    counter("chest_keys_count", r.chest_keys_count);
    counter("bonus_level_accepted", r.bonus_level_accepted, -1);
    fraction("personal_progress_exp_progress", r.personal_progress_exp_progress);
    fraction("controls_sensitivity", r.controls_sensitivity);
    // A video can carry the reward's progress a little past full before it is claimed.
    Bound(changes, "storeSaveData.active_reward_progress", r.storeSaveData.active_reward_progress, 0.0f,
          kRewardProgressMax);
    auto& levels = r.idleArcadeMetaSaveData.levels_save_data;
    for (size_t l = 0; l < levels.size(); ++l) {
        auto& rooms = levels[l].metaRoomSaveDatas;
        for (size_t m = 0; m < rooms.size(); ++m) {
            auto& objects = rooms[m].unlocked_objects;
            for (size_t o = 0; o < objects.size(); ++o) {
                // The full path goes into each description, so a change can be traced to one
                // object among nested lists.
                std::string at =
                    fmt("idleArcadeMetaSaveData.levels_save_data[{0}].metaRoomSaveDatas[{1}]."
                        "unlocked_objects[{2}].",
                        l, m, o);
                // A reference, so that Bound writes the held value into the record itself.
                UnlockableSaveData& u = objects[o];
                Bound(changes, at + "unlock_progress", u.unlock_progress, 0.0f,
                      static_cast<float>(kCounterMax));
                Bound(changes, at + "unlocked_version", u.unlocked_version, -1, kCounterMax);
                Bound(changes, at + "allowed_to_unlock_up_to_version", u.allowed_to_unlock_up_to_version, -1,
                      kCounterMax);
            }
        }
    }
    return changes;
}

}  // namespace lumette::save_limits
