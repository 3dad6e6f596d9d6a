/*
 * Lists the scene templates by bare name, tells the wide ones by their suffix and instantiates one
 * on request.
 */
#include "app/Scenes.h"

#include <stdexcept>

#include "engine/scene/Templates.h"

namespace wm {
namespace {

const std::string kFolder = "Scenes/";

}  // namespace

std::vector<std::string> ListScenes(const Resources& resources) {
    std::vector<std::string> names = resources.List(kFolder, ".xml");
    // Drops the folder from each path, since OpenScene puts it back in front.
    for (std::string& name : names) name.erase(0, kFolder.size());
    return names;
}

bool IsLandscapeScene(std::string_view name) {
    return name.ends_with("-editor");
}

void OpenScene(std::string_view name) {
    const std::string path = kFolder + std::string(name);
    if (!Instantiate(path)) throw std::runtime_error("cannot load " + path + ".xml");
}

}  // namespace wm
