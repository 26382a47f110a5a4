/*
 * Turns a Replay into line-based text and back. The writer emits one keyword line per value, with
 * save files in base64 and hashes and digests in fixed-width hex. The reader splits the text into
 * lines, hands each to a word reader and checks every value before storing it, giving up at the
 * first bad line with its number in the reason. The header line has to come first; after it the
 * keywords may come in any order, but touches must be in frame order and digest lines must follow
 * on from each other.
 */
#include "engine/input/Replay.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <type_traits>

#include "engine/core/Format.h"
#include "engine/core/Storage.h"

namespace lumette {

namespace {

constexpr int kDigestsPerLine = 16;
// This is 864000, well within an int, so a frame number checked against it can be narrowed without
// loss.
constexpr int kMostFrames = 60 * 60 * 60 * 4;  // four hours at 60 frames a second
constexpr size_t kMostFileBytes = 8u << 20;

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Three bytes make 24 bits, written as four 6-bit letters; a short last group is filled up with
// '='. "Hi" is 0x48 0x69, so n is 0x486900, its 6-bit parts are 18, 6 and 36, and the result is
// "SGk=".
std::string Base64(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // The cast to uint8_t matters where char is signed: a byte of 0x80 or more would otherwise
        // extend its sign over the bits of its neighbours.
        uint32_t n = static_cast<uint8_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= static_cast<uint8_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) n |= static_cast<uint8_t>(bytes[i + 2]);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[n & 63] : '=';
    }
    return out;
}

// Strict decoding: the length must be a multiple of four, and line breaks or other foreign
// characters are refused. Empty text gives an empty string, not a failure.
std::optional<std::string> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    for (size_t i = 0; i < text.size(); i += 4) {
        int pad = 0;
        uint32_t n = 0;
        for (size_t k = 0; k < 4; ++k) {
            char c = text[i + k];
            int v = 0;
            // Padding counts only as the third or fourth character of the last group, and nothing
            // but padding may follow it: "SGk=" passes, while "S===" and "SG=k" are refused.
            if (c == '=' && i + 4 == text.size() && k >= 2) {
                ++pad;
            } else if (pad > 0 || (v = value(c)) < 0) {
                return std::nullopt;
            }
            // Padding shifts in six zero bits, which keeps the real bytes at the same positions as
            // in a full group.
            n = (n << 6) | static_cast<uint32_t>(v);
        }
        out += static_cast<char>((n >> 16) & 255);
        // One '=' leaves two bytes in the group, two leave one.
        if (pad < 2) out += static_cast<char>((n >> 8) & 255);
        if (pad < 1) out += static_cast<char>(n & 255);
    }
    return out;
}

const char* KindName(InputSystem::Kind kind) {
    switch (kind) {
        case InputSystem::Kind::begin:
            return "begin";
        case InputSystem::Kind::move:
            return "move";
        case InputSystem::Kind::end:
            return "end";
        case InputSystem::Kind::cancel:
            return "cancel";
    }
    return "?";
}

// Compares against KindName, so the words written and the words accepted cannot drift apart.
std::optional<InputSystem::Kind> KindOf(const std::string& name) {
    for (auto k : {InputSystem::Kind::begin, InputSystem::Kind::move, InputSystem::Kind::end,
                   InputSystem::Kind::cancel})
        if (name == KindName(k)) return k;
    return std::nullopt;
}

// One line read word by word, as the format writes it (the standard streams would bring the locale
// machinery into the web download for this alone). A number must be the whole word; once a read fails,
// every later one fails too, so a chain of reads is checked once at its end.
class ReplayWords {
public:
    // Keeps only a view, so the line's text must outlive the reader.
    explicit ReplayWords(std::string_view line) : rest_(line) {}
    explicit operator bool() const { return ok_; }
    ReplayWords& operator>>(std::string& out) {
        std::string_view word = Next();
        // A failed read leaves the target as it was, so callers see the value they set beforehand.
        if (ok_) out = std::string(word);
        return *this;
    }
    template <class I>
    ReplayWords& operator>>(I& out) {
        std::string_view word = Next();
        if (!ok_) return *this;
        if constexpr (std::is_floating_point_v<I>) {
            std::string copy(word);  // strtof needs its end; from_chars has no floats in this libc++
            char* end = nullptr;
            if constexpr (std::is_same_v<I, float>)
                out = std::strtof(copy.c_str(), &end);
            else
                out = static_cast<I>(std::strtod(copy.c_str(), &end));
            // Stopping short of the word's end, as in "12x", is a failure. Words such as "nan" and
            // "inf" do pass here, so the caller has to check for finite values.
            ok_ = end == copy.c_str() + copy.size();
        } else {
            // from_chars also fails on a number too large for the type and on a minus sign for an
            // unsigned one.
            auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
            ok_ = ec == std::errc() && end == word.data() + word.size();
        }
        return *this;
    }
    // The rest of the line after its leading blanks.
    std::string Rest() {
        Skip();
        return std::string(rest_);
    }

private:
    void Skip() {
        while (!rest_.empty() && std::isspace(static_cast<unsigned char>(rest_.front())))
            rest_.remove_prefix(1);
    }
    std::string_view Next() {
        if (!ok_) return {};
        Skip();
        size_t n = 0;
        while (n < rest_.size() && !std::isspace(static_cast<unsigned char>(rest_[n]))) ++n;
        std::string_view word = rest_.substr(0, n);
        rest_.remove_prefix(n);
        // Running out of words counts as a failure; this is what ends a loop that reads to the end
        // of a line.
        ok_ = n > 0;
        return word;
    }
    std::string_view rest_;
    bool ok_ = true;
};

// Floats written so that they read back to the same bits.
std::string Exact(float v) {
    char buf[32];
    // Nine significant digits tell any two finite floats apart: 0.1f becomes "0.100000001". The
    // longest finite result, such as "-1.23456789e-38", is 15 characters and fits the buffer.
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
    return buf;
}

std::string Hex(uint64_t v, int digits) {
    char buf[24];
    // Pads with zeros, so 0x1a2b at 8 digits becomes "00001a2b"; the reader insists on the exact
    // width and on lowercase.
    std::snprintf(buf, sizeof buf, "%0*llx", digits, static_cast<unsigned long long>(v));
    return buf;
}

}  // namespace

bool PlainSceneName(const std::string& name) {
    // The characters are taken as unsigned char because isalnum is undefined for negative values.
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
}

std::string WriteReplay(const Replay& r) {
    using std::to_string;
    std::string out = "lumette-replay 1\n";
    out += "seed " + to_string(r.seed) + "\n";
    out += "screen " + to_string(r.width) + " " + to_string(r.height) + "\n";
    out += "frames " + to_string(r.frames) + "\n";
    // Left out when it equals the default, which a freshly built Replay in the reader already
    // holds; the same goes for the next two lines.
    if (r.scene != "_index") out += "scene " + r.scene + "\n";
    if (!r.remake.empty()) out += "remake " + r.remake + "\n";
    if (r.videoStandIn) out += "video-stand-in on\n";
    // An empty file gives a line that ends after the name and a blank; the reader takes the
    // missing word as zero bytes.
    for (const auto& [name, bytes] : r.files) out += "file " + name + " " + Base64(bytes) + "\n";
    for (const auto& [path, hash] : r.content) out += "content " + path + " " + Hex(hash, 16) + "\n";
    for (const auto& t : r.touches) {
        out +=
            "touch " + to_string(t.frame) + " " + KindName(t.event.kind) + " " + to_string(t.event.fingerId);
        if (t.event.hasPosition) out += " " + Exact(t.event.position.x) + " " + Exact(t.event.position.y);
        out += "\n";
    }
    for (const auto& s : r.screens)
        out +=
            "screen-at " + to_string(s.frame) + " " + to_string(s.width) + " " + to_string(s.height) + "\n";
    // Each line opens with the index of its first digest: 20 digests give "digest 0" with 16
    // values and "digest 16" with 4.
    for (size_t i = 0; i < r.digests.size(); i += kDigestsPerLine) {
        // Appended piece by piece: GCC 12 at -O3 warns falsely on a literal joined to a temporary here.
        out += "digest ";
        out += to_string(i);
        for (size_t k = i; k < r.digests.size() && k < i + kDigestsPerLine; ++k) {
            out += ' ';
            out += Hex(r.digests[k], 8);
        }
        out += "\n";
    }
    // dump() without an indent stays on one line and escapes newlines inside strings, as a
    // line-based format needs.
    out += "facts " + r.facts.dump() + "\n";
    return out;
}

std::optional<Replay> ReadReplay(const std::string& text, std::string& why) {
    Replay r;
    std::string_view rest = text;
    int lineNumber = 0;
    bool headed = false;
    auto fail = [&](const std::string& what) {
        why = fmt("line {0}: {1}", lineNumber, what);
        return std::nullopt;
    };
    // Frames are read as long long and checked here before they are narrowed to int.
    auto frameOk = [](long long f) { return f >= 0 && f <= kMostFrames; };
    while (!rest.empty()) {
        size_t newline = rest.find('\n');
        std::string_view raw = rest.substr(0, newline);
        // The last line may lack its newline; the whole remainder is then consumed and the loop
        // ends.
        rest.remove_prefix(newline == std::string_view::npos ? rest.size() : newline + 1);
        ++lineNumber;
        // Accepts files whose lines end in CR LF.
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        if (raw.empty() || raw[0] == '#') continue;
        ReplayWords line(raw);
        std::string key;
        line >> key;
        if (!headed) {
            int version = 0;
            if (key != "lumette-replay" || !(line >> version) || version != 1)
                return fail("not a replay (it must start with \"lumette-replay 1\")");
            headed = true;
            continue;
        }
        if (key == "seed") {
            if (!(line >> r.seed)) return fail("seed takes a number");
        } else if (key == "screen") {
            if (!(line >> r.width >> r.height) || r.width < 16 || r.height < 16 || r.width > 8192 ||
                r.height > 8192)
                return fail("screen takes a width and a height in pixels");
        } else if (key == "frames") {
            long long f = -1;
            if (!(line >> f) || !frameOk(f)) return fail("frames takes a count of frames");
            r.frames = static_cast<int>(f);
        } else if (key == "scene") {
            std::string scene;
            // The read is not checked by itself: a missing word leaves the name empty, which
            // PlainSceneName refuses.
            line >> scene;
            if (!PlainSceneName(scene)) return fail("scene takes a plain scene name");
            r.scene = scene;
        } else if (key == "remake") {
            r.remake = line.Rest();
        } else if (key == "video-stand-in") {
            std::string on;
            line >> on;
            if (on != "on" && on != "off") return fail("video-stand-in takes on or off");
            r.videoStandIn = on == "on";
        } else if (key == "file") {
            std::string name, data;
            line >> name >> data;
            if (!Storage::IsBareName(name)) return fail("file takes a bare file name");
            auto bytes = FromBase64(data);
            // The limit applies to the decoded bytes, not to the longer base64 text.
            if (!bytes || bytes->size() > kMostFileBytes)
                return fail("the bytes of " + name + " are not base64");
            r.files.emplace_back(name, std::move(*bytes));
        } else if (key == "content") {
            std::string path, hex;
            line >> path >> hex;
            // These checks come before stoull, which would throw on text without digits; 16 hex
            // digits always fit in 64 bits.
            if (path.empty() || hex.size() != 16 ||
                hex.find_first_not_of("0123456789abcdef") != std::string::npos)
                return fail("content takes a path and a 16-digit hash");
            r.content.emplace_back(path, std::stoull(hex, nullptr, 16));
        } else if (key == "touch") {
            long long f = -1;
            std::string kind;
            ReplayTouch t;
            line >> f >> kind >> t.event.fingerId;
            auto k = KindOf(kind);
            if (!line || !frameOk(f) || !k)
                return fail("touch takes a frame, begin/move/end/cancel and a finger");
            t.frame = static_cast<int>(f);
            t.event.kind = *k;
            float x = 0, y = 0;
            // The place is optional here: an end or cancel may come without one, and the checks
            // below refuse a begin or move that lacks it.
            t.event.hasPosition = static_cast<bool>(line >> x >> y);
            if (t.event.hasPosition && !(std::isfinite(x) && std::isfinite(y)))
                return fail("touch at no place");
            if (!t.event.hasPosition && t.event.kind != InputSystem::Kind::end &&
                t.event.kind != InputSystem::Kind::cancel)
                return fail("a begin or move touch needs its place");
            t.event.position = Vec2(x, y);
            // Equal frames are fine, since several touches can fall in one frame. The replayer
            // stops at the first touch of a later frame, so one out of order would be queued late.
            if (!r.touches.empty() && r.touches.back().frame > t.frame)
                return fail("touches out of frame order");
            r.touches.push_back(t);
        } else if (key == "screen-at") {
            long long f = -1;
            ReplayScreen s;
            if (!(line >> f >> s.width >> s.height) || !frameOk(f) || s.width < 1 || s.height < 1)
                return fail("screen-at takes a frame, a width and a height");
            s.frame = static_cast<int>(f);
            r.screens.push_back(s);
        } else if (key == "digest") {
            size_t from = 0;
            // The index must equal the number of digests read so far, so a lost, repeated or
            // swapped line is noticed: after 16 digests only "digest 16" will do.
            if (!(line >> from) || from != r.digests.size()) return fail("digests out of order");
            std::string hex;
            while (line >> hex) {
                if (hex.size() != 8 || hex.find_first_not_of("0123456789abcdef") != std::string::npos)
                    return fail("a digest is 8 hex digits");
                if (r.digests.size() >= static_cast<size_t>(kMostFrames)) return fail("too many digests");
                r.digests.push_back(static_cast<uint32_t>(std::stoul(hex, nullptr, 16)));
            }
        } else if (key == "facts") {
            // With exceptions turned off, bad JSON comes back as a discarded value, which the next
            // line tests.
            Json facts = Json::parse(line.Rest(), nullptr, false);
            if (facts.is_discarded() || !facts.is_object()) return fail("facts take a JSON object");
            r.facts = std::move(facts);
        } else {
            return fail("unknown line \"" + key + "\"");
        }
    }
    if (!headed) {
        why = "empty: not a replay";
        return std::nullopt;
    }
    // Checked only at the end because the frames line may come after the digests. Without a frames
    // line the count is 0, so any digest fails here.
    if (r.digests.size() > static_cast<size_t>(r.frames)) {
        why = "more digests than frames";
        return std::nullopt;
    }
    return r;
}

}  // namespace lumette
