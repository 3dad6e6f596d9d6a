/*
 * Builds small widget trees from markup or prefabs on an empty lobby screen, works them by touch,
 * mouse and time, and checks the state they end in. The fixture starts the lobby and removes its
 * scene UI, so that the widgets made under Screen() stand alone there. Their centre is at (540,
 * 960), which is why presses aim at that point. Time passes only through the driver's waits and
 * steps, so the moments at which animations are read are exact.
 */
#include <gmock/gmock.h>

#include <set>

#include "config/language/StrUtil.h"
#include "config/tables/ConstConfig.h"
#include "config/tables/StageTables.h"
#include "engine/host/Input.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/layout/ScrollView.h"
#include "frame/effects/Looks.h"
#include "frame/overlays/Tips.h"
#include "frame/overlays/UIRewardFlyPanel.h"
#include "frame/panels/EventTriggerListener.h"
#include "frame/panels/NewUIManager.h"
#include "support/Driver.h"
#include "widgets/TweenSimpleAction.h"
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
    // The view is 700 wide and holds five cells of 140; the sixth covers the part that scrolls in.
    BetterScrollView& list = view.Require<BetterScrollView>();
    std::vector<int> centred;
    // The list opens on entry 12, and the callback reports each entry that comes to rest in the
    // middle, at x 540.
    list.Init(view, 5, 20, 5, nullptr, 12, true, 2, [&](Object& cell, int id) {
        EXPECT_NEAR(cell.WorldRect().Center().x, 540, 1);
        centred.push_back(id);
    });
    game.Wait(1);
    EXPECT_THAT(centred, testing::ElementsAre(12));

    for (int fling = 0; fling < 3; ++fling) {
        // A fast drag of 900 to the left, after which the wait lets the list coast and snap.
        game.Drag({1000, 960}, {100, 960}, 0.1f);
        game.Wait(4);
    }
    EXPECT_EQ(centred.back(), 20);
    EXPECT_EQ(centred.size(), 4u) << "one snap for each fling";
    EXPECT_EQ(list.ListShowItem().size(), 6u);
    // Six cells that end at 20 begin at 15, so the last entry is centred without empty cells after
    // it.
    EXPECT_EQ(list.GetViewItemByType(ViewItemShowType::Top)->id, 15);
}

TEST_F(Widgets, AButtonLooksPressedOnlyWhileTheFingerIsOnIt) {
    const Object& label =
        game.Make(R"(<UIButtonReWritting size="200"><Node name="TxtPlay"/></UIButtonReWritting>)", Screen())
            .At("TxtPlay");
    game.Press({540, 960});
    // The button spans x 440 to 640. At 0 the finger has left it and the label rises again, and
    // coming back without a new press lowers it by 20 once more.
    for (const auto& [x, height] : {std::pair(540, -20), {0, 0}, {540, -20}}) {
        game.MoveTo({x, 960});
        EXPECT_EQ(label.LocalPosition().y, height) << x;
    }
    game.Release();
    EXPECT_EQ(label.LocalPosition().y, 0);
}

TEST_F(Widgets, APolygonTakesOnlyTheTapsInsideIt) {
    // The triangle's base lies at y -100 and its tip at y 100, so it narrows upwards: at y 50 it
    // takes taps only from x -25 to 25. The first tap hits its origin.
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
        // The empty third text leaves out the second button. The box is filled anew in each round,
        // since an answer ends the question; Btn_A answers 1 and Btn_Close answers 2.
        box.SetDialogBox({"Sure?", "Yes", "", [&](int answer) { answers.push_back(answer); }});
        EXPECT_NEAR(game.CenterOf("Btn_A").x, 540, 1);
        game.Tap(button);
    }
    EXPECT_THAT(answers, testing::ElementsAre(1, 2));
}

TEST_F(Widgets, TheTweenShortCutsEndOnTheirTargetsAndSaySo) {
    Object& box = game.Make(
        R"(<Node><Slider name="Bar"/><Label name="Count"/><Node name="In"/><Node name="Out"/></Node>)", Screen());
    Slider& bar = box.At("Bar").Require<Slider>();
    // The range has to be set before the tween, whose target of 1 stands for the whole of it: 50.
    bar.SetRange(0, 50);
    int ended = 0;
    const Action end = [&] { ++ended; };
    TweenSimpleAction::SliderTweenSimpleAction(bar, 10, 1, 0.5f, true, end);
    TweenSimpleAction::TextTweenSimpleAction(box.At("Count").Require<Label>(), 0, 2.5f, 0.5f, false, end);
    TweenSimpleAction::PanelTweenAppearAction(box.At("In"), 0.5f, false, end);
    TweenSimpleAction::PanelTweenDisAppearAction(box.At("Out"), 0.5f, end);
    TweenSimpleAction::ObjRotateBySelf(box, 0.5f, 2, end);
    game.Wait(1);
    EXPECT_EQ(ended, 5);
    EXPECT_EQ(bar.Value(), 50) << "a target of 1 is the maximum";
    EXPECT_EQ(game.TextOf("Count"), "2.5");
    // Scales are read locally, so the turning of the parent box has no part in them.
    EXPECT_EQ(box.At("In").LocalScale().x, 1);
    EXPECT_EQ(box.At("Out").LocalScale().x, 0);
}

TEST_F(Widgets, TextsFillThemselvesAndATipHidesItself) {
    Object& box = game.Make(R"(<Node>
        <Label name="Rules"><I18NText value="Common_TEXT_Rules"/></Label>
        <Node name="Hint"><UIFigerTap/><Label name="TxtTap"/></Node>
        <Node name="Tip"><UITipPanel/><Label name="text"/></Node></Node>)",
                            Screen());
    int answers = 0;
    // After one second the tip still shows its text; after four it has hidden itself and called
    // back exactly once.
    box.At("Tip").Require<UITipPanel>().setText("Well shot", [&](bool) { ++answers; });
    game.Wait(1);
    EXPECT_EQ(game.TextOf("Rules"), StrUtil::GetText("Common_TEXT_Rules"));
    EXPECT_EQ(game.TextOf("Hint"), StrUtil::GetText("Tap"));
    EXPECT_EQ(game.TextOf("Tip"), "Well shot");
    game.Wait(3);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(game.Find("Tip"));
}

TEST_F(Widgets, TheTipBarShowsEveryTipBeforeAnyComesAgain) {
    // Set before the panel is made, so that its tips change every 2 seconds.
    ConstConfig::mData().tipShowTime = 2;
    Instantiate("Prefabs/UI/pkUIScrollTipPanel", Screen());
    // This offset puts the readings at 1.5, 3.5, 5.5 seconds and so on, between two changes. A tip
    // that came twice would fail to enter the set.
    game.Wait(1.5f);
    std::set<std::string> seen;
    for (int tip = 0; tip < TipsInfoC::mTips().Count(); ++tip) {
        EXPECT_TRUE(seen.insert(game.TextOf("containerView/content")).second);
        game.Wait(2);
    }
}

TEST_F(Widgets, RewardIconsFlyOneAfterAnotherAndFade) {
    Object& panel =
        game.Make(R"(<Node><UIRewardFlyPanel iconsArray="#A #B"/><Image name="A"/><Image name="B"/></Node>)", Screen());
    auto& fly = panel.Require<UIRewardFlyPanel>();
    fly.Init(nullptr, {540, 1800, 0});
    fly.DoAnimation();
    // At this moment A has reached the height of 1800 while B, which set out later, is still below
    // it.
    game.Wait(0.35f);
    EXPECT_NEAR(panel.At("A").Position().y, 1800, 1);
    EXPECT_LT(panel.At("B").Position().y, 1799);
    game.Wait(1);
    EXPECT_EQ(panel.At("B").Require<Image>().Alpha(), 0);
}

TEST_F(Widgets, TintsFollowThePressAndTheSwitch) {
    // Part takes no taps, so a press on it reaches the figure behind, whose two components both
    // tint Part: one while pressed, the other when switched off.
    Object& figure = game.Make(R"(<Image size="300" taps="true"><UIClickEffect LinkImage="#Part"/>
        <ImageForColor target="#"/><Image name="Part" taps="false"/></Image>)",
                               Screen());
    const Image& part = figure.At("Part").Require<Image>();
    game.Press({540, 960});
    EXPECT_NE(part.GetColor(), kWhite);
    game.Release();
    EXPECT_EQ(part.GetColor(), kWhite);
    figure.Require<ImageForColor>().ChangeState(false);
    EXPECT_NE(part.GetColor(), kWhite);
}

TEST_F(Widgets, AListenerHearsTheWheelOnlyOverItsObject) {
    int turns = 0;
    EventTriggerListener::Get(game.Make(R"(<Image size="300" taps="true"/>)", Screen())).onScroll = [&](Object&) {
        ++turns;
    };
    // Each report lasts for two steps, yet a single call is expected: one turn of the wheel counts
    // once over the object and not at all at (10, 10), outside it.
    for (const Vec2& position : {Vec2(540, 960), Vec2(10, 10)}) {
        GetInput().ReportMouse() = {.position = position, .wheel = 1};
        game.Step(2);
    }
    EXPECT_EQ(turns, 1);
}

TEST_F(Widgets, AViewScrollsByItselfAndBeginsAgain) {
    const ScrollView& view = game.Make(R"(<ScrollView direction="horizontal" size="200">
        <AutoScroll/><Node name="Content" anchor="left" pivot="left" size="1000 200"/></ScrollView>)",
                                       Screen())
                                 .Require<ScrollView>();
    game.Wait(15);
    // The view moves by 0.05 of its range a second: 15 seconds give 0.75, and 25 would give 1.25,
    // which is 0.25 after beginning again at 20.
    EXPECT_NEAR(view.NormalizedPosition().x, 0.75f, 0.02f);
    game.Wait(10);
    EXPECT_NEAR(view.NormalizedPosition().x, 0.25f, 0.02f);
}

TEST_F(Widgets, EveryMaskShaderCompiles) {
    for (const char* state : {"UIMask", "UIMaskCell", "UIMaskCull", "UIMaskText", "BetterGrayTexture", "UIFireOver"}) {
        game.Make(fmt::format(R"(<Image size="9"><MaskRewrite showState="{}"/></Image>)", state), Screen());
    }
    // These states belong to particles, and the burst of one gives each system something to draw.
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
