#include "game/persistence/SaveFile.h"

#include "engine/content/FieldVisitors.h"
#include "engine/core/Log.h"
#include "game/persistence/Rijndael.h"

namespace lumette::save_file {

std::string ToJsonText(SaveData& record) {
    Json j;
    FieldWriter writer(j);
    writer.WriteRecord(record);
    return j.dump(4);
}

bool FromJsonText(std::string_view text, SaveData& out, std::string* why) {
    Json j = Json::parse(text.begin(), text.end(), nullptr, false);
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
    ctx.onError = [](const std::string& message) { Log::Warning(message); };
    FieldReader reader(j, ctx);
    reader.ReadRecord(record);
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
