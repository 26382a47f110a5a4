/*
 * Turns styled runs into placed rectangles in three passes over one flat list of pieces. Each
 * character, icon and line break first becomes a piece with its advance; the list is then cut into
 * lines, held as index ranges; last, the lines are measured and their visible pieces placed.
 * Placement comes after all measuring because middle and bottom alignment need the total height.
 * FitText repeats the whole layout for each size it tries.
 */
#include "render/TextLayout.h"

#include <algorithm>

namespace lumette::render {

namespace {

// One placeable piece before lines are known.
struct Piece {
    const FontGlyph* glyph = nullptr;
    int sprite = -1;
    bool space = false;
    bool lineBreak = false;
    float advance = 0;
    float size = 0;
    Color color;
};

// Icons sit on the baseline a little below it and are about as tall as capitals with descenders.
constexpr float kSpriteHeightEm = 1.05f;
constexpr float kSpriteDropEm = 0.16f;
// At size 40 an icon is 42 units square, hangs 6.4 below the baseline and moves the pen by 44,
// which leaves 1 unit free on either side.
constexpr float kSpriteAdvanceEm = 1.1f;

// A range of pieces, end excluded. The space or break that ended a line lies in no range, so it is
// neither drawn nor measured.
struct Line {
    size_t begin = 0, end = 0;  // pieces
    float width = 0;
    float maxSize = 0;
};

}  // namespace

// Empty input still gives one line; with no runs at all its height is 0.
TextLayoutResult LayoutText(const std::vector<RichRun>& runs, const FontAtlas& font, const TextBox& box) {
    std::vector<Piece> pieces;
    for (const auto& run : runs) {
        if (run.kind == RichRun::Kind::LineBreak) {
            Piece p;
            p.lineBreak = true;
            p.size = run.size;
            pieces.push_back(p);
        } else if (run.kind == RichRun::Kind::Sprite) {
            Piece p;
            p.sprite = run.sprite;
            p.size = run.size;
            p.advance = kSpriteAdvanceEm * run.size;
            p.color = run.color;
            pieces.push_back(p);
        } else {
            size_t i = 0;
            while (i < run.text.size()) {
                // The call moves i on, so a character the font lacks can be skipped below without
                // stalling the loop.
                uint32_t cp = NextCodepoint(run.text, i);
                if (cp == '\r' || cp == '\t') cp = ' ';
                const FontGlyph* g = font.Find(cp);
                if (!g) continue;
                Piece p;
                p.glyph = g;
                p.space = cp == ' ' || cp == 0xA0;
                p.size = run.size;
                p.color = run.color;
                p.advance = g->advance * run.size;
                // Kerning goes into the previous glyph's advance, so wrapping and placement both
                // see it. Icons and breaks have no glyph and take none, nor do neighbours of
                // different sizes; two runs of one size do kern across their border.
                if (!pieces.empty() && pieces.back().glyph && pieces.back().size == run.size)
                    pieces.back().advance += font.Kerning(*pieces.back().glyph, *g) * run.size;
                pieces.push_back(p);
            }
        }
    }

    // Greedy wrapping at the last space that fits; a word wider than the box stays whole on its line.
    std::vector<Line> lines;
    Line line;
    // SIZE_MAX means the current line has no space to break at.
    size_t lastSpace = SIZE_MAX;
    float widthAtSpace = 0;
    for (size_t k = 0; k < pieces.size(); ++k) {
        const Piece& p = pieces[k];
        if (p.lineBreak) {
            line.end = k;
            line.maxSize = std::max(line.maxSize, p.size);
            lines.push_back(line);
            // A break that is the last piece leaves an empty line behind it, which still adds to
            // the height.
            line = Line{k + 1, k + 1, 0, 0};
            lastSpace = SIZE_MAX;
            continue;
        }
        // Spaces do not trigger a wrap: they may hang past the edge and are trimmed later. The
        // 0.01 absorbs rounding in the summed advances.
        bool overflow = box.wrap && box.width > 0 && !p.space && line.width + p.advance > box.width + 0.01f;
        // In a box 100 wide, take a word of 40, a space of 10 and a word of three glyphs of 20.
        // The third glyph would reach 110, so the line closes at the space with width 40, and the
        // next one starts at 40 with the two glyphs already passed, then grows to 60.
        if (overflow && lastSpace != SIZE_MAX) {
            Line done = line;
            done.end = lastSpace;
            done.width = widthAtSpace;
            lines.push_back(done);
            line.begin = lastSpace + 1;
            line.width = 0;
            for (size_t j = line.begin; j < k; ++j) line.width += pieces[j].advance;
            lastSpace = SIZE_MAX;
        }
        if (p.space) {
            lastSpace = k;
            widthAtSpace = line.width;
        }
        line.width += p.advance;
        line.end = k + 1;
    }
    line.end = pieces.size();
    lines.push_back(line);

    TextLayoutResult out;
    out.lines = static_cast<int>(lines.size());
    // Line heights come from the biggest size on each line; an empty line keeps its break's size.
    std::vector<float> lineHeights;
    for (auto& l : lines) {
        for (size_t k = l.begin; k < l.end; ++k) l.maxSize = std::max(l.maxSize, pieces[k].size);
        // Only a line with no pieces and no break of its own gets here with size 0, such as the
        // one after a final break.
        if (l.maxSize <= 0 && !runs.empty()) l.maxSize = runs.front().size;
        // Trailing spaces do not count for alignment.
        size_t e = l.end;
        while (e > l.begin && pieces[e - 1].space) l.width -= pieces[--e].advance;
        lineHeights.push_back(font.lineHeight() * l.maxSize * box.lineSpacing);
        out.width = std::max(out.width, l.width);
        out.height += lineHeights.back();
    }

    float y = 0;
    if (box.verticalAlign == TextVerticalAlign::Middle)
        y = (box.height - out.height) * 0.5f;
    else if (box.verticalAlign == TextVerticalAlign::Bottom)
        y = box.height - out.height;
    // Without a box width, lines align against the widest of them.
    const float boxWidth = box.width > 0 ? box.width : out.width;
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        float x = 0;
        if (box.align == TextAlign::Center)
            x = (boxWidth - l.width) * 0.5f;
        else if (box.align == TextAlign::Right)
            x = boxWidth - l.width;
        // Extra line spacing is split evenly above and below the text; a spacing under 1 makes the
        // gap negative and pulls lines together.
        const float gap = lineHeights[li] - font.lineHeight() * l.maxSize;
        const float baseline = y + gap * 0.5f + font.ascent() * l.maxSize;
        for (size_t k = l.begin; k < l.end; ++k) {
            const Piece& p = pieces[k];
            if (p.sprite >= 0) {
                LaidGlyph g;
                g.sprite = p.sprite;
                g.h = g.w = kSpriteHeightEm * p.size;
                g.x = x + (p.advance - g.w) * 0.5f;
                g.y = baseline + kSpriteDropEm * p.size - g.h;
                // Only the run's alpha reaches the icon, so it fades with the text but does not
                // take the text's colour.
                g.color = Color::White();
                g.color.a = p.color.a;
                g.size = p.size;
                out.glyphs.push_back(g);
            } else if (p.glyph && !p.space && p.glyph->w > 0) {
                LaidGlyph g;
                g.x = x + p.glyph->x * p.size;
                g.y = baseline + p.glyph->y * p.size;
                g.w = p.glyph->w * p.size;
                g.h = p.glyph->h * p.size;
                g.u0 = p.glyph->u0;
                g.v0 = p.glyph->v0;
                g.u1 = p.glyph->u1;
                g.v1 = p.glyph->v1;
                g.color = p.color;
                g.size = p.size;
                out.glyphs.push_back(g);
            }
            // Spaces and glyphs without a shape emit nothing but still move the pen.
            x += p.advance;
        }
        y += lineHeights[li];
    }
    return out;
}

// The box needs a real width and height here: a width of 0 is compared as it is, so text would
// shrink to the smallest size. At that size the result is returned even if it does not fit.
FittedText FitText(const std::function<std::vector<RichRun>(float)>& runsAt, const FontAtlas& font,
                   const TextBox& box, float smallest, float largest) {
    FittedText out;
    out.size = largest;
    out.laid = LayoutText(runsAt(out.size), font, box);
    auto fits = [&] { return out.laid.width <= box.width + 0.5f && out.laid.height <= box.height + 0.5f; };
    while (!fits() && out.size > smallest) {
        // From 40 the next sizes are 36.8 and about 33.9; with a smallest of 35 the last try is
        // exactly 35. The runs are asked for again because they carry their own sizes.
        out.size = std::max(smallest, out.size * 0.92f);
        out.laid = LayoutText(runsAt(out.size), font, box);
    }
    return out;
}

}  // namespace lumette::render
