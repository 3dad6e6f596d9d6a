#include <gtest/gtest.h>

#include <regex>

#include "config/language/LanguageC.h"
#include "engine/core/Files.h"
#include "engine/host/DesktopHost.h"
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

/// The examples of the documents are made as they stand, with texts that exist.
TEST(TheDocuments, HaveExamplesThatLoadWithNothingUnresolved) {
    Driver game;
    game.StartInLobby();
    Object& shelf = NewUIManager::Instance()->HeightCanvas().AddChild("Shelf");
    shelf.SetActive(false);
    const std::filesystem::path docs = FindResourceFolder().parent_path().parent_path().parent_path() / "docs";
    const std::regex example(R"(```xml\n([^`]*)```)"), key(R"re(\bkey="([^"]*)")re");
    for (const std::string_view name : {"interface.md", "battle-content.md"}) {
        const std::string text = ReadFile(docs / name).value_or("");
        int examples = 0;
        for (std::sregex_iterator found(text.begin(), text.end(), example), end; found != end; ++found, ++examples) {
            const std::string xml = (*found)[1];
            SCOPED_TRACE(fmt::format("docs/{}:\n{}", name, xml));
            game.Make("<Node>" + xml + "</Node>", &shelf);
            for (std::sregex_iterator text(xml.begin(), xml.end(), key); text != end; ++text) {
                EXPECT_TRUE(LanguageC::HasKey((*text)[1].str())) << "no text has the key " << (*text)[1];
            }
        }
        EXPECT_GT(examples, 0) << name;
    }
}

}  // namespace
}  // namespace wm
