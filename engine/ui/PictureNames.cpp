/*
 * Resolves picture names to numbers, from two separate sources. Names drawn in code are looked up
 * in a fixed table, while atlas names come from a JSON index that Parse must load before Find can
 * succeed. Both lookups answer -1 for an unknown name.
 */
#include "engine/ui/PictureNames.h"

#include <nlohmann/json.hpp>

namespace lumette {

int SheetPictureIndex(std::string_view name) {
    // The position in the table is the result, so reordering the table changes the numbers.
    for (size_t i = 0; i < kSheetPictureNames.size(); ++i)
        if (kSheetPictureNames[i] == name) return static_cast<int>(i);
    return -1;
}

bool IconAtlasIndex::Parse(const std::string& text, std::string& error) {
    *this = {};
    // The last argument turns exceptions off: bad text yields a discarded value, tested next.
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "malformed JSON";
        return false;
    }
    auto cell = j.find("cell"), columns = j.find("columns"), names = j.find("names");
    // The type is tested before the value is read, because get<int> throws on a string or an
    // array.
    if (cell == j.end() || !cell->is_number_integer() || cell->get<int>() < 1 || cell->get<int>() > 1024) {
        error = "cell: expected a cell size from 1 to 1024 pixels";
        return false;
    }
    if (columns == j.end() || !columns->is_number_integer() || columns->get<int>() < 1 ||
        columns->get<int>() > 256) {
        error = "columns: expected from 1 to 256 columns";
        return false;
    }
    if (names == j.end() || !names->is_array()) {
        error = "names: expected a list of picture names";
        return false;
    }
    // Filled aside and moved in only after the last check; since the index was reset at the start,
    // a failed parse leaves it empty rather than half loaded.
    std::vector<std::string> list;
    std::unordered_map<std::string, int> byName;
    for (size_t i = 0; i < names->size(); ++i) {
        const auto& n = (*names)[i];
        if (!n.is_string() || n.get<std::string>().empty()) {
            error = "names[" + std::to_string(i) + "]: expected a picture name";
            return false;
        }
        // emplace refuses a key already present, which is how a duplicate shows; a name must stand
        // for a single cell.
        if (!byName.emplace(n.get<std::string>(), static_cast<int>(i)).second) {
            error = "names[" + std::to_string(i) + "]: \"" + n.get<std::string>() + "\" is listed twice";
            return false;
        }
        list.push_back(n.get<std::string>());
    }
    cell_ = cell->get<int>();
    columns_ = columns->get<int>();
    names_ = std::move(list);
    byName_ = std::move(byName);
    return true;
}

int IconAtlasIndex::Find(std::string_view name) const {
    // The map is keyed by std::string, so the view is copied for the lookup.
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? -1 : it->second;
}

}  // namespace lumette
