/*
 * Turns the text of template fields into changes on a material. Each handler holds its own copy of
 * `edit` and asks it for the material when it runs, so none is kept here. Shaders and textures are
 * located by resource path, and a missing one throws.
 */
#include "engine/render/MaterialFields.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Text.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

namespace wm {
namespace {

std::filesystem::path LocateOrThrow(std::string_view path, std::string_view extension) {
    const auto file = GetResources().Locate(fmt::format("{}{}", path, extension));
    if (!file) throw std::runtime_error(fmt::format("there is no \"{}\"", path));
    return *file;
}

/// A colour, a texture's path, or one to four numbers.
void SetProperty(Material& material, std::string_view name, std::string_view text) {
    if (text.starts_with("Textures/")) return material.SetTexture(name, LoadTexture(text));
    if (text.starts_with('#')) {
        Color color;
        ParseValue(text, color);
        return material.SetColor(name, color);
    }
    // A single number is stored as a float, even a whole one, so GetInt would read it as 0.
    // Otherwise the list is filled with zeros or cut to four: 1 and 2 become (1, 2, 0, 0).
    std::vector<float> numbers;
    ParseValue(text, numbers);
    if (numbers.size() == 1) return material.SetFloat(name, numbers[0]);
    numbers.resize(Vec4::length());
    material.SetVector(name, {numbers[0], numbers[1], numbers[2], numbers[3]});
}

void SetProperties(Material& material, std::string_view text) {
    for (const std::string_view entry : Split(text, ';')) {
        // Lets the text end in a semicolon.
        if (Trim(entry).empty()) continue;
        const auto sides = Split(entry, '=');
        // A value cannot hold an equals sign itself. Entries before a bad one have already been
        // applied.
        if (sides.size() != 2) throw std::runtime_error(fmt::format("expected name=value, not \"{}\"", entry));
        SetProperty(material, Trim(sides[0]), Trim(sides[1]));
    }
}

}  // namespace

std::shared_ptr<const Texture> LoadTexture(std::string_view path) {
    return GetResources().Cached<Texture>(
        path, [path] { return Texture::FromFile(LocateOrThrow(path, ".png"), {.repeat = true}); });
}

void DescribeMaterial(Fields& fields, std::function<Material&()> edit) {
    fields.Custom("shader", [edit](std::string_view path) {
        // Called only for its exception, so that a wrong path leaves the material's shader as it
        // was.
        LocateOrThrow(path, ".glsl");
        edit().SetShader(std::string(path));
    });
    fields.Custom("keywords", [edit](std::string_view text) {
        // Keywords are only added; those already enabled stay.
        for (const std::string_view keyword : Words(text)) edit().SetKeyword(keyword, true);
    });
    fields.Custom("texture", [edit](std::string_view path) {
        // When the picture is missing this throws, and the keyword stays as it was.
        edit().SetTexture("_MainTex", LoadTexture(path));
        edit().SetKeyword("TEXTURED", true);
    });
    fields.Custom("properties", [edit](std::string_view text) { SetProperties(edit(), text); });
}

}  // namespace wm
