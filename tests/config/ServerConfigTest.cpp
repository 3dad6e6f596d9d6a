#include <httplib.h>

#include "config/GameCryptography.h"
#include "config/download/GameConstPath.h"
#include "config/download/ServerConfigDownFileManager.h"
#include "config/tables/ExConfig.h"
#include "frame/Config.h"
#include "frame/GameMain.h"
#include "frame/overlays/pkUIWaittingPanel.h"
#include "net/http/WWWDownload.h"
#include "support/Archer.h"
#include "support/ProfileFixture.h"

namespace wm {
namespace {

constexpr int kPackagedTutorial = 1000, kServedTutorial = 2000, kServedSpeed = 77;

/// A download server on the loopback interface that offers variant 5, of stage order 2 and constants 3.
class ServerConfig : public ProfileFixture {
protected:
    void SetUp() override {
        mServer.Get("/download/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mLock);
            const auto file = mFiles.find(request.matches[1]);
            response.status = file == mFiles.end() ? 404 : 200;
            if (file != mFiles.end()) response.set_content(file->second, "text/plain");
        });
        game.settings.Set("download-url", fmt::format("http://127.0.0.1:{}", mServer.bind_to_any_port("127.0.0.1")));
        mThread = std::thread([this] { mServer.listen_after_bind(); });
        Restart();
        game.WaitForWorker([this] { return mServer.is_running(); });

        Serve("baseConfig", "userProtocolConnection\thttps://example.org/terms\r\nExConfigs\t4,1,1,0;5,2,3,10\r\n");
        Serve("StageForm2", fmt::format("index\tstageID\r\n0\t{}\r\n", kServedTutorial));
        Serve("ExConfigForm3", fmt::format("arrowFlySpeed\t{}\r\n", kServedSpeed));
    }

    void TearDown() override {
        game.Quit();
        mServer.stop();
        mThread.join();
    }

    void ServeRaw(std::string_view name, std::optional<std::string> content) {
        const std::lock_guard lock(mLock);
        const std::string file = fmt::format("{}_{}.txt", GameConstPath::VersionPlatform(), name);
        mFiles.erase(file);
        if (content) mFiles[file] = *content;
    }
    void Serve(std::string_view name, std::string_view table) {
        ServeRaw(name, GameCryptography::ConductEncryption(table, Config::ServerFileKey()));
    }

    void Download() {
        int finishes = 0;
        root->Add<WWWDownload>();
        root->Add<ServerConfigDownFileManager>().Init([&] { ++finishes; });
        game.WaitForWorker([&] { return finishes > 0; });
        game.Step(3);
        EXPECT_EQ(finishes, 1);
    }

    static int Tutorial() { return StageC::GetStageID(NowPveNewMode::Arena, 0); }
    static const std::string& Tag() { return Profile().ServerConfigData.UseAnalyticsTag; }

private:
    httplib::Server mServer;
    std::thread mThread;
    std::mutex mLock;
    std::map<std::string, std::string> mFiles;
};

TEST_F(ServerConfig, AVariantIsDrawnAppliedAndAppliedAgainAtTheNextStart) {
    Download();
    EXPECT_EQ(Tutorial(), kServedTutorial);
    EXPECT_EQ(ExConfig::mData().arrowFlySpeed, kServedSpeed);
    EXPECT_EQ(BaseConfigC::Data().userProtocolConnection, "https://example.org/terms");
    EXPECT_EQ(Tag(), "TgaTag:" + GameConstPath::VersionPlatform() + "_5");

    Serve("baseConfig", "ExConfigs\t6,2,3,1;\r\n");
    Restart();
    FormManager::ReadFroms();
    EXPECT_EQ(Tutorial(), kServedTutorial) << "before any download";
    EXPECT_EQ(ExConfig::mData().arrowFlySpeed, kServedSpeed);
    Download();
    EXPECT_THAT(Tag(), testing::EndsWith("_5"));

    Serve("baseConfig", "ExConfigs\t6,2,3,1;\r\noverConfig\ttrue\r\n");
    Restart();
    Download();
    EXPECT_THAT(Tag(), testing::EndsWith("_6"));
}

TEST_F(ServerConfig, StartUpWaitsForTheVariantAndReleasesTheOverlay) {
    game.Quit();
    game.settings.Set("skip-tutorial", "true");
    game.Start();
    game.WaitForWorker([] { return GameMain::Instance()->CurGameStateType() != EGameStateType::Login; });
    EXPECT_EQ(Tutorial(), kServedTutorial);
    EXPECT_EQ(ExConfig::mData().arrowFlySpeed, kServedSpeed);
    EXPECT_LE(pkUIWaittingPanel::Instance()->ReferenceCount(), 1) << "only the way into the lobby still holds it";
}

TEST_F(ServerConfig, AnotherVersionsTablesAreNotAppliedAndTheVariantIsDrawnAgain) {
    Download();
    GetPrefs().SetString("CurConfigVersion", "0.9");
    Restart();
    EXPECT_EQ(Tutorial(), kPackagedTutorial);
    EXPECT_FALSE(ExConfig::IsPersistent());
    Download();
    EXPECT_EQ(Tutorial(), kServedTutorial);
}

TEST_F(ServerConfig, AFirstStartWithoutABaseFileSettlesOnNoVariant) {
    ServeRaw("baseConfig", std::nullopt);
    Download();
    EXPECT_THAT(Tag(), testing::EndsWith("_-1"));

    Serve("baseConfig", "ExConfigs\t4,1,1,0;5,2,3,10\r\n");
    Restart();
    Download();
    EXPECT_EQ(Tutorial(), kPackagedTutorial);
}

TEST_F(ServerConfig, AGarbledBaseFileCountsAsAFailedDownload) {
    game.ExpectError("damaged");
    ServeRaw("baseConfig", "<html>Please log in</html>");
    Download();
    EXPECT_THAT(Tag(), testing::EndsWith("_-1"));
}

TEST_F(ServerConfig, AFaultyOrEmptyTableLeavesTheOneInForce) {
    for (const char* complaint : {"is not a valid int", "数据出错", "is not used"}) game.ExpectError(complaint);
    Serve("baseConfig", "ExConfigs\t4,1,1,0;5,2,3,10\r\noverConfig\ttrue\r\n");
    const int packagedSpeed = ExConfig::mData().arrowFlySpeed;
    for (const auto& [order, constants] :
         {std::pair("index\tstageID\r0\t2000\r1\tx", "unlockRush\t2\rarrowFlySpeed\tx"),
          std::pair("index\tstageID\n0\t2000\n", "colour\tred")}) {
        Serve("StageForm2", order);
        Serve("ExConfigForm3", constants);
        Download();
        for (int start = 0; start < 2; ++start) {
            EXPECT_EQ(Tutorial(), kPackagedTutorial);
            EXPECT_EQ(ExConfig::mData().arrowFlySpeed, packagedSpeed);
            Restart();
        }
    }
}

TEST_F(ServerConfig, OneFileThatFailsDoesNotHoldBackTheOther) {
    game.ExpectError("Persistent 目录下无此文件");
    ServeRaw("StageForm2", std::nullopt);
    Download();
    Restart();
    EXPECT_EQ(Tutorial(), kPackagedTutorial);
    EXPECT_EQ(ExConfig::mData().arrowFlySpeed, kServedSpeed);
}

TEST_F(ServerConfig, VariantsThatCannotBeDrawnAreNamedInTheLog) {
    const std::pair<const char*, std::vector<const char*>> cases[] = {
        {"ExConfigs\t5,2,3,10\r\n", {"\"5,2,3,10\" lacks the \";\""}},
        {"ExConfigs\t4,1,1,0;5,2,3,-3;\r\n", {"variant 4 of weight 0 is not taken", "variant 5 of weight -3"}},
    };
    for (const auto& [base, complaints] : cases) {
        Serve("baseConfig", base);
        Restart();
        Download();
        for (const char* complaint : complaints) EXPECT_TRUE(game.Logged(complaint)) << complaint;
        EXPECT_EQ(Tutorial(), kPackagedTutorial);
        EXPECT_FALSE(ExConfig::IsPersistent());
    }
}

TEST_F(ServerConfig, WhateverTheServerSetsANewPlayerPassesTheTutorialWithTheMouse) {
    Serve("StageForm2", "index\tstageID\r\n0\t404\r\n");
    const std::pair<const char*, const char*> served[] = {
        {"arrowFlySpeed", "-1000000000"}, {"arrowFlySpeed", "0"}, {"windCoefficient", "1E+38"}};
    for (const auto& [key, value] : served) {
        game.Quit();
        for (const auto& file : std::filesystem::directory_iterator(game.DataFolder())) remove_all(file.path());
        game.Start();
        Serve("ExConfigForm3", fmt::format("{}\t{}\r\n", key, value));
        game.WaitForWorker([] { return GameMain::Instance()->CurGameStateType() != EGameStateType::Login; });
        game.WaitForState(EGameStateType::Gameing);
        EXPECT_TRUE(game.Logged(fmt::format("ExConfigForm3.txt: {} {} is not taken", key, value)));
        EXPECT_TRUE(game.Logged("stageID 404 of index 0 is not taken"));

        Archer archer(game);
        ASSERT_GT(archer.Shoot(*archer.BestFace()), 0) << key << " " << value;
        game.WaitUntil([&] { return game.CanTap("InfoPanel"); });
        game.Tap("InfoPanel");
        archer.PlayOut();
        game.WaitUntil([&] { return game.IsShown("FinishBanner"); });
        game.WaitUntil([] { return Profile().IsPassTutorialPVE; });
    }
}

TEST(ServerConfigDraw, EachVariantTakesAsManyDrawsAsItsWeight) {
    const std::vector<ExConfigInfo> variants{{.weight = 1}, {.weight = 0}, {.weight = 3}};
    EXPECT_EQ(ServerConfigDownFileManager::VariantAt(variants, 1), &variants[0]);
    EXPECT_EQ(ServerConfigDownFileManager::VariantAt(variants, 2), &variants[2]);
    EXPECT_EQ(ServerConfigDownFileManager::VariantAt(variants, 4), &variants[2]);
    EXPECT_EQ(ServerConfigDownFileManager::VariantAt({{.weight = 0}}, 1), nullptr);
}

}  // namespace
}  // namespace wm
