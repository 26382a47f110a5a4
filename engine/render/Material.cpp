/*
 * Looks up and changes a material's named colours, floats and textures. A texture name belongs
 * either to the content-name map or to the run-time map, and both SetTexture overloads keep it so
 * by erasing the entry in the other one.
 */
#include "engine/render/Material.h"

#include "engine/content/Registry.h"
#include "engine/render/Texture.h"

namespace lumette {

bool Material::HasProperty(const std::string& name) const {
    return colors.count(name) || floats.count(name) || textures.count(name) || runtimeTextures_.count(name);
}

Color Material::GetColor(const std::string& name) const {
    auto it = colors.find(name);
    return it == colors.end() ? Color::Clear() : it->second;
}

float Material::GetFloat(const std::string& name, float fallback) const {
    auto it = floats.find(name);
    return it == floats.end() ? fallback : it->second;
}

void Material::SetTexture(const std::string& name, std::shared_ptr<Texture> texture) {
    textures.erase(name);
    // A null texture removes the property altogether, since the content name was erased above.
    if (texture)
        runtimeTextures_[name] = std::move(texture);
    else
        runtimeTextures_.erase(name);
}

void Material::SetTexture(const std::string& name, const std::string& contentName) {
    runtimeTextures_.erase(name);
    textures[name] = contentName;
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
    auto it = runtimeTextures_.find(name);
    return it == runtimeTextures_.end() ? nullptr : it->second;
}

std::string Material::GetTextureName(const std::string& name) const {
    auto it = textures.find(name);
    return it == textures.end() ? std::string() : it->second;
}

std::shared_ptr<Material> Material::Instantiate() const {
    auto copy = Copy();
    copy->isInstance_ = true;
    return copy;
}

void Material::CopyPropertiesFrom(const Material& other) {
    bool wasInstance = isInstance_;
    // The assignment below overwrites the whole object, so the instance flag and asset name are
    // saved first and put back after: the target keeps its identity and takes only the looks.
    std::string keepName = assetName;
    *this = other;
    isInstance_ = wasInstance;
    assetName = keepName;
}

LUMETTE_REGISTER_ASSET(Material);

}  // namespace lumette
