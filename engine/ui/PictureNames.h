#pragma once
// The names the UI draws pictures by: the icons the renderer draws in code (coins, hearts, panels...)
// and the icon atlas rendered from the game's own models (content/icons/index.json, written by
// tools/gen_icons.sh). A content field that names a picture is a PictureName, so the content check
// reports a name nothing can draw instead of the player meeting a blank square.
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lumette {

// A text that names a picture; otherwise an ordinary string.
struct PictureName : std::string {
    using std::string::string;
    using std::string::operator=;
    PictureName() = default;
    PictureName(const std::string& s) : std::string(s) {}  // NOLINT: names are texts
    PictureName(std::string&& s) : std::string(std::move(s)) {}
};

// The icons drawn in code, in their sheet order (the numbers rich text uses in <sprite=N>).
inline constexpr std::array<std::string_view, 16> kSheetPictureNames = {
    "coin",  "divide", "star",  "heart", "video", "key",    "lock",          "gem",
    "check", "cross",  "crown", "gift",  "plus",  "circle", "rounded_panel", "arrow"};

// The sheet index of a name, or -1.
int SheetPictureIndex(std::string_view name);

// The icon atlas's index: square cells of `cell` pixels, `columns` to a row, in the order of `names`.
class IconAtlasIndex {
public:
    // Reads FILE (a JSON text); false with a message naming the field when it is malformed.
    bool Parse(const std::string& text, std::string& error);
    // The cell of a name, or -1.
    int Find(std::string_view name) const;
    int cell() const { return cell_; }
    int columns() const { return columns_; }
    int rows() const {
        return columns_ > 0 ? (static_cast<int>(names_.size()) + columns_ - 1) / columns_ : 0;
    }
    const std::vector<std::string>& names() const { return names_; }

private:
    int cell_ = 0, columns_ = 0;
    std::vector<std::string> names_;
    std::unordered_map<std::string, int> byName_;
};

// The atlas files under the content folder.
inline constexpr const char* kIconAtlasIndexFile = "icons/index.json";
inline constexpr const char* kIconAtlasImageFile = "icons/atlas.png";

}  // namespace lumette
