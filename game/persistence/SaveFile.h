#pragma once
// The save file's format, without the manager: the record as indented JSON (members in declaration
// order, enumerations as integers), encrypted whole. Shared by the game, the save tool and the fuzzer.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/persistence/SaveCipherSettings.h"
#include "game/persistence/SaveData.h"

namespace lumette {

namespace save_file {

std::string ToJsonText(SaveData& record);
// Reads a record's JSON text over a new record: missing members keep the defaults, unknown ones are
// ignored, a member of the wrong kind or out of its range is logged and keeps its default, lists and
// texts are cut and counters held to the limits of save_limits. Each such change is described in
// rejected (the record then loses something the file held). False (why says) when the text is not a
// JSON object.
bool FromJsonText(std::string_view text, SaveData& out, std::string* why,
                  std::vector<std::string>* rejected = nullptr);

// Cipher text of the JSON text, or nothing (logged) when it cannot be encrypted.
std::optional<std::string> Encode(std::string_view jsonText, const SaveCipherSettings& settings);
// The JSON text of the file's bytes, or nothing (logged) when they do not decrypt.
std::optional<std::string> Decode(std::string_view bytes, const SaveCipherSettings& settings);

}  // namespace save_file

}  // namespace lumette
