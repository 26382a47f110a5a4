/*
 * Holds the parts of field reading that need no per-type template code: error reporting, key
 * lookup, object references, data assets, and vector and colour conversion. FieldReader::Read
 * picks the branch for a field's type and calls in here. A mistake ends in ReadContext::Error,
 * which counts it and returns, so one pass can report several. Object references are finished
 * later, by a fixup handed to resolveRef.
 */
#include "engine/content/FieldVisitors.h"

#include <cstdio>

#include "engine/core/Log.h"

namespace lumette {

// Empty parts are left out, so a full message reads "a.json: object 'root/door': field 'speed':
// expected a number". The count rises whether or not onError is set.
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

// The key is marked even when absent, which does no harm, as ReportUnknown walks the node's own
// keys. The pointer leads into node_ and lasts only as long as that JSON.
const Json* FieldReader::Field(const char* name) {
    seen_.insert(name);
    auto it = node_.find(name);
    return it == node_.end() ? nullptr : &*it;
}

// Keeps slot as a raw pointer until the fixup runs, so the field must not move before then. This
// is why Read resizes a vector before reading its elements.
void FieldReader::ReadRef(const Json& j, const std::string& path, void* slot,
                          bool (*assign)(void* slot, GameObject*)) {
    if (!j.is_string()) return ctx_.Error(path, "expected an object path");
    if (!ctx_.resolveRef) return ctx_.Error(path, "object references are not allowed here");
    std::string target = j.get<std::string>();
    // The fixup runs after this reader is gone: it keeps its own copy of where it was read.
    ReadContext site;
    // Only what Error uses is copied; the loading hooks stay unset.
    site.file = ctx_.file;
    site.objectPath = ctx_.objectPath;
    site.onError = ctx_.onError;
    std::string where = path;
    // Has to be mutable because Error is not const: it raises the count in the captured site.
    ctx_.resolveRef(target, [slot, assign, site, where, target](GameObject* go) mutable {
        if (!go) return site.Error(where, "no object at \"" + target + "\"");
        if (!assign(slot, go))
            site.Error(where, "object \"" + target + "\" has no component of the needed type");
    });
}

// Null means the mistake is already reported, so Read just returns and the field keeps its old
// value. Matching the asset's type is left to Read.
std::shared_ptr<DataAsset> FieldReader::FindAsset(const Json& j, const std::string& path) {
    if (!j.is_string()) {
        ctx_.Error(path, "expected a data asset name");
        return nullptr;
    }
    if (!ctx_.loadAsset) {
        ctx_.Error(path, "data assets are not allowed here");
        return nullptr;
    }
    auto asset = ctx_.loadAsset(j.get<std::string>());
    if (!asset) ctx_.Error(path, "no data asset named \"" + j.get<std::string>() + "\"");
    return asset;
}

void FieldReader::WrongAssetType(const std::string& path, const Json& j, const DataAsset& asset,
                                 const char* wanted) {
    ctx_.Error(path,
               "data asset \"" + j.get<std::string>() + "\" is a " + asset.TypeName() + ", not a " + wanted);
}

void FieldReader::OutOfRange(const std::string& path, const Json& j) {
    ctx_.Error(path, "value out of range: " + j.dump());
}

bool FieldReader::ExpectList(const Json& j, const std::string& path) {
    if (j.is_array()) return true;
    ctx_.Error(path, "expected a list");
    return false;
}

std::string FieldReader::IndexPath(const std::string& path, size_t i) {
    return path + "[" + std::to_string(i) + "]";
}

// Elements are written as they are checked, so a false result can leave the first ones changed:
// [1, 2, "x"] with n = 3 fills out[0] and out[1], then fails.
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

// List components are taken as they stand, while text bytes are divided by 255. Alpha defaults to
// opaque in both forms, and out is untouched on failure.
bool ReadColor(const Json& j, Color& out) {
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        float c[4] = {0, 0, 0, 1};
        if (!ReadVec(j, c, static_cast<int>(j.size()))) return false;
        out = Color(c[0], c[1], c[2], c[3]);
        return true;
    }
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        // Either '#' and three pairs of digits, or four pairs with alpha. Checking the size first
        // also keeps s[0] off an empty text.
        if (s.size() != 7 && s.size() != 9) return false;
        if (s[0] != '#') return false;
        unsigned v[4] = {0, 0, 0, 255};
        // Seven characters give (7 - 1) / 2 = 3 pairs, so v[3] keeps its 255.
        for (size_t i = 0; i < (s.size() - 1) / 2; ++i) {
            unsigned byte = 0;
            for (int k = 0; k < 2; ++k) {
                char ch = s[1 + i * 2 + k];
                int d = (ch >= '0' && ch <= '9')   ? ch - '0'
                        : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10
                        : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10
                                                   : -1;
                if (d < 0) return false;
                // In "#ff8000" the second pair "80" gives 8 * 16 + 0 = 128, or about 0.502 after
                // the division.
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
