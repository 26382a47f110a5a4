#pragma once
// The visitors that walk a class's declared Fields(): read from JSON, write to JSON, remap references.
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/ui/PictureNames.h"

namespace lumette {

using Json = nlohmann::ordered_json;

class GameObject;

// Where a read happens and what it may reach; errors name the file, the object path and the field.
struct ReadContext {
    std::string file;
    std::string objectPath;
    bool strict = true;  // content: unknown fields are errors; save files: ignored
    std::function<void(const std::string& message)> onError;
    // Deferred reference fixups, run once every object of the file exists.
    std::function<void(const std::string& path, std::function<void(GameObject*)> assign)> resolveRef;
    std::function<std::shared_ptr<DataAsset>(const std::string& name)> loadAsset;
    std::function<bool(const std::string& name)> templateExists;
    std::function<bool(const std::string& name)> pictureExists;  // unset: any picture name is taken
    int errors = 0;

    void Error(const std::string& field, const std::string& message);
};

// Assigns a resolved object to a Ref<T>: the object itself, or its component of type T.
template <class T>
void AssignRefTarget(Ref<T>& ref, GameObject* target);

class FieldReader {
public:
    FieldReader(const Json& node, ReadContext& ctx, std::string fieldPrefix = {})
        : node_(node), ctx_(ctx), prefix_(std::move(fieldPrefix)) {}

    // Reads every declared field of a record and reports keys nobody declared.
    template <class R>
    void ReadRecord(R& record) {
        if (!node_.is_object()) {
            ctx_.Error(prefix_, "expected an object");
            return;
        }
        record.Fields(*this);
        ReportUnknown();
    }

    template <class F>
    void operator()(const char* name, F& field) {
        if (const Json* value = Field(name)) Read(*value, field, Join(name));
    }

    // Marks a key as handled by the caller, so it is not reported as unknown.
    void Ignore(const std::string& name) { seen_.insert(name); }

    void ReportUnknown() {
        if (!ctx_.strict || !node_.is_object()) return;
        for (auto it = node_.begin(); it != node_.end(); ++it)
            if (!seen_.count(it.key())) ctx_.Error(Join(it.key()), "unknown field");
    }

    template <class F>
    void Read(const Json& j, F& field, const std::string& path);

private:
    // What is common to every field type stays out of the per-type template code: each field type of
    // the game's classes would otherwise carry its own copy of it in the web download.
    const Json* Field(const char* name);  // marks the key seen; null when absent (the default stays)
    void ReadRef(const Json& j, const std::string& path, void* slot, bool (*assign)(void* slot, GameObject*));
    std::shared_ptr<DataAsset> FindAsset(const Json& j, const std::string& path);
    void WrongAssetType(const std::string& path, const Json& j, const DataAsset& asset, const char* wanted);
    void OutOfRange(const std::string& path, const Json& j);
    bool ExpectList(const Json& j, const std::string& path);
    static std::string IndexPath(const std::string& path, size_t i);
    std::string Join(const std::string& name) const { return prefix_.empty() ? name : prefix_ + "." + name; }
    const Json& node_;
    ReadContext& ctx_;
    std::string prefix_;
    std::set<std::string> seen_;
};

class FieldWriter {
public:
    explicit FieldWriter(Json& out) : out_(out) {}
    template <class R>
    void WriteRecord(R& record) {
        out_ = Json::object();
        record.Fields(*this);
    }
    template <class F>
    void operator()(const char* name, F& field) {
        out_[name] = Write(field);
    }
    template <class F>
    static Json Write(F& field);

private:
    Json& out_;
};

// Points references that target objects inside a cloned subtree at their copies.
class RefRemapper {
public:
    explicit RefRemapper(const std::map<const Object*, Object*>& map) : map_(map) {}
    template <class F>
    void operator()(const char*, F& field) {
        Remap(field);
    }
    template <class F>
    void Remap(F& field) {
        if constexpr (IsRef<F>::value) {
            Object* o = field.object();
            if (!o) return;
            auto it = map_.find(o);
            if (it != map_.end()) {
                using T = typename IsRef<F>::Target;
                field = Ref<T>(dynamic_cast<T*>(it->second));
            }
        } else if constexpr (IsVector<F>::value) {
            for (auto& e : field) Remap(e);
        } else if constexpr (IsMap<F>::value) {
            for (auto& [key, value] : field) Remap(value);
        } else if constexpr (HasFields<F>) {
            field.Fields(*this);
        }
    }

private:
    const std::map<const Object*, Object*>& map_;
};

// ---- value conversions ------------------------------------------------------------------------------

bool ReadColor(const Json& j, Color& out);

// Adds "field: VALUE is outside LOW to HIGH" to problems when value is out of the range (or not a number).
inline void CheckRange(std::vector<std::string>& problems, const char* field, double value, double low,
                       double high) {
    if (value >= low && value <= high) return;
    Json shown = value;
    problems.push_back(std::string(field) + ": " + shown.dump() + " is outside " + Json(low).dump() + " to " +
                       Json(high).dump());
}

// Stores an integer JSON value in out when out's type can hold it; false (out untouched) otherwise.
template <class I>
bool IntegerInRange(const Json& j, I& out) {
    using L = std::numeric_limits<I>;
    if (j.is_number_unsigned()) {
        auto v = j.get<unsigned long long>();
        if (v > static_cast<unsigned long long>(L::max())) return false;
        out = static_cast<I>(v);
        return true;
    }
    auto v = j.get<long long>();
    if constexpr (L::is_signed) {
        if (v < static_cast<long long>(L::min()) || v > static_cast<long long>(L::max())) return false;
    } else {
        if (v < 0 || static_cast<unsigned long long>(v) > static_cast<unsigned long long>(L::max()))
            return false;
    }
    out = static_cast<I>(v);
    return true;
}
bool ReadVec(const Json& j, float* out, int n);
Json WriteVec(const float* v, int n);

template <class F>
void FieldReader::Read(const Json& j, F& field, const std::string& path) {
    if constexpr (std::is_same_v<F, Json>) {
        field = j;
    } else if constexpr (std::is_same_v<F, bool>) {
        if (!j.is_boolean()) return ctx_.Error(path, "expected true or false");
        field = j.get<bool>();
    } else if constexpr (std::is_enum_v<F>) {
        if (j.is_number_integer()) {
            std::underlying_type_t<F> value{};
            if (!IntegerInRange(j, value)) return OutOfRange(path, j);
            field = static_cast<F>(value);
        } else if (j.is_string()) {
            if (!EnumFromName(j.get<std::string>(), field))
                ctx_.Error(path, "unknown value \"" + j.get<std::string>() + "\"");
        } else {
            ctx_.Error(path, "expected a number or a name");
        }
    } else if constexpr (std::is_integral_v<F>) {
        if (!j.is_number_integer()) return ctx_.Error(path, "expected an integer");
        if (!IntegerInRange(j, field)) return OutOfRange(path, j);
    } else if constexpr (std::is_floating_point_v<F>) {
        if (!j.is_number()) return ctx_.Error(path, "expected a number");
        double value = j.get<double>();
        // Beyond the field's range the conversion is undefined; such a value is never meant.
        if (!(std::fabs(value) <= static_cast<double>(std::numeric_limits<F>::max())))
            return OutOfRange(path, j);
        field = static_cast<F>(value);
    } else if constexpr (std::is_same_v<F, std::string>) {
        if (!j.is_string()) return ctx_.Error(path, "expected a text");
        field = j.get<std::string>();
    } else if constexpr (std::is_same_v<F, PictureName>) {
        if (!j.is_string()) return ctx_.Error(path, "expected a picture name");
        field = j.get<std::string>();
        if (ctx_.pictureExists && !field.empty() && !ctx_.pictureExists(field))
            ctx_.Error(path, "no picture named \"" + field + "\" (neither a drawn icon nor in " +
                                 kIconAtlasIndexFile + ")");
    } else if constexpr (std::is_same_v<F, Vec2> || std::is_same_v<F, Vec3> || std::is_same_v<F, Vec4>) {
        constexpr int n = F::length();
        if (!ReadVec(j, &field[0], n)) return ctx_.Error(path, "expected " + std::to_string(n) + " numbers");
    } else if constexpr (std::is_same_v<F, Quat>) {
        float e[4] = {0, 0, 0, 1};
        if (j.is_array() && j.size() == 3 && ReadVec(j, e, 3)) {
            field = math::Euler(Vec3(e[0], e[1], e[2]));
        } else if (j.is_array() && j.size() == 4 && ReadVec(j, e, 4)) {
            field = Quat(e[3], e[0], e[1], e[2]);
        } else {
            ctx_.Error(path, "expected 3 angles in degrees or a quaternion x, y, z, w");
        }
    } else if constexpr (std::is_same_v<F, Color>) {
        if (!ReadColor(j, field)) ctx_.Error(path, "expected a colour: [r, g, b(, a)] or \"#rrggbb(aa)\"");
    } else if constexpr (std::is_same_v<F, Template>) {
        if (j.is_null()) {
            field = Template{};
            return;
        }
        if (!j.is_string()) return ctx_.Error(path, "expected a template name");
        field.name = j.get<std::string>();
        if (ctx_.templateExists && !field.name.empty() && !ctx_.templateExists(field.name))
            ctx_.Error(path, "no template named \"" + field.name + "\"");
    } else if constexpr (IsRef<F>::value) {
        if (j.is_null()) {
            field.reset();
            return;
        }
        ReadRef(j, path, &field, [](void* slot, GameObject* go) {
            F& ref = *static_cast<F*>(slot);
            AssignRefTarget(ref, go);
            return static_cast<bool>(ref);
        });
    } else if constexpr (IsAsset<F>::value) {
        using T = typename IsAsset<F>::Target;
        if (j.is_null()) {
            field.reset();
            return;
        }
        auto asset = FindAsset(j, path);
        if (!asset) return;
        field = std::dynamic_pointer_cast<T>(asset);
        if (!field) WrongAssetType(path, j, *asset, T::kTypeName);
    } else if constexpr (IsVector<F>::value) {
        if (!ExpectList(j, path)) return;
        field.clear();
        field.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) Read(j[i], field[i], IndexPath(path, i));
    } else if constexpr (IsMap<F>::value) {
        if (!j.is_object()) return ctx_.Error(path, "expected an object of named values");
        field.clear();
        for (auto it = j.begin(); it != j.end(); ++it)
            Read(it.value(), field[it.key()], path + "." + it.key());
    } else if constexpr (HasFields<F>) {
        // A record that is a list at heart (an authored event list) may be written as the bare list.
        if constexpr (requires { F::kReadsFromList; }) {
            if (j.is_array()) return Read(j, field.ListItems(), path);
        }
        FieldReader nested(j, ctx_, path);
        nested.ReadRecord(field);
    } else {
        static_assert(sizeof(F) == 0, "this field type cannot be read from content");
    }
}

template <class F>
Json FieldWriter::Write(F& field) {
    if constexpr (std::is_same_v<F, Json> || std::is_same_v<F, bool> || std::is_same_v<F, std::string>) {
        return field;
    } else if constexpr (std::is_same_v<F, PictureName>) {
        return static_cast<const std::string&>(field);
    } else if constexpr (std::is_enum_v<F>) {
        return static_cast<long long>(field);
    } else if constexpr (std::is_arithmetic_v<F>) {
        return field;
    } else if constexpr (std::is_same_v<F, Vec2> || std::is_same_v<F, Vec3> || std::is_same_v<F, Vec4>) {
        return WriteVec(&field[0], F::length());
    } else if constexpr (std::is_same_v<F, Quat>) {
        float q[4] = {field.x, field.y, field.z, field.w};
        return WriteVec(q, 4);
    } else if constexpr (std::is_same_v<F, Color>) {
        float c[4] = {field.r, field.g, field.b, field.a};
        return WriteVec(c, 4);
    } else if constexpr (std::is_same_v<F, Template>) {
        return field.name;
    } else if constexpr (IsRef<F>::value) {
        return nullptr;  // references are content-only
    } else if constexpr (IsAsset<F>::value) {
        return field ? Json(field->assetName) : Json(nullptr);
    } else if constexpr (IsVector<F>::value) {
        Json arr = Json::array();
        for (auto& e : field) arr.push_back(Write(e));
        return arr;
    } else if constexpr (IsMap<F>::value) {
        Json obj = Json::object();
        for (auto& [key, value] : field) obj[key] = Write(value);
        return obj;
    } else if constexpr (HasFields<F>) {
        Json obj;
        FieldWriter w(obj);
        w.WriteRecord(field);
        return obj;
    } else {
        static_assert(sizeof(F) == 0, "this field type cannot be written");
    }
}

}  // namespace lumette
