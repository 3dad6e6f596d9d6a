#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace wm {

class Fields;
class Material;
class Texture;

/// The picture at a resource path such as "Textures/bark"; it repeats. Throws when there is none.
std::shared_ptr<const Texture> LoadTexture(std::string_view path);

/// Declares the template fields shader="Shader/X", keywords="A B", texture="Textures/x" and
/// properties="_Size=2; _Color=#FF0000", which change the material that `edit` gives.
void DescribeMaterial(Fields& fields, std::function<Material&()> edit);

}  // namespace wm
