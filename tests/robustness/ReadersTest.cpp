/*
 * Feeds damaged copies of sound inputs to the readers of tables, stages, templates, account
 * replies, network frames and saved profiles. Often the check is just that the run gets to its
 * end; some tests also compare results or search the log. The sound inputs are packaged files,
 * texts and messages made here, or a profile that a random player has filled, and the fixture's
 * mutator damages them. Soak sets the number of inputs and the seed, so a run can be repeated with
 * the same settings.
 */
#include <gtest/gtest.h>

#include <climits>

#include "config/download/BaseConfigC.h"
#include "config/stages/NewStageDataTool.h"
#include "config/stages/StageDataManager.h"
#include "config/tables/ConstConfig.h"
#include "config/tables/ExConfig.h"
#include "config/tables/RewardTables.h"
#include "config/tables/ShopTables.h"
#include "config/tables/SignInRewardC.h"
#include "config/tables/VersusTables.h"
#include "config/tables/WheelTables.h"
#include "engine/core/Files.h"
#include "net/account/AccountMessages.h"
#include "net/protocol/Head.pb.h"
#include "net/protocol/ProtoUtils.h"
#include "net/socket/FrameCutter.h"
#include "progress/daily/SignInManager.h"
#include "progress/profile/Keys.h"
#include "progress/shop/SubscribeManager.h"
#include "progress/stages/StageInforManager.h"
#include "robustness/Monkey.h"
#include "robustness/Mutator.h"
#include "robustness/Soak.h"
#include "support/ProfileFixture.h"

namespace wm {
namespace {

/// A reader may refuse a damaged input, but it neither crashes nor hangs.
class DamagedInput : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        // Complaints are what is wanted here.
        game.ExpectError("");
        Log::Error("damaged input follows");
    }

    // For a usual 2000, WINDMARK_SOAK at 10 gives 10% of 100,000, so 10,000 inputs; unset, it
    // leaves 2000.
    static int Inputs(int usual) { return Soak::Length(usual, 100'000); }

    /// The packaged files of a folder, but for those so long that they would take most of the time.
    static std::vector<std::string> Samples(std::string_view folder, std::string_view extension, std::size_t longest) {
        std::vector<std::string> samples;
        // The path is a copy, since append writes the extension onto it.
        for (std::string path : GetResources().List(folder, extension)) {
            const std::string text = GetResources().Read(path.append(extension)).value();
            if (text.size() <= longest) samples.push_back(text);
        }
        return samples;
    }

    std::string Damaged(const std::vector<std::string>& samples) {
        const std::string& sample = mutator.Pick(samples);
        // The donor comes from the same samples and may be the sample itself. Mutate takes its
        // text by value, so the samples stay sound for the next draw.
        return mutator.Mutate(sample, mutator.Pick(samples));
    }

    // GoogleTest builds a new fixture for each test, so each starts from the same dice whichever
    // tests ran before it.
    Mutator mutator{Soak::Seed()};
};

// Gives the row readers a plain signature, shared with ReadRecord, so that one array can hold both
// kinds as function pointers. What was read is dropped.
template <class Row>
void ReadRows(std::string_view text) {
    ReadTable::StirngToObject<Row>(text);
}

template <class Record>
void ReadRecord(std::string_view text) {
    ReadTable::ReadConstStringToObject<Record>(text);
}

TEST_F(DamagedInput, Tables) {
    const std::pair<std::string_view, void (*)(std::string_view)> tables[] = {
        {"baseConfigForm", ReadRecord<BaseConfigData>},
        {"ExConfigForm", ReadRecord<ExConfigData>},
        {"constConfigInfo", ReadRecord<ConstConfigData>},
        {"StageForm", ReadRows<StageInfo>},
        {"coin", ReadRows<CoinData>},
        {"pvpFieldInfo", ReadRows<PvpFieldData>},
        {"aiPowerRound", ReadRows<AiPowerRoundData>},
        {"QuiverData_IAP", ReadRows<QuiverData_IAPData>},
        {"packInfo", ReadRows<PackInfoData>},
        {"monthReward", ReadRows<SignInRewardData>},
        {"7daysReward", ReadRows<SevenDaySignInData>},
        {"GiftReward", ReadRows<GiftData>},
        {"boxReward", ReadRows<BoxRewardData>},
        {"taskInfo", ReadRows<DailyTasksData>},
        {"turnplateReward", ReadRows<TurnplateRewardData>}};
    // The length limit holds for the donors only; the table to be damaged is read whole, however
    // long it is.
    const std::vector<std::string> donors = Samples("Form", ".txt", 4000);
    for (int input = 0; input < Inputs(2000); ++input) {
        const auto& [name, read] = mutator.Pick(tables);
        read(mutator.Mutate(GetResources().Read(fmt::format("Form/{}.txt", name)).value(), mutator.Pick(donors)));
    }
}

TEST_F(DamagedInput, Stages) {
    const std::vector<std::string> files = Samples("StageData", ".txt", 8000);
    std::vector<std::string> texts;
    for (const std::string& file : files) texts.push_back(StageDataManager::ConductDecrypt(file).value());
    for (int input = 0; input < Inputs(1000); ++input) {
        // One input in ten is damaged before decryption, so 100 of 1000. The others are damaged as
        // plain text and reach the parser even where a damaged cipher would be refused.
        const bool inCipher = input % 10 == 0;
        const auto text = inCipher ? StageDataManager::ConductDecrypt(Damaged(files)) : Damaged(texts);
        // Decryption and parsing may each refuse by returning nothing; only a stage that came
        // through both has its targets read.
        if (const auto stage = text ? StageDataManager::StringToData(*text) : nullptr) stage->ReadTargetData();
    }
}

TEST_F(DamagedInput, Templates) {
    constexpr int kInputsInAWorld = 200;
    const std::vector<std::string> templates = Samples("Prefabs", ".xml", 4000);
    for (int input = 0; input < Inputs(400); ++input) {
        // With 400 inputs this restarts at 0 and at 200, so what a template leaves outside its
        // canvas is carried through 200 inputs at most.
        if (input % kInputsInAWorld == 0) Restart();
        Object& canvas = game.Make(R"(<Canvas match="height" layer="5"/>)");
        InstantiateText(Damaged(templates), &canvas);
        // This step runs a frame with the damaged objects in place; the one below runs a frame
        // after the canvas is destroyed.
        game.Step();
        canvas.Destroy();
        game.Step();
    }
}

TEST_F(DamagedInput, TemplatesThatOnceCrashedOrHung) {
    // These are written out rather than drawn, so they run whatever the seed is.
    for (const char* text : {
             R"(<NewUIManager/>)",
             R"(<ParticleSystem prewarm="true" loop="true" rate="9" lifetime="1e38"/>)",
             R"(<ParticleSystem burst="2147483647" limit="2147483647"/>)",
         }) {
        game.Make(text);
        game.Step();
    }
}

TEST_F(DamagedInput, AccountReplies) {
    const std::vector<std::string> replies = {
        R"({"act":1,"sync":"1803891600","uid":"7f3a","regTime":"2027-03-01 10:00:00"})",
        R"({"act":2,"sync":"253370764799","uid":"\u5f13","regTime":"","lastLogin":"1803891600"})",
        R"({"act":3,"sync":"1803891600"})", R"({"act":[{"act":[null,1.5e3,true]}]})"};
    for (int input = 0; input < Inputs(5000); ++input) {
        MsgAccountInfo reply;
        try {
            reply = AccountMessages::ReadReply(Damaged(replies));
        } catch (const std::runtime_error&) {
            // A runtime_error counts as a refusal. An exception of another type leaves the loop
            // and fails the test.
            continue;
        }
        // A reply that is accepted must have a sync time that can be read, or none at all.
        ASSERT_TRUE(reply.sync.empty() || SaveManager::GetTime(reply.sync)) << reply.sync;
    }
}

TEST_F(DamagedInput, Frames) {
    std::vector<std::string> streams(1);
    // Each stream is the one before it plus a frame, from empty up to five frames. 120 and 130 lie
    // on either side of 127, the longest length that protobuf writes in one byte, and 20,000 is
    // past 16,383, the longest for two.
    for (const int size : {0, 3, 120, 130, 20'000}) {
        Head head;
        head.set_command(-size);
        head.set_extend(std::string(size, '7'));
        streams.push_back(streams.back() + ProtoUtils::Encode(head));
    }
    const auto cut = [](std::string_view stream, std::size_t readSize) {
        std::vector<std::string> frames;
        FrameCutter cutter;
        // The frame is copied and the copy parsed. Whether it parses is ignored, since only the
        // cutting is compared.
        const auto keep = [&](std::string_view frame) { Head().ParseFromString(frames.emplace_back(frame)); };
        // When Feed returns false the rest of the stream is dropped, but the frames cut so far
        // still count in the comparison.
        for (std::size_t at = 0; at < stream.size() && cutter.Feed(stream.substr(at, readSize), keep);) at += readSize;
        return frames;
    };
    for (int input = 0; input < Inputs(1000); ++input) {
        const std::string stream = Damaged(streams);
        // Reads of 1 to 200 bytes must yield the same frames as a single read of the whole stream.
        ASSERT_EQ(cut(stream, 1 + mutator.Below(200)), cut(stream, stream.size())) << "however the reads split it";
    }
}

TEST_F(DamagedInput, AbsurdNumbersInTheProfileReadAsAbsent) {
    // These go straight into the preferences, past the game's own setters, and the Restart below
    // makes the game load them.
    GetPrefs().SetInt(Keys::kPlayStateCount, INT_MAX);
    GetPrefs().SetInt(Keys::kExperience, INT_MAX);
    GetPrefs().SetInt(Keys::kLevel, 0);
    GetPrefs().SetInt(Keys::kMoney, -1);
    GetPrefs().SetInt(Keys::kDiamond, INT_MAX);
    GetPrefs().SetString("PvpLimitStorage3001", "3001|2|60|2147483647|1");
    Restart();
    EXPECT_EQ(Profile().GetPlayerPlayStateCount(), 0);
    EXPECT_EQ(Player().GetPlayerNowEXP(), 0);
    EXPECT_EQ(Player().GetPlayerLevel(), 1);
    EXPECT_EQ(Player().PlayerMoney, 0);
    EXPECT_EQ(Player().PlayerDiamond, INT_MAX) << "a wallet may be full";
    EXPECT_EQ(Profile().mPlayerPvpLimitStorage.GetPlayerPvpLimitInfo(3001).mPlaySum, 0);
}

// Damages many saved values at once instead of the input of one reader. SetUp keeps a sound copy,
// and each call of Damage starts from it again.
class DamagedProfile : public DamagedInput {
protected:
    /// Lets the monkey write as many kinds of value as it can.
    void SetUp() override {
        constexpr int kActs = 400;
        DamagedInput::SetUp();
        game.Quit();
        Monkey monkey(game, Soak::Seed());
        monkey.StartAdvanced();
        // By default this is 100 acts; WINDMARK_SOAK at 100 makes it 1200.
        for (int act = 0; act < Soak::Length(kActs / 4, kActs * 3); ++act) monkey.Act();
        sound.assign(GetPrefs().All().begin(), GetPrefs().All().end());
    }

    // A value that is neither a number nor a text is not written.
    static void Store(const std::string& key, const Prefs::Value& value) {
        if (const int* number = std::get_if<int>(&value)) GetPrefs().SetInt(key, *number);
        if (const auto* text = std::get_if<std::string>(&value)) GetPrefs().SetString(key, *text);
    }

    /// Puts the sound profile back, but for that many values.
    void Damage(int values) {
        for (const auto& [key, value] : sound) Store(key, value);
        while (values-- > 0) {
            // The value comes from the sound copy, not from the preferences, so a key drawn twice
            // ends up with only its second damage.
            const auto& [key, value] = mutator.Pick(sound);
            const Prefs::Value& other = mutator.Pick(sound).second;
            if (const auto* text = std::get_if<std::string>(&value)) {
                const auto* donor = std::get_if<std::string>(&other);
                // Only a text can be grafted on, so when the other value is not one, the text is
                // its own donor.
                Store(key, mutator.Mutate(*text, donor ? *donor : *text));
            } else {
                const int* number = std::get_if<int>(&value);
                // Seven times in eight a number stays a number. Otherwise the key takes the other
                // value as it is, which may put a text where a number is expected.
                Store(key, number && mutator.Below(8) > 0 ? mutator.Mutate(*number) : other);
            }
        }
    }

    // A vector, because Pick needs to index it.
    std::vector<std::pair<std::string, Prefs::Value>> sound;
};

TEST_F(DamagedProfile, Loads) {
    constexpr int kValuesAtOnce = 10;
    // 300 inputs make 30 restarts with ten damaged values each.
    for (int input = 0; input < Inputs(300); input += kValuesAtOnce) {
        Damage(kValuesAtOnce);
        Restart();
        ASSERT_TRUE(SaveManager::IsLoaded());
        // The values that are read only when they are asked for.
        RewardCenterManager::haveReward();
        SignInManager::forcePop();
        SubscribeManager::HaveGetEverydayReward();
        StageInforManager::GetPlayerStarCountTotul();
        Player().HasUnlimitedLives();
        for (const PvpFieldData& field : PvpFieldInfoC::mPvpFields()) {
            Profile().mPlayerPvpLimitStorage.GetPlayerPvpLimitInfo(field.stageID);
            Profile().mPlayerPvpRoundStorage.GetPlayerPvpLimitInfo(field.stageID);
        }
    }
    // An exception that was caught and logged inside the game would not reach the test, so the log
    // is searched for it.
    EXPECT_FALSE(game.Logged("Error in")) << "a reader has thrown";
}

TEST_F(DamagedProfile, CanBePlayed) {
    constexpr int kValuesAtOnce = 10, kActs = 25;
    for (int round = 0; round < Soak::Length(3, 300); ++round) {
        Damage(kValuesAtOnce);
        game.Restart();
        // The seed moves on with the round, which varies the play but keeps each round repeatable:
        // from seed 1 the rounds use 1, 2 and 3.
        Monkey monkey(game, Soak::Seed() + round);
        // Errors are to be expected after such damage; what counts is that the monkey still finds
        // its way home.
        monkey.mindsErrors = false;
        SCOPED_TRACE(round);
        for (int act = 0; act < kActs; ++act) monkey.Act();
        ASSERT_NO_THROW(monkey.GoHome()) << monkey.Diary();
    }
}

}  // namespace
}  // namespace wm
