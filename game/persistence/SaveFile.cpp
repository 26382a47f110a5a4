/*
 * Turns a save record into encrypted bytes and back in stateless steps that the caller chains:
 * ToJsonText then Encode to write, Decode then FromJsonText to read. Reading passes the text
 * through a bounded parse, a field reader and a range check, which all add to one list of
 * problems. Only text that is not a JSON object makes FromJsonText fail; other problems still
 * leave a record to play on.
 */
#include "game/persistence/SaveFile.h"

#include "engine/content/FieldVisitors.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/persistence/Rijndael.h"
#include "game/persistence/SaveLimits.h"

namespace lumette::save_file {

std::string ToJsonText(SaveData& record) {
    Json j;
    FieldWriter writer(j);
    writer.WriteRecord(record);
    return j.dump(4);
}

bool FromJsonText(std::string_view text, SaveData& out, std::string* why,
                  std::vector<std::string>* rejected) {
    std::vector<std::string> problems;
    Json j = save_limits::ParseBounded(text, &problems);
    for (std::string& cut : problems) cut = "game_data.dat: " + cut;
    if (j.is_discarded()) {
        if (why) *why = "the text is not JSON";
        return false;
    }
    if (!j.is_object()) {
        if (why) *why = "the JSON text is not an object";
        return false;
    }
    SaveData record;
    ReadContext ctx;
    ctx.file = "game_data.dat";
    ctx.strict = false;  // members this version does not know are ignored
    ctx.onError = [&problems](const std::string& message) { problems.push_back(message); };
    FieldReader reader(j, ctx);
    reader.ReadRecord(record);
    // Ranges are checked after the read, so they apply to whatever the reader accepted.
    for (std::string& change : save_limits::BoundRecord(record)) problems.push_back(ctx.file + ": " + change);
    // A hostile file can hold thousands of bad members: the first few say what is wrong.
    constexpr size_t kLogged = 20;
    for (size_t i = 0; i < problems.size() && i < kLogged; ++i) Log::Warning(problems[i]);
    if (problems.size() > kLogged)
        Log::Warning(fmt("game_data.dat: {0} more values rejected", problems.size() - kLogged));
    // Moved only once the log lines above have used the list; both early returns leave rejected
    // and out untouched.
    if (rejected) *rejected = std::move(problems);
    out = record;  // a callback's assignment keeps its own handlers: listeners of out stay registered
    return true;
}

std::optional<std::string> Encode(std::string_view jsonText, const SaveCipherSettings& settings) {
    return Rijndael().Encrypt(jsonText, settings.save_key_text, settings.save_iv_text);
}

std::optional<std::string> Decode(std::string_view bytes, const SaveCipherSettings& settings) {
    return Rijndael().Decrypt(bytes, settings.save_key_text, settings.save_iv_text);
}

}  // namespace lumette::save_file
