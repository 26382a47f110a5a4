#include "engine/content/FieldVisitors.h"

#include <cstdio>

#include "engine/core/Log.h"

namespace lumette {

void ReadContext::Error(const std::string& field, const std::string& message) {
    ++errors;
    std::string text = file;
    if (!objectPath.empty()) text += ": object '" + objectPath + "'";
    if (!field.empty()) text += ": field '" + field + "'";
    text += ": " + message;
    if (onError)
        onError(text);
    else
        Log::Error(text);
}

bool ReadVec(const Json& j, float* out, int n) {
    if (!j.is_array() || static_cast<int>(j.size()) != n) return false;
    for (int i = 0; i < n; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

Json WriteVec(const float* v, int n) {
    Json arr = Json::array();
    for (int i = 0; i < n; ++i) arr.push_back(v[i]);
    return arr;
}

bool ReadColor(const Json& j, Color& out) {
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        float c[4] = {0, 0, 0, 1};
        if (!ReadVec(j, c, static_cast<int>(j.size()))) return false;
        out = Color(c[0], c[1], c[2], c[3]);
        return true;
    }
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s.size() != 7 && s.size() != 9) return false;
        if (s[0] != '#') return false;
        unsigned v[4] = {0, 0, 0, 255};
        for (size_t i = 0; i < (s.size() - 1) / 2; ++i) {
            unsigned byte = 0;
            for (int k = 0; k < 2; ++k) {
                char ch = s[1 + i * 2 + k];
                int d = (ch >= '0' && ch <= '9')   ? ch - '0'
                        : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10
                        : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10
                                                   : -1;
                if (d < 0) return false;
                byte = byte * 16 + static_cast<unsigned>(d);
            }
            v[i] = byte;
        }
        out = Color(v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f);
        return true;
    }
    return false;
}

}  // namespace lumette
