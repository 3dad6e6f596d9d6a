/*
 * Checks that a stage survives the way from record to text to encrypted file and back.
 * NewStageDataTool turns a NewStageData into bracketed text and reads it again, while
 * StageDataManager adds the encryption, the lookup by name and the refusal of bad input. One
 * sample stage feeds several of the tests, and the openssl command is the outside judge of the
 * encryption. Tests that load by name first set up a running game or a World, because the files
 * are found through its resources.
 */
#include <gmock/gmock.h>

#include "config/GameCryptography.h"
#include "config/stages/NewStageDataTool.h"
#include "config/stages/StageDataManager.h"
#include "engine/core/Files.h"
#include "engine/scene/World.h"
#include "support/Driver.h"

namespace wm {
namespace {

using testing::HasSubstr;

// The apple gives the cart's ID as its father, so the sample covers a target that hangs on
// another. Values such as 1e-5f and 359.9999f test whether number formatting keeps enough digits
// to read back equal.
NewStageData CartAndApple() {
    TargetData cart{
        .mPrefabName = "pkCart", .mLocalPosition = {-12.25f, 1e-5f, 20}, .mLocalScale = {1, 1, 1}, .mID = 1};
    cart.mMoveType = MoveType::Move;
    cart.mCircleType = CircleType::Loop;
    cart.mOnceAnimationList = {
        {.animation_Pos_Type = Animation_Pos_Type::TiaoYue, .AP_Pos = {4, 0, 0}, .AP_Jump_Number = 3, .AP_Time = 2},
        {.animation_Rot_Type = Animation_Rot_Type::Pendulum, .AR_Rot = {0, 359.9999f, 0}, .AS_Time = 0.5f}};
    const TargetData apple{.mPrefabName = "pkApple",
                           .mID = 2,
                           .mHP = 1,
                           .mIsPierce = true,
                           .mDeathType = TargetDeathType::Broken,
                           .mFatherNodeID = 1};
    // These values go by position: after the ID come the three scores, then Condition 3 and
    // WindForce 2, whereas the text puts Condition before the scores.
    return {"1101", 10, 20, 28, 3, 2, ModelType::PveNormal, "pkMeadow", "", {cart, apple}};
}

/// What the openssl command makes of a file.
std::string DecryptedByCommand(const std::filesystem::path& file, const std::filesystem::path& folder) {
    const std::string& key = StageDataManager::keyValue();
    // ECB takes no initialization vector, so the key is enough. The -K option wants it in hex,
    // hence two digits for each byte, and -a -A reads Base64 that stands on a single line.
    const std::string command = fmt::format("openssl enc -d -aes-256-ecb -a -A -K {:02x} -in '{}' -out '{}'",
                                            fmt::join(key, ""), file.string(), (folder / "plain").string());
    EXPECT_EQ(std::system(command.c_str()), 0);
    return ReadFile(folder / "plain").value_or("");
}

TEST(StageFile, IsWrittenInTheFixedFormAndReadsBackTheSame) {
    const NewStageData stage = CartAndApple();
    const std::string text = NewStageDataTool::WriteStage(stage);
    EXPECT_THAT(text, testing::StartsWith("[StageID:1101],[StageType:4],[StageMapType:pkMeadow],[Condition:3],"
                                          "[NeedScore1:10],[NeedScore2:20],[NeedScore3:28],[WindForce:2],"
                                          "[TargetData:(PrefabName=pkCart;PosX=-12.25;PosY=1E-05;PosZ=20;"));
    EXPECT_THAT(text, HasSubstr("MoveData=<Animation_Pos_Type'2/AP_Time'2/AP_PosX'4/"));
    EXPECT_THAT(text, testing::EndsWith("TargerID=2;TargetScore=1;IsPierce=True;TargetType=0;DeathType=3;"
                                        "FatherAndSonID=1;MoveType=0;MoveData=;MoveCircle=;) ],[Other:],"));

    const NewStageData read = NewStageDataTool::ReadStage(text);
    EXPECT_EQ(read.mTargets, stage.mTargets);
    // The comparison above covers the targets alone; writing the record out again covers the
    // header fields as well.
    EXPECT_EQ(NewStageDataTool::WriteStage(read), text);
}

TEST(StageFile, KeysComeInAnyOrderAndUnknownOnesAreIgnored) {
    const NewStageData stage = NewStageDataTool::ReadStage(
        "[TargetData:(CanShootNumber=2;Colour=red;IsPierce=tRUE;PrefabName=pkPlate) "
        "],[Condition:1],[New],[Condition:5]");
    // A repeated key takes its last value, here 5 over 1.
    EXPECT_EQ(stage.Condition, 5);
    const TargetData plate{.mPrefabName = "pkPlate", .mIsPierce = true, .mCanShootNumber = 2};
    // Equality with a record that sets three fields also shows that the others keep their
    // defaults.
    EXPECT_EQ(stage.mTargets, std::vector{plate});
}

TEST(StageFile, TheWriterRefusesANameThatWouldNotReadBack) {
    // The space, the semicolon and the colon are part of the text form itself, and the last name
    // would climb out of its folder.
    for (const char* name : {"two words", "a;b", "a:b", "../pkCart"}) {
        NewStageData stage = CartAndApple();
        stage.mTargets[0].mPrefabName = name;
        EXPECT_THROW(NewStageDataTool::WriteStage(stage), StageFormatError) << name;
    }
}

TEST(StageFile, AMissingOrMalformedStageGivesNoRecord) {
    Driver game;
    game.Start("");
    game.ExpectError("查无此文件：  StageData/404");
    game.ExpectError("查无此文件：  StageData/../Form/bow");
    game.ExpectError("The stage is malformed");
    EXPECT_FALSE(StageDataManager::LoadStageData(404));
    EXPECT_FALSE(StageDataManager::LoadStageData("../Form/bow"));
    // Each text spoils one value: a word for a number, a path that climbs out, a backslash in a
    // name, a coordinate that is not a number, and a letter for a time inside MoveData.
    for (const char* text : {"[Condition:three]", "[StageMapType:../UI/pkLoading]", "[TargetData:(PrefabName=a\\b;) ]",
                             "[TargetData:(PosX=nan;) ]", "[TargetData:(MoveData=<AP_Time'x/>|;) ]"}) {
        EXPECT_FALSE(StageDataManager::StringToData(text)) << text;
    }

    const std::string whole = StageDataManager::DataToFileText(CartAndApple());
    const std::string otherKey = GameCryptography::ConductEncryption("[StageID:1]", std::string(32, '7'));
    // Forty Base64 characters hold 30 bytes, which is no whole number of 16-byte AES blocks.
    // Dropping three characters shifts the groups of four, and the third text is well formed but
    // made with another key.
    for (const std::string& damaged :
         {whole.substr(0, 40), whole.substr(3), otherKey, std::string("=="), std::string()}) {
        EXPECT_FALSE(StageDataManager::ConductDecrypt(damaged)) << damaged;
    }
}

TEST(StageFile, AnOversizedStageIsRefusedAtOnce) {
    Driver game;
    const std::filesystem::path resources = game.DataFolder() / "resources";
    std::filesystem::create_directories(game.DataFolder() / "data");
    // This World reads from a folder of the test's own, so the huge file can be put where
    // LoadStageData looks for it.
    World world(game.host, WorldOptions{game.settings, resources, game.DataFolder() / "data"});
    std::string targets;
    for (int id = 1; id <= 80'000; ++id) {
        targets += fmt::format("(PrefabName=pkTarget_ring;ScaX=1;ScaY=1;ScaZ=1;TargerID={};) ", id);
    }
    const std::string text = "[StageID:9000],[StageType:4],[StageMapType:pkMeadow],[TargetData:" + targets + "],";
    // A failed write must stop the test, since a missing file would give no record either and hide
    // what is tested.
    ASSERT_TRUE(WriteFile(resources / "StageData" / "9000.txt", StageDataManager::ConductEncryption(text)));

    game.ExpectError("StageData/9000 is not loaded");
    game.ExpectError("more than the 1000 that a stage may hold");
    EXPECT_FALSE(StageDataManager::LoadStageData(9000));
    EXPECT_FALSE(StageDataManager::StringToData(text));
}

TEST(StageFile, WrittenAndBakedFilesDecryptWithTheOpensslCommand) {
    Driver game;
    game.Start("");
    const auto written = game.DataFolder() / "1101.txt";
    ASSERT_TRUE(WriteFile(written, StageDataManager::DataToFileText(CartAndApple())));
    EXPECT_EQ(DecryptedByCommand(written, game.DataFolder()), NewStageDataTool::WriteStage(CartAndApple()));

    // The bake has a writer of its own, which must agree with the game's to the letter.
    for (const std::string& path : GetResources().List("StageData", ".txt")) {
        const auto stage = StageDataManager::LoadStageData(path.substr(path.rfind('/') + 1));
        ASSERT_TRUE(stage) << path;
        // The loaded stage is written anew and compared as text, so a baked file with another
        // field order or number format fails even if it loads.
        EXPECT_EQ(DecryptedByCommand(GetResources().Root() / (path + ".txt"), game.DataFolder()),
                  NewStageDataTool::WriteStage(*stage));
    }
}

}  // namespace
}  // namespace wm
