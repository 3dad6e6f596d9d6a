/*
 * Checks what the profile store keeps when a process is killed, the file is damaged or the disk is
 * full, and then the bounds of resource paths and the parsing of dates. Each Storage test works on
 * a profile in the Driver's folder and judges the outcome by opening the file again with a new
 * Prefs. FullDisk takes the room away for as long as its scope lasts.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>

#include "engine/core/Files.h"
#include "support/Driver.h"
#include "support/FullDisk.h"

namespace wm {
namespace {

class Storage : public testing::Test {
protected:
    Driver game;
    const std::filesystem::path file = game.DataFolder() / "profile.db";
};

TEST_F(Storage, AWriteSurvivesAKilledProcess) {
    const auto writeAndDie = [this] {
        // SIGKILL runs no destructor, so what is found afterwards was on disk when the setters
        // returned. EXPECT_EXIT runs this in a child process, which leaves the test itself alive.
        Prefs prefs(file);
        prefs.SetInt("coins", 7);
        prefs.SetFloat("share", 0.25f);
        // Quotes and SQL in a key or value must be stored as plain data.
        prefs.SetString("it's", "x'); DROP TABLE prefs;--");
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");

    Prefs prefs(file);
    EXPECT_EQ(prefs.All(), (Prefs::Values{{"coins", 7}, {"share", 0.25f}, {"it's", "x'); DROP TABLE prefs;--"}}));
    // Reading a number as a string gives the fallback, not the digits.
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
    // The first damaged file is still there after the second was set aside, so the names must not
    // collide.
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged-1"));
    EXPECT_TRUE(Prefs(file).SetAsideFile().empty());
}

TEST_F(Storage, AFullDiskAtTheStartStillGivesTheProfile) {
    // This temporary closes the store at the end of the statement, before the disk fills up.
    Prefs(file).SetString("name", "Robin");
    {
        // With no write-ahead log left from the last run, the store needs room even to read.
        FullDisk full;
        Prefs prefs(file);
        EXPECT_TRUE(game.Logged("open to this process alone: disk I/O error"));
        EXPECT_EQ(prefs.GetString("name"), "Robin");
        EXPECT_FALSE(prefs.IsSaving());
        prefs.SetString("name", "Marian");
    }
    // Marian lived in memory alone and is gone with that Prefs, while the old value on disk is
    // untouched.
    EXPECT_EQ(Prefs(file).All(), (Prefs::Values{{"name", "Robin"}})) << "a run that ends on a full disk";
}

TEST_F(Storage, WhatWaitsForRoomIsWrittenAsSoonAsThereIsSome) {
    Prefs prefs(file);
    prefs.SetString("name", "Robin");
    {
        FullDisk full;
        prefs.SetString("name", "Marian");
        {
            // The set and the erase are held back together and must later be applied after the
            // write of Marian, or the name would come back.
            const Prefs::Transaction together(prefs);
            prefs.SetInt("coins", 5);
            prefs.Erase("name");
        }
        prefs.SetString("bow", "Yew");
        // A retry while the disk is still full must fail without losing what waits.
        prefs.Retry();
        EXPECT_FALSE(prefs.IsSaving());
    }
    EXPECT_TRUE(game.Logged("The profile cannot be saved for now (disk I/O error)"));
    prefs.Retry();
    EXPECT_TRUE(prefs.IsSaving());
    EXPECT_TRUE(game.Logged("The profile is saved again"));
    EXPECT_EQ(Prefs(file).All(), (Prefs::Values{{"coins", 5}, {"bow", "Yew"}}));
}

TEST_F(Storage, ATransactionReachesTheDiskWholeOrNotAtAll) {
    const auto dieWithin = [this](bool finished) {
        Prefs prefs(file);
        prefs.SetInt("coins", 10);
        {
            const Prefs::Transaction outer(prefs);
            prefs.SetInt("coins", 0);
            {
                const Prefs::Transaction inner(prefs);
                prefs.SetInt("bow", 21002);
            }
            // The inner transaction has ended here but the outer one has not, so neither change
            // may have reached the disk: coins is still 10 and there is no bow.
            if (!finished) std::raise(SIGKILL);
        }
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(dieWithin(false), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Prefs(file).All(), (Prefs::Values{{"coins", 10}}));
    EXPECT_EXIT(dieWithin(true), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Prefs(file).All(), (Prefs::Values{{"coins", 0}, {"bow", 21002}}));
}

TEST_F(Storage, AStoreWhosePrefsIsNoTableOfKeyAndValueIsSetAside) {
    const auto make = [this](const char* schema) {
        std::filesystem::remove(file);
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, schema, nullptr, nullptr, nullptr), SQLITE_OK) << schema;
        sqlite3_close(database);
    };
    // In turn: a view, a column too many, a key that is not unique, a value column whose TEXT type
    // would turn the number 7 into text, and a key of the wrong type. The last also spells the
    // name differently, which SQLite treats as the same table.
    for (const char* schema :
         {"CREATE VIEW prefs AS SELECT 'coins' AS key, 7 AS value",
          "CREATE TABLE prefs(key TEXT PRIMARY KEY, value, bonus)", "CREATE TABLE prefs(key TEXT, value)",
          "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT)",
          "CREATE TABLE Prefs(key INTEGER PRIMARY KEY, value)"}) {
        make(schema);
        Prefs prefs(file);
        EXPECT_FALSE(prefs.SetAsideFile().empty()) << schema;
        // A set-aside store must be replaced by one that can be written.
        prefs.SetInt("coins", 7);
        EXPECT_TRUE(prefs.IsSaving()) << schema;
    }
    // The counterpart: a table of the right form is kept together with its row.
    make("CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('coins', 7)");
    const Prefs prefs(file);
    EXPECT_TRUE(prefs.SetAsideFile().empty());
    EXPECT_EQ(prefs.GetInt("coins"), 7);
}

TEST_F(Storage, NoResourcePathLeavesItsFolder) {
    ASSERT_TRUE(WriteFile(game.DataFolder() / "inside/a.txt", "a") && WriteFile(game.DataFolder() / "secret", "s"));
    const Resources resources(game.DataFolder() / "inside");
    EXPECT_EQ(resources.Read("a.txt"), "a");
    // Both paths lead to a file that exists, so a refusal cannot come from its absence. Joining an
    // absolute path to a folder with the path operator would drop the folder.
    for (const std::string& path : {std::string("../secret"), (game.DataFolder() / "secret").string()}) {
        EXPECT_FALSE(resources.Read(path)) << path;
    }
}

TEST(DateTime, ReadsOnlyWhatItWrites) {
    const DateTime leapDay = DateTime::From(2028, 2, 29, 23, 5, 9);
    EXPECT_EQ(DateTime::Parse(leapDay.ToString()), leapDay);
    EXPECT_EQ(DateTime::Parse("2028-02-29"), leapDay.Date());
    // The days count from Sunday as 0, so this Tuesday is 2.
    EXPECT_EQ(leapDay.DayOfWeek(), 2);
    // 2027 has no 29 February, and month 13, hour 24, another notation and a trailing letter are
    // refused too.
    for (const char* text : {"", "2027-02-29", "2028-13-01", "2028-02-29 24:00:00", "29/02/2028", "2028-02-29x"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

}  // namespace
}  // namespace wm
