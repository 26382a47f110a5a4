// Everything the player reads is in the game's own words. The identifiers of parts, items and levels
// keep the names they were given; the names on signs, stickers and labels, and the texts written in the
// content, must not borrow a character, brand or franchise from elsewhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "game/shared/DisplayNames.h"
#include "game/track/GateSign.h"

namespace lumette {
namespace {

// Names from elsewhere that the catalogue's identifiers still carry, and a few that would come with
// them. Matched as whole words in any case.
const std::regex& Borrowed() {
    static const std::regex words(
        R"(\b(minnie|mickey|daisy|peach|supergirl|superman|jessie|batgirl|batman|anna|elsa|wilma|wednesday|)"
        R"(tangled|rapunzel|harley|quinn|marge|maleficent|buttercup|bubbles|blossom|bo ?peep|bopeed|bella|)"
        R"(trinity|matrix|hulk|she hulk|incredibles?|betty|squid games?|rangers?|sailor moon|sailor venus|)"
        R"(medusa|mommy long legs|dragon lady|spongebob|waldo|mario|jack ?sparrow|ken|barbie|beast prince|)"
        R"(prince charming|gangnam)\b)",
        std::regex::icase);
    return words;
}

bool Borrows(const std::string& text) {
    return std::regex_search(text, Borrowed());
}

// The texts of one content file that can reach the screen: every string value except object names
// and one-word identifiers or paths ("elsa_outfit", "store/items/gold_makeup").
void CollectTexts(const nlohmann::json& j, const std::string& key, const std::string& path,
                  std::vector<std::pair<std::string, std::string>>& out) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it)
            CollectTexts(it.value(), it.key(), path + "." + it.key(), out);
    } else if (j.is_array()) {
        for (size_t i = 0; i < j.size(); ++i)
            CollectTexts(j[i], key, path + "[" + std::to_string(i) + "]", out);
    } else if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        const bool identifier =
            s.find_first_of(" \t\n") == std::string::npos && s.find_first_of("_/") != std::string::npos;
        if (key != "name" && !identifier) out.emplace_back(path, s);
    }
}

std::vector<std::string> BorrowedTexts(const nlohmann::json& j, const std::string& file) {
    std::vector<std::pair<std::string, std::string>> texts;
    CollectTexts(j, "", "", texts);
    std::vector<std::string> found;
    for (const auto& [path, text] : texts)
        if (Borrows(text)) found.push_back(file + " " + path + ": \"" + text + "\"");
    return found;
}

TEST(PlayerTexts, TheCheckFindsBorrowedTextsAndLeavesIdentifiers) {
    const auto j = nlohmann::json::parse(R"({
        "name": "elsa_outfit gate",
        "components": [{"type": "GateWidget", "bodyPartID": "elsa_outfit", "template": "parts/outfit/elsa",
                        "title_text": "Ice Queen", "body_text": "Be like Elsa!"}],
        "level_name": "MINNIE'S PARTY", "main_text": "Kensington Gardens"})");
    const auto found = BorrowedTexts(j, "fixture.json");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], "fixture.json .components[0].body_text: \"Be like Elsa!\"");
    EXPECT_EQ(found[1], "fixture.json .level_name: \"MINNIE'S PARTY\"");
}

TEST(PlayerTexts, AuthoredContentBorrowsNoNames) {
    std::vector<std::string> found;
    size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(LUMETTE_CONTENT_DIR)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const auto j = nlohmann::json::parse(text.str(), nullptr, false);
        if (j.is_discarded()) continue;  // the content check reports unreadable files
        ++files;
        for (auto& f : BorrowedTexts(j, std::filesystem::relative(entry.path(), LUMETTE_CONTENT_DIR)))
            found.push_back(f);
    }
    EXPECT_GT(files, 100u);
    for (const auto& f : found) ADD_FAILURE() << f;
}

template <class E>
void ExpectOwnNames(std::set<std::string>& seen, size_t longest) {
    for (const auto& [value, id] : EnumNames<E>::Table()) {
        const std::string name(DisplayName(value));
        if (id == "none") {
            EXPECT_EQ(name, "") << id;
            continue;
        }
        EXPECT_FALSE(name.empty()) << id;
        EXPECT_FALSE(Borrows(name)) << id << " shows \"" << name << "\"";
        EXPECT_LE(name.size(), longest) << id << " shows \"" << name << "\"";
        EXPECT_TRUE(seen.insert(name).second) << id << " shares the name \"" << name << "\"";
    }
}

TEST(PlayerTexts, EveryIdentityHasItsOwnShortName) {
    std::set<std::string> parts, slots, colours, mounts, gates;
    ExpectOwnNames<BodyPartID>(parts, 18);
    ExpectOwnNames<BodyPartType>(slots, 10);
    ExpectOwnNames<StandardColor>(colours, 10);
    ExpectOwnNames<MountID>(mounts, 14);
    ExpectOwnNames<GateType>(gates, 10);
    EXPECT_EQ(DisplayName(static_cast<BodyPartID>(606)), "");  // a number no part has
}

TEST(PlayerTexts, GateSignsUseTheDisplayNames) {
    // Every part on every gate display, and every other kind of gate: nothing on a sign borrows a name.
    for (const auto& [id, name] : EnumNames<BodyPartID>::Table())
        for (const auto& [slot, slotName] : EnumNames<BodyPartType>::Table()) {
            GateSignFacts f;
            f.type = GateType::BODY_PART_SELECT;
            f.partType = slot;
            f.partID = id;
            const GateSignContent c = DescribeGateSign(f);
            EXPECT_FALSE(Borrows(c.title + " " + c.big)) << name << " on " << slotName;
        }
    for (const auto& [type, name] : EnumNames<GateType>::Table()) {
        GateSignFacts f;
        f.type = type;
        f.title_text = name;  // the gate's own title is its type's identifier unless content gave one
        const GateSignContent c = DescribeGateSign(f);
        EXPECT_FALSE(Borrows(c.title + " " + c.big)) << name;
        EXPECT_EQ(c.title.find('_'), std::string::npos) << name << ": " << c.title;
    }
    struct Case {
        BodyPartID id;
        BodyPartType slot;
        const char* big;
    };
    // The big line leaves out a last word the title already says, and only that.
    for (const Case& k : {Case{BodyPartID::winter_skirt, BodyPartType::skirt, "Snowy"},
                          Case{BodyPartID::santa_hat, BodyPartType::hat, "Santa"},
                          Case{BodyPartID::winter_shoe, BodyPartType::shoes, "Snow Boots"},
                          Case{BodyPartID::cat_gloves, BodyPartType::gloves, "Kitty Paws"},
                          Case{BodyPartID::halo_hat, BodyPartType::hat, "Halo"},
                          Case{BodyPartID::elsa_hair, BodyPartType::hair, "Frosty Braid"},
                          Case{BodyPartID::none, BodyPartType::hair, ""}})
        EXPECT_EQ(ShortDisplayName(k.id, k.slot), k.big) << EnumName(k.id);
}

TEST(PlayerTexts, JudgedElementsReadAsWords) {
    struct Case {
        const char *name, *words;
    };
    for (const Case& k :
         {Case{"hair ", "Hair"}, Case{"lower body ", "Legs"}, Case{"arm right ", "Right Arm"},
          Case{"HandL", "Hands"}, Case{"ArmR", "Arms"}, Case{"LegScalerR", "Legs"},
          Case{"HeadScaler", "Head"}, Case{"Neck", "Neck"}, Case{"  ", ""}, Case{"Sparkle", "Sparkle"}})
        EXPECT_EQ(JudgedPartWords(k.name), k.words) << '"' << k.name << '"';
}

}  // namespace
}  // namespace lumette
