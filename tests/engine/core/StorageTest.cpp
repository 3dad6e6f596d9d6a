#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/core/Files.h"
#include "support/Driver.h"

namespace wm {
namespace {

class Storage : public testing::Test {
protected:
    Driver game;
    const std::filesystem::path file = game.DataFolder() / "profile.db";
};

TEST_F(Storage, AWriteSurvivesAKilledProcess) {
    const auto writeAndDie = [this] {
        Prefs prefs(file);
        prefs.SetInt("coins", 7);
        prefs.SetFloat("share", 0.25f);
        prefs.SetString("it's", "x'); DROP TABLE prefs;--");
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");

    Prefs prefs(file);
    EXPECT_EQ(prefs.All(), (Prefs::Values{{"coins", 7}, {"share", 0.25f}, {"it's", "x'); DROP TABLE prefs;--"}}));
    EXPECT_EQ(prefs.GetString("coins", "absent"), "absent");
    prefs.EraseAll();
    EXPECT_TRUE(Prefs(file).All().empty());
}

TEST_F(Storage, ADamagedProfileIsSetAsideNeverDeleted) {
    for (const char* garbage : {"the first garbage, which is no database", "and the second, which is none either"}) {
        ASSERT_TRUE(WriteFile(file, garbage));
        const Prefs prefs(file);
        EXPECT_EQ(ReadFile(prefs.SetAsideFile()), garbage);
    }
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged-1"));
    EXPECT_TRUE(Prefs(file).SetAsideFile().empty());
}

TEST_F(Storage, AFullDiskIsLoggedAndLeavesTheProfileWhole) {
    game.ExpectError("Could not save \"name\"");
    Prefs prefs(file);
    prefs.SetString("name", "Robin");

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit full{1, before.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    prefs.SetString("name", "Marian");
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_EQ(Prefs(file).GetString("name"), "Robin");
}

TEST_F(Storage, NoResourcePathLeavesItsFolder) {
    ASSERT_TRUE(WriteFile(game.DataFolder() / "inside/a.txt", "a") && WriteFile(game.DataFolder() / "secret", "s"));
    const Resources resources(game.DataFolder() / "inside");
    EXPECT_EQ(resources.Read("a.txt"), "a");
    for (const std::string& path : {std::string("../secret"), (game.DataFolder() / "secret").string()}) {
        EXPECT_FALSE(resources.Read(path)) << path;
    }
}

TEST(DateTime, ReadsOnlyWhatItWrites) {
    const DateTime leapDay = DateTime::From(2028, 2, 29, 23, 5, 9);
    EXPECT_EQ(DateTime::Parse(leapDay.ToString()), leapDay);
    EXPECT_EQ(DateTime::Parse("2028-02-29"), leapDay.Date());
    EXPECT_EQ(leapDay.DayOfWeek(), 2);
    for (const char* text : {"", "2027-02-29", "2028-13-01", "2028-02-29 24:00:00", "29/02/2028", "2028-02-29x"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

}  // namespace
}  // namespace wm
