/*
 * Turns resource paths into files below one root folder and drops cached objects that nothing
 * outside the cache holds. Read goes through Locate, so both refuse the same paths. List cuts the
 * extension off, so a caller adds it again before handing a listed path to Locate.
 */
#include "engine/core/Resources.h"

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/core/Text.h"

namespace wm {

std::optional<std::filesystem::path> Resources::Locate(std::string_view path) const {
    // Checked before the join below, because joining an absolute path would discard mRoot.
    if (!std::ranges::all_of(Split(path, '/'), IsPlainFileName)) return std::nullopt;
    std::error_code error;
    std::filesystem::path file = mRoot / path;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    return file;
}

std::optional<std::string> Resources::Read(std::string_view path) const {
    const auto file = Locate(path);
    return file ? ReadFile(*file) : std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) const {
    std::vector<std::string> paths;
    std::error_code error;
    // A folder that cannot be opened yields an end iterator here, hence an empty list.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(mRoot / folder, error)) {
        if (entry.path().extension() != extension) continue;
        paths.push_back(entry.path().lexically_relative(mRoot).replace_extension().generic_string());
    }
    std::ranges::sort(paths);
    return paths;
}

void Resources::UnloadUnused() {
    // One resource may be the last user of another.
    while (std::erase_if(mCache, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

}  // namespace wm
