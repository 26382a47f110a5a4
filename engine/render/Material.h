#pragma once
// How a surface is shaded: a shader name and named colour, float and texture properties.
// Shared materials are data assets (content/data/NAME.json, {"type": "Material", ...}); a renderer's own
// copy is made on first use of MeshRenderer::material(), so changing it leaves the others alone.
#include <map>
#include <memory>
#include <string>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldVisitors.h"
#include "engine/core/Math.h"

namespace lumette {

class Texture;

class Material : public DataAsset {
    LUMETTE_DATA_ASSET(Material)
public:
    static constexpr const char* kMainColor = "_BaseColor";
    static constexpr const char* kMainTexture = "_MainTex";

    std::string shader = "toon";
    std::map<std::string, Color> colors;
    std::map<std::string, float> floats;
    std::map<std::string, std::string> textures;  // texture or sprite names from content
    bool transparent = false;                     // drawn after opaque surfaces, blended by alpha
    int renderQueue = 0;                          // within its pass, lower draws first

    template <class V>
    void Fields(V& v) {
        v("shader", shader);
        v("colors", colors);
        v("floats", floats);
        v("textures", textures);
        v("transparent", transparent);
        v("renderQueue", renderQueue);
    }

    Material() = default;
    explicit Material(std::string shaderName) : shader(std::move(shaderName)) {}

    bool HasProperty(const std::string& name) const;
    void SetColor(const std::string& name, const Color& c) { colors[name] = c; }
    // A missing colour reads as transparent black.
    Color GetColor(const std::string& name) const;
    Color color() const { return GetColor(kMainColor); }
    void SetMainColor(const Color& c) { SetColor(kMainColor, c); }
    void SetFloat(const std::string& name, float value) { floats[name] = value; }
    float GetFloat(const std::string& name, float fallback = 0) const;
    // A texture made at run time (a paint mask, a render target) or a content texture by name.
    void SetTexture(const std::string& name, std::shared_ptr<Texture> texture);
    void SetTexture(const std::string& name, const std::string& contentName);
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
    std::string GetTextureName(const std::string& name) const;
    const std::map<std::string, std::shared_ptr<Texture>>& runtimeTextures() const {
        return runtimeTextures_;
    }

    // A copy that may be changed freely; it keeps the asset's name.
    std::shared_ptr<Material> Instantiate() const;
    bool isInstance() const { return isInstance_; }
    // Takes every property of another material (its shader too).
    void CopyPropertiesFrom(const Material& other);

private:
    std::map<std::string, std::shared_ptr<Texture>> runtimeTextures_;
    bool isInstance_ = false;
};

}  // namespace lumette
