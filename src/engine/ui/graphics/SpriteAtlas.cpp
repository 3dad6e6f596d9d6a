/*
 * Builds named sprites from an atlas's JSON index and finds them by a path such as "Kit/name".
 * Load keeps an entry for each name it is asked for in a shared map, Read fills a new one, and
 * FindSprite splits the path between Load and Find. Callers get pointers into these maps, which
 * hold because a std::map does not move its nodes.
 */
#include "engine/ui/graphics/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"

namespace wm {
namespace {

constexpr std::string_view kFolder = "SpriteAtlas/";

struct LoadedAtlases {
    std::map<std::string, std::optional<SpriteAtlas>, std::less<>> byName;
};

std::shared_ptr<const Texture> OpenPage(const std::string& name) {
    const auto file = GetResources().Locate(std::string(kFolder) + name);
    if (!file) throw std::runtime_error(fmt::format("there is no page \"{}\"", name));
    return Texture::FromFile(*file);
}

}  // namespace

const SpriteAtlas* SpriteAtlas::Load(std::string_view name) {
    auto& atlases = Shared<LoadedAtlases>().byName;
    auto found = atlases.find(name);
    if (found == atlases.end()) {
        // The entry goes in before the file is read, so a name without an index keeps its empty
        // optional and later calls do not look for the file again.
        found = atlases.emplace(name, std::nullopt).first;
        const std::string file = fmt::format("{}{}.json", kFolder, name);
        try {
            if (const auto index = GetResources().Read(file)) found->second.emplace().Read(*index);
        } catch (const std::exception& error) {
            Log::Error("{}: {}", file, error.what());
        }
    }
    return found->second ? &*found->second : nullptr;
}

void SpriteAtlas::Read(std::string_view index) {
    const auto document = nlohmann::json::parse(index);
    std::vector<std::shared_ptr<const Texture>> pages;
    for (const auto& page : document.at("pages")) pages.push_back(OpenPage(page));

    for (const auto& [name, entry] : document.at("sprites").items()) {
        // Takes two numbers from an array in the order given. A border is stored as left, top,
        // right, bottom, so (0, 3) picks left and bottom, and (2, 1) right and top.
        const auto pair = [&entry](const char* key, int x, int y) {
            return Vec2(entry.at(key).at(x).get<float>(), entry.at(key).at(y).get<float>());
        };
        const auto& page = pages.at(entry.at("page").get<size_t>());
        // On a page of 200 by 100, a rect of [50, 20, 100, 40] becomes the uv from (0.25, 0.2) to
        // (0.75, 0.6).
        const Vec2 corner = pair("rect", 0, 1);
        mSprites[name] = {.name = name,
                          .page = page,
                          .uv = {corner / page->Size(), (corner + pair("rect", 2, 3)) / page->Size()},
                          .size = pair("size", 0, 1),
                          .lowBorder = pair("border", 0, 3),
                          .highBorder = pair("border", 2, 1)};
    }
}

const Sprite* SpriteAtlas::Find(std::string_view name) const {
    const auto found = mSprites.find(name);
    return found == mSprites.end() ? nullptr : &found->second;
}

const Sprite* FindSprite(std::string_view path) {
    // The first slash ends the atlas name, so a sprite's own name may contain more of them.
    const size_t slash = path.find('/');
    const SpriteAtlas* atlas = slash == path.npos ? nullptr : SpriteAtlas::Load(path.substr(0, slash));
    return atlas ? atlas->Find(path.substr(slash + 1)) : nullptr;
}

void ParseValue(std::string_view text, const Sprite*& sprite) {
    sprite = FindSprite(text);
    if (!sprite && !text.empty()) throw std::runtime_error(fmt::format("there is no sprite \"{}\"", text));
}

}  // namespace wm
