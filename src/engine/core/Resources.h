#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace wm {

/// The baked files that the game loads by path ("Form/Language.txt"). No path leads out of the folder.
class Resources {
public:
    explicit Resources(std::filesystem::path root) : mRoot(std::move(root)) {}

    const std::filesystem::path& Root() const { return mRoot; }
    /// Where the file lies, if it exists.
    std::optional<std::filesystem::path> Locate(std::string_view path) const;
    std::optional<std::string> Read(std::string_view path) const;
    /// The paths of all files below a folder that have the extension (".xml"), sorted and without it.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

    /// The T kept under `path`, made by `load` when there is none yet. A null result is not kept.
    template <class T, class Load>
    std::shared_ptr<T> Cached(std::string_view path, Load load) {
        Key key{typeid(T), path};
        if (const auto found = mCache.find(key); found != mCache.end()) {
            return std::static_pointer_cast<T>(std::const_pointer_cast<void>(found->second));
        }
        std::shared_ptr<T> loaded = load();
        if (loaded) mCache.emplace(std::move(key), loaded);
        return loaded;
    }

    /// Lets go of everything cached that nothing else refers to.
    void UnloadUnused();
    void UnloadAll() { mCache.clear(); }

private:
    using Key = std::pair<std::type_index, std::string>;

    std::filesystem::path mRoot;
    std::map<Key, std::shared_ptr<const void>> mCache;
};

}  // namespace wm
