#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace wm {

class Texture;

/// A shader with values for its uniforms and keywords that it is compiled with. A plain value: copy it freely.
class Material {
public:
    using TexturePtr = std::shared_ptr<const Texture>;
    struct Property {
        std::string name;
        std::variant<float, int, Vec4, TexturePtr> value;
    };

    Material() = default;
    /// Takes a resource path such as "Shader/Lit".
    explicit Material(std::string shader) : mShader(std::move(shader)) {}

    const std::string& Shader() const { return mShader; }
    void SetShader(std::string shader) { mShader = std::move(shader); }

    /// A property that the shader lacks is kept and ignored; one that the material lacks reads as zero or empty.
    void SetFloat(std::string_view name, float value) { Slot(name).value = value; }
    void SetInt(std::string_view name, int value) { Slot(name).value = value; }
    void SetVector(std::string_view name, Vec4 value) { Slot(name).value = value; }
    void SetColor(std::string_view name, Color value) { SetVector(name, value.ToVec4()); }
    void SetTexture(std::string_view name, TexturePtr value) { Slot(name).value = std::move(value); }

    float GetFloat(std::string_view name) const { return Get<float>(name); }
    int GetInt(std::string_view name) const { return Get<int>(name); }
    Vec4 GetVector(std::string_view name) const { return Get<Vec4>(name); }
    Color GetColor(std::string_view name) const { return Color::FromVec4(GetVector(name)); }
    TexturePtr GetTexture(std::string_view name) const { return Get<TexturePtr>(name); }

    const Property* Find(std::string_view name) const;

    /// An enabled keyword is a `#define` at the top of the shader.
    void SetKeyword(std::string_view keyword, bool enabled);
    bool HasKeyword(std::string_view keyword) const;
    /// In alphabetical order.
    const std::vector<std::string>& Keywords() const { return mKeywords; }

private:
    Property& Slot(std::string_view name);

    template <class T>
    T Get(std::string_view name) const {
        const Property* property = Find(name);
        const T* value = property ? std::get_if<T>(&property->value) : nullptr;
        return value ? *value : T{};
    }

    std::string mShader;
    std::vector<Property> mProperties;
    std::vector<std::string> mKeywords;
};

}  // namespace wm
