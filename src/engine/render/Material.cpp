/*
 * Keeps a material's named values in a list that is searched from the front, and its keywords
 * sorted and without duplicates, so that a binary search finds them.
 */
#include "engine/render/Material.h"

namespace wm {

const Material::Property* Material::Find(std::string_view name) const {
    const auto found = std::ranges::find(mProperties, name, &Property::name);
    return found == mProperties.end() ? nullptr : &*found;
}

// The reference holds only until the next new name, since emplace_back may move the whole list.
Material::Property& Material::Slot(std::string_view name) {
    const auto found = std::ranges::find(mProperties, name, &Property::name);
    return found == mProperties.end() ? mProperties.emplace_back(Property{std::string(name)}) : *found;
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
    if (HasKeyword(keyword) == enabled) return;
    const auto place = std::lower_bound(mKeywords.begin(), mKeywords.end(), keyword);
    if (enabled)
        mKeywords.emplace(place, keyword);
    else
        mKeywords.erase(place);
}

bool Material::HasKeyword(std::string_view keyword) const {
    return std::binary_search(mKeywords.begin(), mKeywords.end(), keyword);
}

}  // namespace wm
