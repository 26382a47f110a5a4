/*
 * Reads the save key and IV texts from JSON and accepts them only at the exact lengths the cipher
 * takes. Load goes through FromText to FromJson, each handing back either usable settings or a
 * reason, and logs that reason. Check reads the same file separately and strictly, collecting its
 * complaints in a list instead of stopping at the reader's first.
 */
#include "game/persistence/SaveCipherSettings.h"

#include "engine/content/Content.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/persistence/Rijndael.h"

namespace lumette {

bool SaveCipherSettings::Valid(std::string* why) const {
    auto fail = [&](const std::string& text) {
        if (why) *why = text;
        return false;
    };
    // size() counts bytes, not letters: in UTF-8 an "é" uses up two of the 32.
    if (save_key_text.size() != Rijndael::kKeyLength)
        return fail(fmt("field 'save_key_text': expected 32 characters, found {0}", save_key_text.size()));
    if (save_iv_text.size() != Rijndael::kIvLength)
        return fail(fmt("field 'save_iv_text': expected 16 characters, found {0}", save_iv_text.size()));
    return true;
}

std::optional<SaveCipherSettings> SaveCipherSettings::FromJson(const Json& settings, std::string* why) {
    if (!settings.is_object()) {
        if (why) *why = "expected an object";
        return std::nullopt;
    }
    SaveCipherSettings s;
    ReadContext ctx;
    ctx.strict = false;  // other settings live in the same file
    std::string first;
    // Only the first complaint is kept, since why holds a single message; ctx.errors decides
    // whether the read failed.
    ctx.onError = [&](const std::string& text) {
        if (first.empty()) first = text;
    };
    FieldReader reader(settings, ctx);
    reader.ReadRecord(s);
    if (ctx.errors > 0) {
        if (why) *why = first;
        return std::nullopt;
    }
    // Valid fills why itself, so a wrong length is reported without further work here.
    if (!s.Valid(why)) return std::nullopt;
    return s;
}

namespace {
// The file's JSON, or nothing with why naming the parser's complaint (line, column and what it met).
std::optional<Json> ParseSettings(const std::string& text, std::string& why) {
    // The parser reports bad text by throwing; catching it here lets callers deal with a plain
    // optional.
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        why = std::string("malformed JSON: ") + e.what();
        return std::nullopt;
    }
}
}  // namespace

std::optional<SaveCipherSettings> SaveCipherSettings::FromText(const std::string& text, std::string* why) {
    // The caller's why may be null, while ParseSettings needs a real string to write to.
    std::string problem;
    auto j = ParseSettings(text, problem);
    if (!j) {
        if (why) *why = problem;
        return std::nullopt;
    }
    return FromJson(*j, why);
}

std::optional<SaveCipherSettings> SaveCipherSettings::Load(Content& content) {
    auto text = content.ReadText("settings.json");
    if (!text) return std::nullopt;
    std::string why;
    auto s = FromText(*text, &why);
    if (!s) Log::Error("settings.json: " + why + "; saving is off until the save cipher settings are fixed");
    return s;
}

std::vector<std::string> SaveCipherSettings::Check(Content& content) {
    std::vector<std::string> errors;
    auto text = content.ReadText("settings.json");
    if (!text) return {"settings.json: cannot be read"};
    std::string problem;
    auto j = ParseSettings(*text, problem);
    if (!j) return {"settings.json: " + problem};
    // Checked before the field reader runs, so a file holding, say, an array gets one clear
    // message.
    if (!j->is_object()) return {fmt("settings.json: expected a JSON object, found {0}", j->type_name())};
    SaveCipherSettings s;
    ReadContext ctx;
    ctx.file = "settings.json";
    ctx.strict = true;  // a member nobody reads is a misspelt one
    ctx.onError = [&](const std::string& message) { errors.push_back(message); };
    FieldReader reader(*j, ctx);
    reader.ReadRecord(s);
    std::string why;
    // Lengths are tested only after a clean read, so a field the reader has already rejected is
    // not reported a second time for its length.
    if (errors.empty() && !s.Valid(&why)) errors.push_back("settings.json: " + why);
    return errors;
}

}  // namespace lumette
