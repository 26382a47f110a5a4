// Picture names: the icon atlas's index and the content check that every named picture can be drawn.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/PictureNames.h"
#include "support/TestWorld.h"

namespace lumette {
namespace {

// Runs each JSON text through Parse, which returns a bool and writes its reason into error. The
// expected error is only a fragment, so the wording around a field name can change without
// breaking the table.
TEST(IconAtlasIndex, ReadsGoodIndexesAndNamesTheFieldOfBadOnes) {
    struct Case {
        const char* text;
        const char* error;  // empty: the index is good
    };
    const Case cases[] = {
        {R"({"cell": 96, "columns": 4, "names": ["part_a", "part_b", "chest_closed"]})", ""},
        {R"({"cell": 0, "columns": 4, "names": []})", "cell:"},
        {R"({"cell": 96, "names": []})", "columns:"},
        {R"({"cell": 96, "columns": 4, "names": "part_a"})", "names:"},
        {R"({"cell": 96, "columns": 4, "names": ["part_a", 3]})", "names[1]:"},
        {R"({"cell": 96, "columns": 4, "names": ["part_a", "part_a"]})", "listed twice"},
        {R"({"cell": 96,)", "malformed"},
    };
    for (const Case& c : cases) {
        IconAtlasIndex index;
        std::string error;
        const bool good = index.Parse(c.text, error);
        EXPECT_EQ(good, std::string(c.error).empty()) << c.text;
        if (!good) {
            EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " -> " << error;
            // The case with a 3 at names[1] lists a valid "part_a" before the bad entry, so this
            // also shows that a failed parse keeps nothing it had read up to that point.
            EXPECT_EQ(index.Find("part_a"), -1) << "a bad index knows no names";
        }
    }
    IconAtlasIndex index;
    std::string error;
    // Takes the first row of the table, so the good text has to stay first. A name's index is its
    // place in the list, and three names fill one row of four columns.
    ASSERT_TRUE(index.Parse(cases[0].text, error));
    EXPECT_EQ(index.Find("chest_closed"), 2);
    EXPECT_EQ(index.Find("nope"), -1);
    EXPECT_EQ(index.rows(), 1);
}

class PictureNames : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        UseContent(tempDir());
        // A scene in the build that uses the sign, so the check sees it as content the game loads.
        WriteFile("build.json", R"({"scenes": ["shop"]})");
        WriteFile("scenes/shop.json", R"({"objects": [{"name": "Board", "template": "sign"}]})");
        WriteFile("icons/index.json", R"({"cell": 64, "columns": 8, "names": ["part_bun_hair"]})");
    }
};

TEST_F(PictureNames, ContentCheckNamesTheFileAndFieldOfAPictureNothingDraws) {
    struct Case {
        const char* sprite;
        bool good;
    };
    // "coin" is not in the atlas that SetUp writes and must still be known, "part_bun_hair" is
    // listed there, and an empty sprite names no picture. The last one is a single letter off a
    // listed name.
    const Case cases[] = {{"coin", true}, {"part_bun_hair", true}, {"", true}, {"part_bun_hare", false}};
    for (const Case& c : cases) {
        WriteFile("templates/sign.json", std::string(R"({"name": "Sign", "children": [{"name": "Icon",
            "components": [{"type": "Image", "sprite": ")") +
                                             c.sprite + R"("}]}]})");
        UseContent(tempDir());  // forget what was read before
        auto errors = world().content().CheckAll();
        if (c.good) {
            EXPECT_TRUE(errors.empty()) << c.sprite << ": " << (errors.empty() ? "" : errors[0]);
        } else {
            // Reported where the template is checked and again where the scene builds it.
            ASSERT_FALSE(errors.empty()) << c.sprite;
            for (const auto& e : errors) EXPECT_NE(e.find("\"part_bun_hare\""), std::string::npos) << e;
            // The object path runs from the template's root to the child that holds the Image.
            // Looking at errors[0] also fixes the order: the template's own report comes before
            // the scene's.
            EXPECT_NE(errors[0].find("templates/sign.json: object 'Sign/Icon': field 'Image.sprite'"),
                      std::string::npos)
                << errors[0];
            EXPECT_NE(errors[0].find("\"part_bun_hare\""), std::string::npos) << errors[0];
        }
    }
}

TEST_F(PictureNames, WithoutAnAtlasOnlyTheDrawnIconsAreKnown) {
    // SetUp has just written this index, so it is deleted before the content folder is opened
    // again.
    std::remove((tempDir() + "/icons/index.json").c_str());
    UseContent(tempDir());
    EXPECT_TRUE(world().content().PictureExists("heart"));
    EXPECT_FALSE(world().content().PictureExists("part_bun_hair"));
}

}  // namespace
}  // namespace lumette
