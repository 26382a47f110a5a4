/*
 * Checks how label markup is cut into runs of text, sprites and line breaks, and which colour and
 * size each run carries. Most cases flatten the runs into one short string, so that a whole split
 * can be compared at a glance; style is checked run by run. The tag-free paths are covered too:
 * runs that keep tags as letters, and plain text with the known tags removed.
 */
#include <gtest/gtest.h>

#include "render/RichText.h"

namespace lumette::render {
namespace {

using Kind = RichRun::Kind;

// Joins the runs with "|", writing BR for a break and S with its number for a sprite. Colour and
// size are left out, so tests of style must look at the runs themselves.
std::string Describe(const std::vector<RichRun>& runs) {
    std::string out;
    for (const auto& r : runs) {
        if (!out.empty()) out += "|";
        if (r.kind == Kind::LineBreak)
            out += "BR";
        else if (r.kind == Kind::Sprite)
            out.append("S").append(std::to_string(r.sprite));  // not "S" + ...: a false GCC 12 -O3 warning
        else
            out += r.text;
    }
    return out;
}

TEST(RichText, SplitsTextSpritesAndBreaksAsTheGameWritesThem) {
    struct Case {
        const char* text;
        const char* runs;
    };
    // Style tags make no run of their own, and text on both sides of a closing tag joins up when
    // the style is the same, as in the "ÉTÉ ÷ X low" case. Tag names match in any letter case.
    const Case cases[] = {
        {"<sprite=0>1234", "S0|1234"},
        {"<color=green>+10 <SPRITE=0>", "+10 |S0"},
        {"REWARD<br>45%", "REWARD|BR|45%"},
        {"Help<BR>Little Girl ?", "Help|BR|Little Girl ?"},
        {"line\nnext", "line|BR|next"},
        {"<sprite=5><sprite=5>", "S5|S5"},
        {"REWARD<br><uppercase><color=#FFD600>NEW pet</color></uppercase>", "REWARD|BR|NEW PET"},
        {"<UpperCase>été ÷ x</uppercase> low", "ÉTÉ ÷ X low"},
        // Not ours, malformed or unclosed: shown as written.
        {"a <b>bold</b>", "a <b>bold</b>"},
        {"x < y > z", "x < y > z"},
        {"<sprite=abc>", "<sprite=abc>"},
        {"<sprite=-1>", "<sprite=-1>"},
        {"<color=notacolor>t", "<color=notacolor>t"},
        {"open <color=red", "open <color=red"},
        {"<<sprite=2>", "<|S2"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Describe(ParseRichText(c.text, 40, Color::White())), c.runs) << c.text;
}

TEST(RichText, ColourAndSizeNestAndCloseInOrder) {
    auto runs =
        ParseRichText("a<color=red>b<size=50%>c<Size=120>d</size>e</SIZE></Color>f", 40, Color::Black());
    // One run for each letter, a to f, because the style changes between each pair of neighbours.
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[0].color, Color::Black());
    EXPECT_EQ(runs[0].size, 40);
    EXPECT_EQ(runs[1].color, Color(1, 0, 0, 1));
    // A percentage is taken of the label's size: 50% of 40 is 20. The plain 120 nested inside
    // replaces it, and closing that tag brings back 20, not 40.
    EXPECT_EQ(runs[2].size, 20);
    EXPECT_EQ(runs[3].size, 120);
    EXPECT_EQ(runs[4].size, 20);
    EXPECT_EQ(runs[4].color, Color(1, 0, 0, 1));
    EXPECT_EQ(runs[5].color, Color::Black());
    EXPECT_EQ(runs[5].size, 40);

    // A stray closing tag keeps the label's own style.
    auto stray = ParseRichText("</color></size>x", 30, Color::White());
    ASSERT_EQ(stray.size(), 1u);
    EXPECT_EQ(stray[0].color, Color::White());
    EXPECT_EQ(stray[0].size, 30);

    // A sprite takes the size it sits in, as the heart on the love button does.
    auto heart = ParseRichText("<size=120><sprite=3></size>", 36, Color::White());
    ASSERT_EQ(heart.size(), 1u);
    EXPECT_EQ(heart[0].kind, Kind::Sprite);
    EXPECT_EQ(heart[0].size, 120);
}

TEST(RichText, ColoursByNameAndHex) {
    struct Case {
        const char* value;
        std::optional<Color> color;
    };
    // In the three-digit form each digit stands for a doubled pair, so #0f0 equals #00ff00. An
    // eight-digit value ends in alpha: 0x80 / 255 is about 0.5. Other lengths, non-hex digits and
    // unknown names give no colour.
    const Case cases[] = {
        {"green", Color(0, 1, 0, 1)},   {"WHITE", Color(1, 1, 1, 1)},
        {"#FF0000", Color(1, 0, 0, 1)}, {"#ffb700", Color(1, 0xb7 / 255.0f, 0, 1)},
        {"#0f0", Color(0, 1, 0, 1)},    {"#00000080", Color(0, 0, 0, 0x80 / 255.0f)},
        {"\"red\"", std::nullopt},  // quotes are taken off by the tag, not here
        {"#12345", std::nullopt},       {"#GG0000", std::nullopt},
        {"teal-ish", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseRichColor(c.value), c.color) << c.value;
    auto quoted = ParseRichText("<color=\"red\">x", 10, Color::White());
    ASSERT_EQ(quoted.size(), 1u);
    EXPECT_EQ(quoted[0].color, Color(1, 0, 0, 1));
}

TEST(RichText, PlainRunsKeepTagsAsLetters) {
    // Line breaks still split the text here, although tags do not.
    EXPECT_EQ(Describe(PlainRuns("<color=red>a\nb", 10, Color::White())), "<color=red>a|BR|b");
    EXPECT_TRUE(PlainRuns("", 10, Color::White()).empty());
}

TEST(RichText, PlainTextDropsOnlyKnownTags) {
    // A sprite has no plain-text form and leaves nothing behind, so the space before it stays at
    // the end.
    EXPECT_EQ(PlainText("<color=green>+10 <SPRITE=0>"), "+10 ");
    EXPECT_EQ(PlainText("GET <size=70%>X</size>2"), "GET X2");
    // A break tag turns into a newline, while the unknown tag stays as written.
    EXPECT_EQ(PlainText("a<br>b <i>c</i>"), "a\nb <i>c</i>");
}

}  // namespace
}  // namespace lumette::render
