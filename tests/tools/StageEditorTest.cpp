/*
 * Runs the stage editor and the track editor in a driven game and checks what they write, show and
 * refuse. The StageEditing fixture starts the editor in a wide window and turns its two output
 * folders to the game's data folder, so that a save can be read back there. Targets come in either
 * one by one through Add or as a whole stage through Load; both wait for the editor to finish
 * before the test goes on. The last two tests start their own Driver, since they need another
 * window size or another scene.
 */
#include <gmock/gmock.h>

#include "config/stages/NewStageDataTool.h"
#include "config/stages/StageDataManager.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/Ribbon.h"
#include "support/Driver.h"
#include "tools/editor/NewAnimationEditor.h"
#include "tools/editor/StageEditorControls.h"
#include "tools/editor/TrackEditManager.h"

namespace wm {
namespace {

using testing::ElementsAre;

constexpr Vec2 kWideWindow{1600, 900};
// One step of an animation: 2 along x in 1 second, so half a second moves a target by 1.
const OnceAnimation kSlide{.animation_Pos_Type = Animation_Pos_Type::PingYi, .AP_Pos = {2, 0, 0}, .AP_Time = 1};

class StageEditing : public testing::Test {
protected:
    StageEditing() {
        game.screenSize = kWideWindow;
        game.Start("stage-editor").Step(3);
        editor = game.FindComponent<NewStageEditor>();
        editor->StageFolder = game.DataFolder() / "baked";
        editor->SourceFolder = game.DataFolder() / "sources";
    }

    // The new target arrives through a callback that writes to a local variable, so the wait must
    // end before this returns.
    NewTargetEditor& Add(Vec3 position) {
        NewTargetEditor* added = nullptr;
        editor->AddTarget("pkTarget_ring", position, [&](NewTargetEditor& target) { added = &target; });
        game.WaitUntil([&] { return added; });
        return *added;
    }

    // Starts from the stage that is open, so NowStageData must hold one, and passes through the
    // text form, as a file would.
    void Load(const std::vector<TargetData>& targets) {
        NewStageData stage = *editor->NowStageData;
        stage.mTargets = targets;
        editor->LoadBasicStageData(NewStageDataTool::WriteStage(stage));
        game.WaitUntil([&] { return !editor->IsLoading(); });
    }

    Driver game;
    Handle<NewStageEditor> editor;
};

/// The source that it writes must bake to the same text too, so the real bake reads it back.
TEST_F(StageEditing, LoadingAndSavingAnyShippedStageChangesNothing) {
    std::string expected, sources;
    for (const std::string& path : GetResources().List("StageData", ".txt")) {
        // The listed paths carry no extension: "StageData/x" gives the id "x", and ".txt" is added
        // again to read the file.
        const std::string id = path.substr(path.find('/') + 1), file = *GetResources().Read(path + ".txt");
        editor->NowStageData->StageSceneName = id;
        editor->LoadStageData();
        game.WaitUntil([&] { return !editor->IsLoading(); });
        const NewStageEditor::Saved saved = editor->SaveStageData();

        EXPECT_EQ(saved.plainText, StageDataManager::ConductDecrypt(file));
        EXPECT_EQ(ReadFile(editor->StageFolder / (id + ".txt")), file) << id;
        // Python's print ends each text with a line break, so the expected text gets one too.
        expected += saved.plainText + "\n";
        // Each path brings its own leading space and quotes, so the list can follow the script
        // directly in the shell command.
        sources += fmt::format(" '{}/{}.xml'", editor->SourceFolder.string(), id);
    }

    const std::filesystem::path baked = game.DataFolder() / "baked.txt";
    // The shell gets this script between single quotes, so it must contain none itself.
    const std::string script =
        "import pathlib, sys; from bakery.rules.stages import plain_text\nfor name in sys.argv[1:]: "
        "print(plain_text(pathlib.Path(name)))";
    ASSERT_EQ(std::system(fmt::format("PYTHONPATH='{}/../../../bake' python3 -c '{}'{} > '{}'",
                                      GetResources().Root().string(), script, sources, baked.string())
                              .c_str()),
              0);
    EXPECT_EQ(ReadFile(baked), expected);
}

TEST_F(StageEditing, TheMousePicksATargetInTheViewAndMovesIt) {
    NewTargetEditor& target = Add({0, 0, 18});
    // Both ends of the drag are points 1.4 above the target's origin, projected to the screen, and
    // they lie 1 apart along x; the record must move by that much.
    const Vec2 onScreen = editor->GetCamera().WorldToScreenPoint(target.GetObject().ToWorld({0, 1.4f, 0}));
    game.Step(2);
    game.Drag(onScreen, editor->GetCamera().WorldToScreenPoint(target.GetObject().ToWorld({1, 1.4f, 0})));
    EXPECT_EQ(game.FindComponent<StageEditorControls>()->Selected(), &target);
    EXPECT_NEAR(target.Record().mLocalPosition.x, 1, 0.05f);
    game.Draw();
}

TEST_F(StageEditing, APreviewNeverReachesTheFileAndAMovingChildStaysOnItsFather) {
    NewTargetEditor &father = Add({1, 0, 20}), &child = Add({1, 2, 20});
    ASSERT_TRUE(editor->SetFather(child, &father));
    // The child already hangs on the father, so the reverse link would close a loop and is
    // refused.
    EXPECT_FALSE(editor->SetFather(father, &child));
    for (NewTargetEditor* target : {&father, &child}) {
        target->SetMoveType(MoveType::Move);
        target->Motion()->OnceAnimationList = {kSlide};
    }
    editor->AllAnimationPlay();
    game.Wait(0.5f);
    // The father starts at 1 and has slid 1 after half a second, and the child adds 1 by its own
    // slide: 3 in all.
    EXPECT_NEAR(child.GetObject().Position().x - editor->TargetCarrier().Position().x, 3, 0.1f);

    // A static target is saved without its steps, although the list was filled above.
    father.SetMoveType(MoveType::Static);
    const std::vector<TargetData> saved = NewStageDataTool::ReadStage(editor->SaveStageData().plainText).mTargets;
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_TRUE(saved[0].mOnceAnimationList.empty());
    EXPECT_EQ(saved[1].mFatherNodeID, saved[0].mID);
    // The saved place is the offset from the father, (1, 2, 20) less (1, 0, 20), and not the place
    // reached in the preview.
    EXPECT_EQ(saved[1].mLocalPosition, Vec3(0, 2, 0));
    EXPECT_EQ(child.GetObject().LocalPosition(), Vec3(0, 2, 0));
    EXPECT_EQ(child.GetObject().Parent(), &father.GetObject());
    // Saving also leaves a copy named by the local time, which is the starting value of
    // TestHost::now.
    EXPECT_TRUE(std::filesystem::exists(game.DataFolder() / "NewStageData/new/2027年3月1日10时0分0秒.txt"));
}

// Target 1 waits for its father 8 and so comes last. Target 2 names itself, and 3 and 4 name each
// other; that loop is broken at 4, whose error names father 3, and then 3 can follow its father 4.
TEST_F(StageEditing, ChildrenFindLaterFathersButNeverThemselves) {
    const auto target = [](int id, int father) {
        return TargetData{.mPrefabName = "pkTarget_ring", .mID = id, .mFatherNodeID = father};
    };
    game.ExpectError("Create stage error: fatherNodeID2");
    game.ExpectError("Create stage error: fatherNodeID3");
    Load({target(1, 8), target(2, 2), target(3, 4), target(4, 3), target(5, 0), target(6, 0), target(7, 0),
          target(8, 0)});

    std::vector<int> order;
    for (const NewTargetEditor* each : editor->Targets()) order.push_back(each->TargetID);
    EXPECT_THAT(order, ElementsAre(2, 4, 3, 5, 6, 7, 8, 1));
}

TEST_F(StageEditing, AStageThatCannotBeReadLeavesTheTargetsAsTheyWere) {
    Add({0, 0, 18});
    Add({2, 0, 18});
    game.ExpectError("StageData/nowhere");
    game.ExpectError("malformed");
    // The order matters: the first load writes through NowStageData, which is empty after either
    // failure.
    const std::function<void()> loads[] = {
        [&] {
            editor->NowStageData->StageSceneName = "nowhere";
            editor->LoadStageData();
        },
        [&] { editor->LoadBasicStageData("[StageType:x],"); },
    };
    for (const auto& load : loads) {
        load();
        game.Step(2);
        EXPECT_EQ(editor->Targets().size(), 2u);
        EXPECT_FALSE(editor->NowStageData);
    }
}

TEST_F(StageEditing, ABadSaveIsRefusedAndLeavesTheGoodFile) {
    Add({0, 0, 18});
    // Each spoiler works on the open stage, and one of them removes it, so this copy restores it
    // before the next.
    const NewStageData good = *editor->NowStageData;
    const std::string content = editor->SaveStageData().encryptedText + "\n";
    // The colon in "pk:Meadow" also separates name and value in the stage text. The changed folder
    // is not restored between rounds, so that spoiler has to stay last; nothing can be created
    // under /proc.
    const std::function<void()> spoilers[] = {
        [&] { editor->NowStageData->StageSceneName = "../new"; },
        [&] { editor->NowStageData->StageSceneName = ""; },
        [&] { editor->NowStageData->newStageMapName = "pk:Meadow"; },
        [&] { editor->NowStageData.reset(); },
        [&] { editor->StageFolder = "/proc/nowhere"; },
    };
    for (const auto& spoil : spoilers) {
        editor->NowStageData = good;
        spoil();
        EXPECT_ANY_THROW(editor->SaveStageData());
        EXPECT_EQ(ReadFile(game.DataFolder() / "baked/new.txt"), content);
    }
    // This is where the name "../new" would have led, one level above the baked folder.
    EXPECT_FALSE(std::filesystem::exists(game.DataFolder() / "new.txt"));
}

TEST_F(StageEditing, ACopyHasTheStepsWhichOnlyGoodDigitsReorder) {
    NewTargetEditor& original = Add({0, 0, 18});
    original.SetMoveType(MoveType::Move);
    original.Motion()->OnceAnimationList = {kSlide, {}};
    editor->CopyTarget(original);
    game.Step(3);

    NewTargetEditor& copy = *editor->Targets().at(1);
    // The copy stands 5 higher than the original, at the same x and z.
    EXPECT_EQ(copy.GetPlacement().position, Vec3(0, 5, 18));
    EXPECT_NE(copy.TargetID, original.TargetID);
    // Each digit is the place of a step, counted from 1. With two steps, "13" and "0" point
    // outside the list and "1x" is no number, while "211" takes the second step and then the first
    // one twice, so the list may grow.
    for (const auto& [order, isGood] : {std::pair("13", false), {"0", false}, {"1x", false}, {"211", true}}) {
        copy.Motion()->StrNewList = order;
        EXPECT_EQ(copy.Motion()->SetNewList(), isGood) << order;
    }
    EXPECT_THAT(copy.Motion()->OnceAnimationList, ElementsAre(OnceAnimation{}, kSlide, kSlide));
}

TEST(StageEditorView, TheDistanceMarksReadApartInEveryWindow) {
    // The window size is set before the start, so each size needs a new game.
    for (const Vec2& window : {kWideWindow, Vec2(1280, 800)}) {
        SCOPED_TRACE(window.x);
        Driver game;
        game.screenSize = window;
        game.Start("stage-editor").Step(3);
        const std::span<const Rect> marks = game.FindComponent<StageEditorControls>()->View().Marks();
        ASSERT_EQ(marks.size(), 6u);
        for (size_t i = 0; i < marks.size(); ++i) {
            for (size_t j = i + 1; j < marks.size(); ++j)
                EXPECT_TRUE(marks[i].Intersection(marks[j]).IsEmpty()) << i << j;
        }
    }
}

TEST(TrackEditing, TheRunnerFollowsTheDrawnPointsThereAndBack) {
    Driver game;
    game.screenSize = kWideWindow;
    game.Start("track-editor").Step(2);
    const TrackEditManager& track = *game.FindComponent<TrackEditManager>();
    game.Type("p");
    game.TapAt({600, 400});
    game.Type("p");
    for (const Vec2& point : {Vec2(602, 400), Vec2(800, 400), Vec2(800, 500), Vec2(900, 500)}) game.TapAt(point);
    // The right button ends the line that is being drawn.
    GetInput().ReportMouse().rightPressed = true;
    game.Step();
    // The runner's stops below are indexes into these points, so the test ends here if there are
    // not three.
    ASSERT_EQ(track.CurrentLine()->points.size(), 3u);

    game.Type("P");
    // Records a stop only when the reached point changes. Over points 0 to 2 the runner turns at
    // the end and again at the start, which gives 0, 1, 2, 1, 0, 1.
    std::vector<int> visited{0};
    while (visited.size() < 6) {
        game.WaitUntil([&] { return track.ReachedPoint() != visited.back(); });
        visited.push_back(track.ReachedPoint());
    }
    EXPECT_THAT(visited, ElementsAre(0, 1, 2, 1, 0, 1));
    game.Type("o");
    // After "o" the runner must stay where it was, however long the wait.
    game.Wait(10);
    EXPECT_EQ(track.ReachedPoint(), 1);
}

}  // namespace
}  // namespace wm
