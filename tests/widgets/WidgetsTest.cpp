#include <gmock/gmock.h>

#include "engine/ui/Widgets.h"
#include "frame/panels/NewUIManager.h"
#include "support/Driver.h"
#include "widgets/dialogs/DialogBox.h"
#include "widgets/scroll/BetterScrollView.h"

namespace wm {
namespace {

class Widgets : public testing::Test {
protected:
    Widgets() {
        game.StartInLobby().Wait(2);
        NewUIManager::Instance()->LobbyScene().RemoveSceneUI();
    }
    static Object* Screen() { return &NewUIManager::Instance()->HeightCanvas(); }

    Driver game;
};

TEST_F(Widgets, TheRecyclingListShowsTwentyEntriesWithSixCellsAndSnaps) {
    Object& view = game.Make(R"(<ScrollView direction="horizontal" size="700 200">
        <BetterScrollView cell="pkUICoinFly" CellSize="140 200"/><Node name="Content"/></ScrollView>)",
                             Screen());
    BetterScrollView& list = view.Require<BetterScrollView>();
    std::vector<int> centred;
    list.Init(view, 5, 20, 5, nullptr, 12, true, 2, [&](Object& cell, int id) {
        EXPECT_NEAR(cell.WorldRect().Center().x, 540, 1);
        centred.push_back(id);
    });
    game.Wait(1);
    EXPECT_THAT(centred, testing::ElementsAre(12));

    for (int fling = 0; fling < 3; ++fling) {
        game.Drag({1000, 960}, {100, 960}, 0.1f);
        game.Wait(4);
    }
    EXPECT_EQ(centred.back(), 20);
    EXPECT_EQ(centred.size(), 4u) << "one snap for each fling";
    EXPECT_EQ(list.ListShowItem().size(), 6u);
    EXPECT_EQ(list.GetViewItemByType(ViewItemShowType::Top)->id, 15);
}

TEST_F(Widgets, AButtonLooksPressedOnlyWhileTheFingerIsOnIt) {
    const Object& label =
        game.Make(R"(<UIButtonReWritting size="200"><Node name="TxtPlay"/></UIButtonReWritting>)", Screen())
            .At("TxtPlay");
    game.Press({540, 960});
    for (const auto& [x, height] : {std::pair(540, -20), {0, 0}, {540, -20}}) {
        game.MoveTo({x, 960});
        EXPECT_EQ(label.LocalPosition().y, height) << x;
    }
    game.Release();
    EXPECT_EQ(label.LocalPosition().y, 0);
}

TEST_F(Widgets, APolygonTakesOnlyTheTapsInsideIt) {
    Object& shape = game.Make(
        R"(<Button size="200"><ButtonForClickPolygon polygon="-100 -100  100 -100  0 100"/></Button>)", Screen());
    int clicks = 0;
    shape.Require<Button>().Clicked.Subscribe(&shape, [&] { ++clicks; });
    game.TapAt({540, 960});
    game.TapAt({420, 1080});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, AQuestionWithOneButtonCentresIt) {
    DialogBox& box = Instantiate("Prefabs/UI/pkDialogBox", Screen())->Require<DialogBox>();
    std::vector<int> answers;
    for (const char* button : {"Btn_A", "Btn_Close"}) {
        box.SetDialogBox({"Sure?", "Yes", "", [&](int answer) { answers.push_back(answer); }});
        EXPECT_NEAR(game.CenterOf("Btn_A").x, 540, 1);
        game.Tap(button);
    }
    EXPECT_THAT(answers, testing::ElementsAre(1, 2));
}

TEST_F(Widgets, EveryMaskShaderCompiles) {
    for (const char* state : {"UIMask", "UIMaskCell", "UIMaskCull", "UIMaskText", "BetterGrayTexture", "UIFireOver"}) {
        game.Make(fmt::format(R"(<Image size="9"><MaskRewrite showState="{}"/></Image>)", state), Screen());
    }
    for (const char* state : {"PrefabsMask", "MineAdditive", "MineAlphaBlend"}) {
        game.Make(
            fmt::format(R"(<ParticleSystem burst="1"><MaskRewrite type="Particle" showState="{}"/></ParticleSystem>)",
                        state),
            Screen());
    }
    game.Step(2);
    game.Draw();
}

}  // namespace
}  // namespace wm
