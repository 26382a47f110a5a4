/*
 * Turns tagged label text into a flat list of runs that each carry their own colour and size. The
 * parser walks the text once: a newline or a recognised tag is acted on, and everything else goes
 * to AddText. Opening tags push onto a colour or size stack or raise the uppercase count, closing
 * tags undo that, and new runs take the style on top. PlainRuns goes round the parser, while
 * PlainText runs it and keeps only the characters.
 */
#include "render/RichText.h"

#include <cctype>
#include <charconv>
#include <cstdlib>

namespace lumette::render {

namespace {

char Lower(char c) {
    // std::tolower is undefined for negative values, which a plain char may hold for bytes above
    // 127.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Strips one matching pair of quotes, so "red" in either kind of quotes gives red. A lone or
// mismatched quote stays, and spaces inside the quotes are kept.
std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        s = s.substr(1, s.size() - 2);
    return s;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = Lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// strtof needs a terminated string, hence the copy. The whole text must be used up, so 12px gives
// no number.
std::optional<float> ParseNumber(std::string_view s) {
    s = Trim(s);
    if (s.empty()) return std::nullopt;
    std::string copy(s);
    char* end = nullptr;
    float v = std::strtof(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return std::nullopt;
    return v;
}

// Both views point into the text being parsed, so a Tag must not outlive it.
struct Tag {
    std::string_view name;  // without '/'
    std::string_view value;
    bool closing = false;
    bool hasValue = false;
};

std::optional<Tag> SplitTag(std::string_view inner) {
    Tag tag;
    if (!inner.empty() && inner.front() == '/') {
        tag.closing = true;
        inner.remove_prefix(1);
    }
    size_t eq = inner.find('=');
    if (eq != std::string_view::npos) {
        tag.name = Trim(inner.substr(0, eq));
        tag.value = Unquote(inner.substr(eq + 1));
        tag.hasValue = true;
    } else {
        tag.name = Trim(inner);
    }
    // Rejects <>, </> and <=red>, which then appear as ordinary text.
    if (tag.name.empty()) return std::nullopt;
    return tag;
}

// Upper-cases ASCII letters and the Latin-1 lower-case letters (two-byte UTF-8), leaving the rest.
void AppendUpper(std::string& out, std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // 0xC3 leads the two-byte forms of U+00C0 to U+00FF, so both bytes are handled together: é
        // is C3 A9 and becomes C3 89. ß (C3 9F) and ÿ (C3 BF) lie outside the range and stay as
        // they are.
        if (c == 0xC3 && i + 1 < text.size()) {
            unsigned char n = static_cast<unsigned char>(text[i + 1]);
            // U+00E0..U+00FE except U+00F7 (division sign) map down by 0x20.
            if (n >= 0xA0 && n <= 0xBE && n != 0xB7) n = static_cast<unsigned char>(n - 0x20);
            out += static_cast<char>(c);
            out += static_cast<char>(n);
            ++i;
            continue;
        }
        out += static_cast<char>(std::toupper(c));
    }
}

// Holds the style state for one pass over one text. Run moves the result out at the end, so a
// parser serves a single call.
class Parser {
public:
    Parser(float baseSize, Color baseColor) : baseSize_(baseSize), baseColor_(baseColor) {}

    std::vector<RichRun> Run(std::string_view text) {
        size_t i = 0;
        while (i < text.size()) {
            char c = text[i];
            if (c == '\n') {
                Break();
                ++i;
                continue;
            }
            if (c == '<') {
                // A '<' opens a tag only if its '>' comes before the next '<'. In "a < b <br>" the
                // first one is therefore plain text and the second still breaks the line.
                size_t close = text.find('>', i + 1);
                size_t nextOpen = text.find('<', i + 1);
                if (close != std::string_view::npos &&
                    (nextOpen == std::string_view::npos || close < nextOpen)) {
                    if (Apply(text.substr(i + 1, close - i - 1))) {
                        i = close + 1;
                        continue;
                    }
                }
            }
            // The search starts one past i so that a '<' which was refused as a tag is taken as
            // text. Starting at i would find it again and the loop would never advance.
            size_t end = text.find_first_of("<\n", i + 1);
            if (end == std::string_view::npos) end = text.size();
            AddText(text.substr(i, end - i));
            i = end;
        }
        return std::move(runs_);
    }

private:
    // The top of the stack is the innermost open tag; with none open the label's own style
    // applies.
    Color color() const { return colors_.empty() ? baseColor_ : colors_.back(); }
    float size() const { return sizes_.empty() ? baseSize_ : sizes_.back(); }

    void AddText(std::string_view piece) {
        std::string text;
        if (uppercase_ > 0)
            AppendUpper(text, piece);
        else
            text = piece;
        // Joins text to the run before it when the style is equal, which also puts a refused tag
        // back together with the words around it. A sprite or line break in between keeps the runs
        // apart.
        if (!runs_.empty()) {
            RichRun& last = runs_.back();
            if (last.kind == RichRun::Kind::Text && last.color == color() && last.size == size()) {
                last.text += text;
                return;
            }
        }
        RichRun run;
        run.text = std::move(text);
        run.color = color();
        run.size = size();
        runs_.push_back(std::move(run));
    }

    void Break() {
        RichRun run;
        run.kind = RichRun::Kind::LineBreak;
        run.color = color();
        run.size = size();
        runs_.push_back(run);
    }

    // Returns false when the tag is not one we understand; it is then shown as text.
    bool Apply(std::string_view inner) {
        auto tag = SplitTag(inner);
        if (!tag) return false;
        if (EqualsNoCase(tag->name, "br")) {
            if (tag->closing || tag->hasValue) return false;
            Break();
            return true;
        }
        if (EqualsNoCase(tag->name, "uppercase") || EqualsNoCase(tag->name, "allcaps")) {
            if (tag->hasValue) return false;
            if (tag->closing) {
                // A count rather than a flag, so with nested tags the inner closing tag does not
                // end the outer one. A surplus closing tag does nothing and is still swallowed.
                if (uppercase_ > 0) --uppercase_;
            } else {
                ++uppercase_;
            }
            return true;
        }
        if (EqualsNoCase(tag->name, "color")) {
            if (tag->closing) {
                if (tag->hasValue) return false;
                if (!colors_.empty()) colors_.pop_back();
                return true;
            }
            // A bare <color> has an empty value, matches no colour and so is shown as text.
            auto parsed = ParseRichColor(tag->value);
            if (!parsed) return false;
            colors_.push_back(*parsed);
            return true;
        }
        if (EqualsNoCase(tag->name, "size")) {
            if (tag->closing) {
                if (tag->hasValue) return false;
                if (!sizes_.empty()) sizes_.pop_back();
                return true;
            }
            std::string_view v = tag->value;
            bool percent = !v.empty() && v.back() == '%';
            if (percent) v.remove_suffix(1);
            auto n = ParseNumber(v);
            if (!n || *n < 0) return false;
            // The percentage is of the label's size, not of the enclosing tag's, so nested sizes
            // do not multiply. With a base of 20, 50% pushes 10 while a plain 50 pushes 50.
            sizes_.push_back(percent ? baseSize_ * *n / 100.0f : *n);
            return true;
        }
        if (EqualsNoCase(tag->name, "sprite")) {
            if (tag->closing || !tag->hasValue) return false;
            int index = -1;
            std::string_view v = Trim(tag->value);
            auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), index);
            // The number must fill the whole value: 3x fails on the leftover x, and -1 parses but
            // is refused as negative.
            if (ec != std::errc() || ptr != v.data() + v.size() || index < 0) return false;
            RichRun run;
            run.kind = RichRun::Kind::Sprite;
            run.sprite = index;
            run.color = color();
            run.size = size();
            runs_.push_back(run);
            return true;
        }
        return false;
    }

    float baseSize_;
    Color baseColor_;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    int uppercase_ = 0;
    std::vector<RichRun> runs_;
};

}  // namespace

// The number of digits after '#' picks the form: 3 or 6 give an opaque colour, 4 or 8 include
// alpha, and other lengths give none.
std::optional<Color> ParseRichColor(std::string_view value) {
    value = Trim(value);
    if (!value.empty() && value.front() == '#') {
        std::string_view hex = value.substr(1);
        std::vector<int> d;
        for (char c : hex) {
            int h = HexDigit(c);
            if (h < 0) return std::nullopt;
            d.push_back(h);
        }
        auto channel = [&](size_t i, bool shortForm) {
            // A short digit is doubled, which equals multiplying by 17: 8 becomes 0x88, or 136.
            // The long form joins two digits, so 80 gives 8 * 16 + 0 = 128.
            int v = shortForm ? d[i] * 17 : d[i] * 16 + d[i + 1];
            return static_cast<float>(v) / 255.0f;
        };
        switch (d.size()) {
            case 3:
                return Color(channel(0, true), channel(1, true), channel(2, true), 1);
            case 4:
                return Color(channel(0, true), channel(1, true), channel(2, true), channel(3, true));
            case 6:
                return Color(channel(0, false), channel(2, false), channel(4, false), 1);
            case 8:
                return Color(channel(0, false), channel(2, false), channel(4, false), channel(6, false));
            default:
                return std::nullopt;
        }
    }
    struct Named {
        const char* name;
        Color color;
    };
    static const Named kNames[] = {
        {"black", {0, 0, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"green", {0, 1, 0, 1}},
        {"orange", {1, 0.5f, 0, 1}},
        {"purple", {0.63f, 0.13f, 0.94f, 1}},
        {"red", {1, 0, 0, 1}},
        {"white", {1, 1, 1, 1}},
        {"yellow", {1, 1, 0, 1}},
        {"pink", {1, 0.41f, 0.71f, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
    };
    for (const auto& n : kNames)
        if (EqualsNoCase(value, n.name)) return n.color;
    return std::nullopt;
}

std::vector<RichRun> ParseRichText(std::string_view text, float baseSize, Color baseColor) {
    return Parser(baseSize, baseColor).Run(text);
}

std::vector<RichRun> PlainRuns(std::string_view text, float baseSize, Color baseColor) {
    std::vector<RichRun> runs;
    RichRun run;
    run.color = baseColor;
    run.size = baseSize;
    size_t start = 0;
    // Letting start equal the size covers text that ends in a newline: "a\n" gives the text run
    // and one break, then an empty piece that adds nothing. Empty text gives no runs.
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        std::string_view piece =
            text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        if (!piece.empty()) {
            run.kind = RichRun::Kind::Text;
            run.text = std::string(piece);
            runs.push_back(run);
        }
        if (nl == std::string_view::npos) break;
        RichRun br = run;
        br.kind = RichRun::Kind::LineBreak;
        br.text.clear();
        runs.push_back(br);
        start = nl + 1;
    }
    return runs;
}

// The size and colour passed in are arbitrary since only the characters are used. Sprites leave
// nothing behind.
std::string PlainText(std::string_view text) {
    std::string out;
    for (const auto& run : ParseRichText(text, 1, Color::White())) {
        if (run.kind == RichRun::Kind::Text)
            out += run.text;
        else if (run.kind == RichRun::Kind::LineBreak)
            out += '\n';
    }
    return out;
}

}  // namespace lumette::render
