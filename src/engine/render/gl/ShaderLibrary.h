#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace wm {

class Material;

/// A linked shader and the uniforms that materials fill: those whose names begin with an underscore.
struct Program {
    struct Uniform {
        std::string name;
        int location;
        unsigned type;
    };

    unsigned id = 0;
    int morphLocation = -1;
    std::vector<Uniform> properties;
};

/// The texture units that shaders find the engine's own textures on.
enum TextureUnit { kFirstPictureUnit = 0, kFieldUnit = 3, kShadowUnit, kFirstPropertyUnit };

/// Compiles each combination of a shader file and keywords once. One file holds both stages, told apart by `VERTEX`
/// and `FRAGMENT`, and may `#include "Name.glsl"` from its own folder.
class ShaderLibrary {
public:
    explicit ShaderLibrary(std::filesystem::path resources) : mResources(std::move(resources)) {}
    ~ShaderLibrary();
    ShaderLibrary(const ShaderLibrary&) = delete;
    ShaderLibrary& operator=(const ShaderLibrary&) = delete;

    /// `variant` holds further `#define` lines. A shader that does not compile is logged once and gives none.
    const Program* Find(const Material& material, std::string_view variant);

private:
    Program Build(const Material& material, std::string_view variant) const;

    std::filesystem::path mResources;
    std::unordered_map<std::string, Program> mPrograms;
    std::string mKey;
};

}  // namespace wm
