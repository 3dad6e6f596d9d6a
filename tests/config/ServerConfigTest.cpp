/*
 * Runs the game against an HTTP server in the same process to check how server tables are fetched,
 * vetted, kept and put in force. A base file lists variants, each naming a stage order and a
 * constants file with a weight for the draw. A test sets the replies with Serve or ServeRaw, calls
 * Restart and Download, then compares the files on disk, the saved preferences and the tables in
 * force. The replies are shared between the test and the server's threads, so a lock guards them.
 */
#include <httplib.h>
#include <zlib.h>

#include "config/GameCryptography.h"
#include "config/download/GameConstPath.h"
#include "config/download/ServerConfigDownFileManager.h"
#include "config/tables/ExConfig.h"
#include "engine/core/Files.h"
#include "frame/Config.h"
#include "frame/GameMain.h"
#include "frame/overlays/pkUIWaittingPanel.h"
#include "net/http/WWWDownload.h"
#include "support/Archer.h"
#include "support/ProfileFixture.h"

namespace wm {
namespace {

// Packaged and served values differ, so one look at stage index 0 or at arrowFlySpeed tells which
// table is in force.
constexpr int kPackagedTutorial = 1000, kServedTutorial = 2000, kServedSpeed = 77;
constexpr std::size_t kMiB = 1024 * 1024;
// The fields of an entry are variant, stage order, constants and weight. Variant 4 has weight 0,
// so the draw can only give 5, with StageForm2 and ExConfigForm3. overConfig makes the next
// download draw again instead of keeping the saved variant.
constexpr std::string_view kRedrawVariant5 = "ExConfigs\t4,1,1,0;5,2,3,10\r\noverConfig\ttrue\r\n";

/// The same compressed megabyte of zeros over and over, in the gzip (31) or zlib (15) wrapping: about a kilobyte for
/// each megabyte of the `inflated` bytes. It ends where the sender stops.
std::string CompressedZeros(std::size_t inflated, int windowBits) {
    // Zeroed fields make zlib use its own allocator.
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 9, Z_DEFAULT_STRATEGY);
    std::string zeros(kMiB, '\0');
    // Each call goes on with the same stream, so calling order matters: the first block also
    // carries the gzip or zlib header.
    const auto block = [&] {
        std::string out(kMiB, '\0');
        stream.next_in = reinterpret_cast<Bytef*>(zeros.data());
        stream.avail_in = static_cast<uInt>(zeros.size());
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = static_cast<uInt>(out.size());
        deflate(&stream, Z_FULL_FLUSH);  // forgets what came before, so every later block is the same
        out.resize(out.size() - stream.avail_out);
        return out;
    };
    std::string body = block();
    // Taken from the second call, so it has no header and can be appended any number of times.
    const std::string repeated = block();
    deflateEnd(&stream);
    // Starts at one MiB because the first block already stands for it: 2048 MiB takes 2047
    // repeats.
    for (std::size_t made = kMiB; made < inflated; made += kMiB) body += repeated;
    return body;
}

/// A stage order that is whole and good, padded with comments to `size` bytes once encrypted.
std::string PaddedStageOrder(std::size_t size) {
    // Encryption turns three bytes into about four, which the loop below allows for. For a size of
    // 1048577 it stops once the table has at least 786435 bytes, as 786435 / 3 * 4 is 1048580. A
    // comment line is 101 bytes, so the overshoot stays far below the 4096 bytes that the size
    // limit test leaves free.
    std::string table = fmt::format("index\tstageID\r\n0\t{}\r\n", kServedTutorial);
    const std::string comment = "# " + std::string(97, '-') + "\r\n";
    while (table.size() / 3 * 4 < size) table += comment;
    return table;
}

/// A download server on the loopback interface that offers variant 5, of stage order 2 and constants 3.
class ServerConfig : public ProfileFixture {
protected:
    void SetUp() override {
        mServer.Get("/download/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            // The handler runs on a thread of the server while a test may be changing mFiles.
            const std::lock_guard lock(mLock);
            const auto file = mFiles.find(request.matches[1]);
            response.status = file == mFiles.end() ? 404 : 200;
            if (file == mFiles.end()) return;
            const Reply& reply = file->second;
            if (reply.encoding.empty()) return response.set_content(reply.content, "text/plain");
            response.set_header("Content-Encoding", reply.encoding);
            if (!reply.isChunked) return response.set_content(reply.content, "application/octet-stream");
            // Chunked replies carry no Content-Length, so the client learns the size only by
            // reading. The lambda holds its own copy of the content because it runs after the lock
            // is released, when the entry in mFiles may have been replaced.
            response.set_chunked_content_provider(
                "application/octet-stream", [content = reply.content](std::size_t sent, httplib::DataSink& sink) {
                    // The provider is called again with the count of bytes sent so far, until
                    // done() ends the reply. A failed write returns false and breaks it off.
                    if (sent >= content.size()) sink.done();
                    return sent >= content.size() || sink.write(content.data() + sent, content.size() - sent);
                });
        });
        // Binding comes first, since the system picks the free port and the URL needs its number.
        game.settings.Set("download-url", fmt::format("http://127.0.0.1:{}", mServer.bind_to_any_port("127.0.0.1")));
        // listen_after_bind() blocks until the server is stopped, so it needs a thread of its own.
        mThread = std::thread([this] { mServer.listen_after_bind(); });
        Restart();
        game.WaitForWorker([this] { return mServer.is_running(); });

        // Variant 5 again, but without overConfig: once drawn, it stays the choice at later
        // downloads.
        Serve("baseConfig", "userProtocolConnection\thttps://example.org/terms\r\nExConfigs\t4,1,1,0;5,2,3,10\r\n");
        Serve("StageForm2", fmt::format("index\tstageID\r\n0\t{}\r\n", kServedTutorial));
        Serve("ExConfigForm3", fmt::format("arrowFlySpeed\t{}\r\n", kServedSpeed));
    }

    void TearDown() override {
        // The game quits while the server still answers. stop() must come before join(), because
        // the thread returns only when listening ends.
        game.Quit();
        mServer.stop();
        mThread.join();
    }

    /// An encoding other than none sends the content as it is, and says that it is so encoded.
    void ServeRaw(std::string_view name, std::optional<std::string> content, std::string encoding = "",
                  bool isChunked = false) {
        const std::lock_guard lock(mLock);
        const std::string file = fmt::format("{}_{}.txt", GameConstPath::VersionPlatform(), name);
        mFiles.erase(file);
        if (content) mFiles[file] = {*content, std::move(encoding), isChunked};
    }
    void Serve(std::string_view name, std::string_view table) {
        ServeRaw(name, GameCryptography::ConductEncryption(table, Config::ServerFileKey()));
    }

    // Runs one whole download and returns when it has reported its end. Finishes are counted
    // rather than flagged, and three more steps are run, so that a second report would fail the
    // test.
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

    /// Every file of the data folder that came from the server, whole or in part, with its size and a hash of it.
    std::map<std::string, std::string> Downloaded() const {
        std::map<std::string, std::string> files;
        for (const auto& file : std::filesystem::directory_iterator(game.DataFolder())) {
            const std::string name = file.path().filename().string();
            if (name.find(GameConstPath::VersionPlatform()) == name.npos) continue;
            const std::string content = ReadFile(file).value_or("");
            files[name] = fmt::format("{} bytes, hash {:x}", content.size(), std::hash<std::string>()(content));
        }
        return files;
    }
    static std::vector<std::string> SavedChoice() {
        std::vector<std::string> values;
        for (const char* key :
             {"UseTagTag", "ServerConfigConfig", "CurConfigVersion", "PersistentStage", "PersistentConfig"})
            values.push_back(GetPrefs().GetString(key));
        return values;
    }
    /// The files from the server and the saved choice.
    struct Kept {
        std::map<std::string, std::string> files;
        std::vector<std::string> choice;
    };
    Kept WhatIsKept() const { return {Downloaded(), SavedChoice()}; }
    // Checks the disk, the preferences and the tables in force together, as each could change
    // without the others. Call it only where variant 5 was applied before.
    void ExpectVariant5KeptAsIn(const Kept& before) const {
        EXPECT_EQ(Downloaded(), before.files);
        EXPECT_EQ(SavedChoice(), before.choice);
        EXPECT_EQ(Tutorial(), kServedTutorial);
        EXPECT_EQ(ExConfig::mData().arrowFlySpeed, kServedSpeed);
    }
    // Ends at the open parenthesis, so a caller can search for any reason or append an exact one,
    // such as "HTTP status 404)".
    static std::string NotTaken(std::string_view name) {
        return fmt::format("{}_{}.txt from the server is not taken (", GameConstPath::VersionPlatform(), name);
    }

private:
    struct Reply {
        std::string content;
        std::string encoding;
        bool isChunked = false;
    };

    httplib::Server mServer;
    std::thread mThread;
    // Guards mFiles, which the test writes and the server's threads read.
    std::mutex mLock;
    std::map<std::string, Reply> mFiles;
};

TEST_F(ServerConfig, AVariantIsDrawnAppliedAndAppliedAgainAtTheNextStart) {
    Download();
    EXPECT_EQ(Tutorial(), kServedTutorial);
    EXPECT_EQ(ExConfig::mData().arrowFlySpeed, kServedSpeed);
    EXPECT_EQ(BaseConfigC::Data().userProtocolConnection, "https://example.org/terms");
    EXPECT_EQ(Tag(), "TgaTag:" + GameConstPath::VersionPlatform() + "_5");

    // Variant 5 is no longer offered, yet without overConfig the saved choice holds.
    Serve("baseConfig", "ExConfigs\t6,2,3,1;\r\n");
    Restart();
    // Reads the tables from the files kept on disk, so the two checks below pass without a new
    // download.
    FormManager::ReadFroms();
    EXPECT_EQ(Tutorial(), kServedTutorial) << "before any download";
    EXPECT_EQ(ExConfig::mData().arrowFlySpeed, kServedSpeed);
    Download();
    EXPECT_THAT(Tag(), testing::EndsWith("_5"));

    // With overConfig the draw is repeated, and 6 is the only variant on offer.
    Serve("baseConfig", "ExConfigs\t6,2,3,1;\r\noverConfig\ttrue\r\n");
    Restart();
    Download();
    EXPECT_THAT(Tag(), testing::EndsWith("_6"));
}

TEST_F(ServerConfig, StartUpWaitsForTheVariantAndReleasesTheOverlay) {
    game.Quit();
    game.settings.Set("skip-tutorial", "true");
    game.Start();
    // Leaving Login is the moment that matters: the served tables must be in force by then, not
    // some time later.
    game.WaitForWorker([] { return GameMain::Instance()->CurGameStateType() != EGameStateType::Login; });
    EXPECT_EQ(Tutorial(), kServedTutorial);
    EXPECT_EQ(ExConfig::mData().arrowFlySpeed, kServedSpeed);
    EXPECT_LE(pkUIWaittingPanel::Instance()->ReferenceCount(), 1) << "only the way into the lobby still holds it";
}

TEST_F(ServerConfig, AnotherVersionsTablesAreNotAppliedAndTheVariantIsDrawnAgain) {
    Download();
    // Only the saved version changes and the files stay on disk, so it is the version check that
    // keeps them from being applied. The base file has no overConfig, so the new draw also shows
    // that the old choice was dropped.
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

    // The result of the first start, -1, is itself a saved choice. A good base file without
    // overConfig does not reopen it, so the packaged tables stay.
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
    // Must be read before the first download, while the packaged constants are in force.
    const int packagedSpeed = ExConfig::mData().arrowFlySpeed;
    // The first pair has good lines before a bad value, and even those are not applied: a served
    // table is taken whole or not at all. In the second pair, bare \n line ends leave the order
    // without rows, and the constants hold no known key.
    for (const auto& [order, constants] :
         {std::pair("index\tstageID\r0\t2000\r1\tx", "unlockRush\t2\rarrowFlySpeed\tx"),
          std::pair("index\tstageID\n0\t2000\n", "colour\tred")}) {
        Serve("StageForm2", order);
        Serve("ExConfigForm3", constants);
        Download();
        // The first pass checks right after the download, the second after a restart, which would
        // reveal a faulty table kept on disk. The last Restart readies the game for the next pair.
        for (int start = 0; start < 2; ++start) {
            EXPECT_EQ(Tutorial(), kPackagedTutorial);
            EXPECT_EQ(ExConfig::mData().arrowFlySpeed, packagedSpeed);
            Restart();
        }
    }
}

TEST_F(ServerConfig, ADamagedDownloadLeavesTheGoodFilesTheSavedChoiceAndTheirTables) {
    game.ExpectError("is not used");
    Serve("baseConfig", kRedrawVariant5);
    Download();
    const Kept good = WhatIsKept();
    ASSERT_EQ(good.files.size(), 3u);

    const std::pair<const char*, std::string> rubbish[] = {
        {"NUL bytes", std::string(4096, '\0')},
        {"a long line", std::string(600'000, 'x')},
        {"an 8 MB line", std::string(8'000'000, 'x')},
    };
    // One way to spoil a download: the base file to offer, and the files whose content is replaced
    // by rubbish.
    struct Damaged {
        const char* what;
        std::string_view base;
        std::vector<const char*> files;
    };
    const Damaged damages[] = {
        {"variant 5 again", kRedrawVariant5, {"StageForm2", "ExConfigForm3"}},
        {"variant 6 instead", "ExConfigs\t6,4,5,1;\r\noverConfig\ttrue\r\n", {"StageForm4", "ExConfigForm5"}},
        {"the base file", kRedrawVariant5, {"baseConfig"}},
    };
    for (const auto& [what, body] : rubbish) {
        for (const Damaged& damaged : damages) {
            SCOPED_TRACE(fmt::format("{} in {}", what, damaged.what));
            // All good files are served again first, so damage from the previous round does not
            // leak into this one. Only then is the rubbish put over the chosen files.
            Serve("baseConfig", damaged.base);
            Serve("StageForm2", fmt::format("index\tstageID\r\n0\t{}\r\n", kServedTutorial));
            Serve("ExConfigForm3", fmt::format("arrowFlySpeed\t{}\r\n", kServedSpeed));
            for (const char* name : damaged.files) Serve(name, body);
            Kept expected = WhatIsKept();
            Restart();
            Download();
            // A good base file takes the kept one's place.
            const std::string base = fmt::format("{}_baseConfig.txt", GameConstPath::VersionPlatform());
            // Takes the base file's entry from the present state, so the comparison below covers
            // the other files only. When the base file itself is damaged, the entry stays and the
            // old file must have survived.
            if (damaged.files[0] != std::string_view("baseConfig")) expected.files[base] = Downloaded()[base];
            ExpectVariant5KeptAsIn(expected);
            // The state is recorded anew each round, so this comparison with the first download
            // catches a slow drift over several rounds.
            EXPECT_EQ(expected.choice, good.choice);
            for (const char* name : damaged.files) EXPECT_TRUE(game.Logged(NotTaken(name))) << name;
        }
    }

    SCOPED_TRACE("with no server");
    game.settings.Set("download-url", "");
    // The last round with a good base file offered only variant 6, and that file is still on disk.
    // The saved choice is variant 5 all the same, and it must hold through a restart and a failed
    // download.
    const Kept kept = WhatIsKept();
    Restart();
    ExpectVariant5KeptAsIn(kept);
    Download();
    ExpectVariant5KeptAsIn(kept);
}

TEST_F(ServerConfig, RepliesLargerThanAnyTableAreRefusedBeforeTheyAreWritten) {
    Serve("baseConfig", kRedrawVariant5);
    Serve("StageForm2", PaddedStageOrder(WWWDownload::kMaxFileSize - 4096));
    Download();
    EXPECT_EQ(Tutorial(), kServedTutorial) << "a table just under the limit, sent compressed";

    Serve("StageForm2", PaddedStageOrder(WWWDownload::kMaxFileSize + 1));
    // Two gigabytes once inflated but only about two megabytes on the wire, and with no length
    // announced. The reader has to count while it inflates.
    ServeRaw("ExConfigForm3", CompressedZeros(2048 * kMiB, 31), "gzip", true);
    const Kept before = WhatIsKept();
    Restart();
    Download();
    // About half a megabyte is sent, below the limit, so only the inflated size can give it away.
    // It comes in a second round because the first needs a readable base file to lead to the other
    // two.
    ServeRaw("baseConfig", CompressedZeros(512 * kMiB, 15), "deflate");
    Restart();
    Download();

    ExpectVariant5KeptAsIn(before);
    for (const char* name : {"StageForm2", "ExConfigForm3", "baseConfig"}) {
        EXPECT_TRUE(game.Logged(NotTaken(name) + "The reply is larger than 1048576 bytes)")) << name;
    }
}

TEST_F(ServerConfig, OneFileThatFailsDoesNotHoldBackTheOther) {
    ServeRaw("StageForm2", std::nullopt);
    Download();
    EXPECT_TRUE(game.Logged(NotTaken("StageForm2") + "HTTP status 404)"));
    // The saved choice records the two tables separately, so after the restart the constants come
    // from the server and the order from the package.
    EXPECT_EQ(Profile().ServerConfigData.PersistentStage, "") << "the packaged order is in force";
    Restart();
    EXPECT_EQ(Tutorial(), kPackagedTutorial);
    EXPECT_EQ(ExConfig::mData().arrowFlySpeed, kServedSpeed);
}

TEST_F(ServerConfig, VariantsThatCannotBeDrawnAreNamedInTheLog) {
    // In the first case the only entry lacks its separator and the list stays empty. In the
    // second, weights of 0 and -3 leave nothing to draw.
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
        // Emptying the data folder between Quit and Start makes each round begin as a new player,
        // with no profile and no kept tables.
        for (const auto& file : std::filesystem::directory_iterator(game.DataFolder())) remove_all(file.path());
        game.Start();
        Serve("ExConfigForm3", fmt::format("{}\t{}\r\n", key, value));
        game.WaitForWorker([] { return GameMain::Instance()->CurGameStateType() != EGameStateType::Login; });
        game.WaitForState(EGameStateType::Gameing);
        // The file itself is well formed, so these lines show that single values are refused for
        // what they say: a speed of zero or below, a huge wind coefficient, a stage 404.
        EXPECT_TRUE(game.Logged(fmt::format("ExConfigForm3.txt: {} {} is not taken", key, value)));
        EXPECT_TRUE(game.Logged("stageID 404 of index 0 is not taken"));

        Archer archer(game);
        // A score above zero proves that the arrow flies and hits with the constants in force,
        // which a bad speed or wind would prevent.
        ASSERT_GT(archer.Shoot(*archer.BestFace()), 0) << key << " " << value;
        game.WaitUntil([&] { return game.CanTap("InfoPanel"); });
        game.Tap("InfoPanel");
        archer.PlayOut();
        game.WaitUntil([&] { return game.IsShown("FinishBanner"); });
        game.WaitUntil([] { return Profile().IsPassTutorialPVE; });
    }
}

TEST(ServerConfigDraw, EachVariantTakesAsManyDrawsAsItsWeight) {
    // The weights add up to 4, so draws run from 1 to 4: draw 1 falls to the first variant, draws
    // 2 to 4 to the third, and the one of weight 0 is passed over.
    const std::vector<ExConfigInfo> variants{{.weight = 1}, {.weight = 0}, {.weight = 3}};
    EXPECT_EQ(ServerConfigDownFileManager::VariantAt(variants, 1), &variants[0]);
    EXPECT_EQ(ServerConfigDownFileManager::VariantAt(variants, 2), &variants[2]);
    EXPECT_EQ(ServerConfigDownFileManager::VariantAt(variants, 4), &variants[2]);
    // With no weight at all there is nothing to point to, so callers must be ready for null.
    EXPECT_EQ(ServerConfigDownFileManager::VariantAt({{.weight = 0}}, 1), nullptr);
}

}  // namespace
}  // namespace wm
