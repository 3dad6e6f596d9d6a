#include <gtest/gtest.h>

#include "frame/panels/NewUIManager.h"
#include "support/Driver.h"

namespace wm {
namespace {

/// The driver fails the test on the errors that an unknown field, a missing sprite or a dead reference log.
TEST(EveryTemplate, LoadsWithNothingUnresolved) {
    Driver game;
    game.StartInLobby();
    const std::vector<std::string> paths = GetResources().List("Prefabs", ".xml");
    ASSERT_FALSE(paths.empty());

    Object& shelf = NewUIManager::Instance()->HeightCanvas().AddChild("Shelf");
    shelf.SetActive(false);
    for (const std::string& path : paths) EXPECT_TRUE(Instantiate(path, &shelf)) << path;
}

}  // namespace
}  // namespace wm
