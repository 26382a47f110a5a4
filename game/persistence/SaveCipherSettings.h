#pragma once
// The save cipher's key and IV texts, read from content/settings.json. There is no built-in key: a
// missing or malformed setting disables saving (reported) rather than writing with a guessed key.
#include <optional>
#include <string>
#include <vector>

#include "engine/content/FieldVisitors.h"

namespace lumette {

class Content;

struct SaveCipherSettings {
    std::string save_key_text;  // 32 characters
    std::string save_iv_text;   // 16 characters

    template <class V>
    void Fields(V& v) {
        v("save_key_text", save_key_text);
        v("save_iv_text", save_iv_text);
    }

    bool Valid(std::string* why = nullptr) const;

    // From the settings object ({"save_key_text": ..., ...}); nothing, with why, when it does not serve.
    static std::optional<SaveCipherSettings> FromJson(const Json& settings, std::string* why);
    static std::optional<SaveCipherSettings> FromText(const std::string& text, std::string* why);
    // From settings.json of the content folder; errors are logged with the file and the field.
    static std::optional<SaveCipherSettings> Load(Content& content);
    // The content check of settings.json: every mistake, members nobody reads included, each naming the
    // file and the field. Empty when the file serves.
    static std::vector<std::string> Check(Content& content);
};

}  // namespace lumette
