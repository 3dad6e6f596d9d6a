#pragma once

#include <string_view>

#include "engine/scene/Object.h"

namespace wm {

/// Makes a new instance of the template at a resource path ("Prefabs/UI/pkLoading"); docs/templates.md has the format.
/// Null when the file does not exist (which is not logged) or is no XML. Any other mistake is logged with its file and
/// line, and the rest is still made.
Object* Instantiate(std::string_view path, Object* parent = nullptr);

/// The same from a text; `name` stands for the file in errors.
Object* InstantiateText(std::string_view xml, Object* parent = nullptr, std::string_view name = "inline");

bool TemplateExists(std::string_view path);

}  // namespace wm
