#pragma once
// A shared, read-only data asset loaded from content/data/NAME.json: {"type": "...", "fields": {...}}.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"

namespace lumette {

class FieldReader;
class FieldWriter;

class DataAsset {
public:
    virtual ~DataAsset() = default;
    std::string assetName;  // the file name it was loaded from, without ".json"
    virtual const char* TypeName() const = 0;
    virtual void VisitFields(FieldReader&) = 0;
    virtual void VisitFields(FieldWriter&) = 0;
    // A working copy the game may change without touching the shared asset.
    virtual std::shared_ptr<DataAsset> CloneAsset() const = 0;
    // Mistakes the fields alone cannot show (a name that points nowhere), one per entry, "field: what";
    // the loader reports them with the file like any other content error.
    virtual std::vector<std::string> Problems() const { return {}; }
};

#define LUMETTE_DATA_ASSET(Type)                                        \
public:                                                                 \
    LUMETTE_REFLECTED_TYPE(Type)                                        \
    std::shared_ptr<::lumette::DataAsset> CloneAsset() const override { \
        return std::make_shared<Type>(*this);                           \
    }                                                                   \
    std::shared_ptr<Type> Copy() const {                                \
        return std::make_shared<Type>(*this);                           \
    }                                                                   \
                                                                        \
private:

}  // namespace lumette
