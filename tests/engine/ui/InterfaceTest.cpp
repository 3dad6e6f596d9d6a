/*
 * Builds small screens from XML inside a simulated game, touches them with a pretend finger and
 * checks what is hit, clicked, painted and laid out. A test hands its markup to a helper that
 * wraps it in a root canvas on layer 5, notes the clicks of the buttons in it and runs a frame.
 * After that the driver moves time and finger forward, and the test reads objects, the shared
 * interface or the vertices painted anew. Expected places are in canvas units from the middle of
 * the screen, while touches are in screen pixels, so a fixed scale converts between them.
 */
#include "engine/ui/Interface.h"

#include <gmock/gmock.h>

#include "engine/render/Drawable.h"
#include "engine/render/Texture.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "engine/ui/layout/ScrollView.h"
#include "engine/ui/layout/VirtualList.h"
#include "engine/ui/pointer/Pointers.h"
#include "support/Driver.h"

namespace wm {
namespace {

using testing::ElementsAre;

// Screen pixels for one canvas unit, about 1.406, when a canvas matched to its width lays 768
// units over 1080 pixels. It does not hold for a canvas with another match or after the screen
// size changes.
constexpr float kScale = 1080.f / 768;
constexpr Vec2 kMiddle{540, 960};

/// Notes what it hears from fingers.
struct Recorder : Component, PressHandler {
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
    std::string heard;
};

// The framework builds a new fixture for each test, so a test starts with its own game and with no
// clicks noted.
class InterfaceTest : public testing::Test {
protected:
    InterfaceTest() { game.Start(""); }

    Object& Show(std::string_view xml) {
        Object& root = game.Make(fmt::format(R"(<Canvas name="Root" match="width" layer="5">{}</Canvas>)", xml));
        // Buttons are subscribed once, here. One that a test makes later by another way leaves
        // nothing in `clicks`.
        for (Button* button : root.GetAllInChildren<Button>()) {
            button->Clicked.Subscribe(button, [this, button] { clicks.push_back(button->GetObject().Name()); });
        }
        game.Step();
        return root;
    }
    template <class T>
    T& The(std::string_view path) {
        return game.At(path).Require<T>();
    }
    /// In canvas units from the middle of the screen.
    Vec2 PlaceOf(std::string_view path) { return glm::round((game.CenterOf(path) - kMiddle) / kScale); }
    // Paints the whole interface again, with every bit of the mask set. The result is the same
    // list each time and the next call overwrites it, so copy a value out before painting again,
    // as the button test does with its resting edge.
    const DrawList& Painted() {
        list.Clear();
        Shared<Interface>().Paint(~0u, list);
        return list;
    }

    Driver game;
    DrawList list;
    std::vector<std::string> clicks;
};

TEST_F(InterfaceTest, ARootCanvasFollowsTheScreen) {
    Object& root = Show(R"(<Image name="Corner" anchor="top-right" pivot="top-right" size="100"/>)");
    EXPECT_FLOAT_EQ(root.Size().x, 768);
    // On 1080 by 1440, matching the width would leave a height of 1440 / 1.406 = 1024 units. The
    // expected 1366 shows that `Whole` takes the smaller scale, 1440 / 1366 = 1.054, under which
    // the width of 768 fits as well.
    game.GetWorld().SetScreenSize({1080, 1440});
    root.Require<Canvas>().SetMatch(CanvasMatch::Whole);
    EXPECT_FLOAT_EQ(root.Size().y, 1366);
    EXPECT_LT(glm::distance(game.At("Corner").WorldRect().max, Vec2(1080, 1440)), 0.01f);
}

// Lifted comes first in the tree and would lie under the other two; the order of 10 on its own
// canvas brings it to the front.
TEST_F(InterfaceTest, TapsGoByLayerThenSortOrderThenTree) {
    Show(R"(<Button name="Lifted" size="200"><Canvas order="10"/></Button>
            <Button name="Early" size="200"/><Button name="Late" size="200"/>)");
    game.Tap("Lifted");
    // Without its own sorting, Lifted falls back to its place in the tree and is covered by Late,
    // so a tap aimed at it throws and adds no click. It is still among the three hits at that
    // point.
    The<Canvas>("Lifted").SetOwnSorting(false);
    EXPECT_THROW(game.Tap("Lifted"), std::runtime_error);
    game.Tap("Late");
    EXPECT_EQ(Shared<Interface>().AllHitsAt(kMiddle).size(), 3u);
    EXPECT_THAT(clicks, ElementsAre("Lifted", "Late"));

    The<Canvas>("Lifted").SetSortOrder(500);
    // The layer outranks the sort order: Top, on layer 8, is hit before anything on layer 5, even
    // at order 500.
    game.Make(R"(<Canvas match="height" layer="8"><Image name="Top" size="10"/></Canvas>)");
    EXPECT_EQ(Shared<Interface>().HitAt(kMiddle), game.Find("Top"));
}

TEST_F(InterfaceTest, WhatCannotBeSeenIsNeitherPaintedNorTapped) {
    // A z scale of 0 leaves a flat picture whole, while an x scale of 0 leaves no width. In the
    // mask case the button is moved back to the middle, 300 units from a mask only 50 wide, so all
    // of it is cut away.
    const std::pair<const char*, bool> cases[] = {
        {R"(<Node scale="1 1 0">{}</Node>)", true},
        {R"(<Node scale="0 1 0">{}</Node>)", false},
        {R"(<Node active="false">{}</Node>)", false},
        {R"(<Mask name="M" size="50" pos="300 0"><Node pos="-300 0">{}</Node></Mask>)", false},
        {R"(<CanvasGroup name="G" alpha="0" taps="false">{}</CanvasGroup>)", false},
    };
    for (const auto& [around, seen] : cases) {
        Object& root = Show(fmt::format(fmt::runtime(around), R"(<Button name="Ok" use="green" text="OK"/>)"));
        EXPECT_EQ(game.IsShown("Ok"), seen) << around;
        EXPECT_EQ(Shared<Interface>().HitAt(kMiddle) != nullptr, seen) << around;
        EXPECT_EQ(Painted().Vertices().empty(), !seen) << around;
        // The next case needs an empty screen, because it expects no vertices at all when its
        // button is hidden.
        root.Destroy();
    }
}

TEST_F(InterfaceTest, APressBubblesAndClicksOnlyWhereItBegan) {
    Show(R"(<Node name="Pad" size="300"><Image name="Child" size="100"/></Node>)");
    Recorder& pad = game.At("Pad").Add<Recorder>();
    game.Press(kMiddle);
    EXPECT_TRUE(Shared<Pointers>().IsOverInterface(0));
    game.MoveTo({10, 10});
    EXPECT_FALSE(Shared<Pointers>().IsOverInterface());
    // 150 pixels are about 107 units: outside Child, which reaches 50 from the middle, but inside
    // Pad, which reaches 150. The release still clicks Pad, since press and release both fall
    // within it, whatever child lay under the finger.
    game.MoveTo(kMiddle + 150.f);
    game.Release();
    EXPECT_EQ(std::exchange(pad.heard, ""), "enter down exit enter up click exit ");

    // Let go outside Pad, the press ends with an up but no click. `SendClick` then adds a click
    // alone, without down or up, and it climbs from Child to Pad too.
    game.Drag(kMiddle, {10, 10});
    Pointers::SendClick(game.At("Child"));
    EXPECT_EQ(pad.heard, "enter down exit up click ");
}

TEST_F(InterfaceTest, AButtonDipsAndSoundsUnlessItIsOff) {
    int sounds = 0;
    Shared<Interface>().PressSound = [&] { ++sounds; };
    Show(R"(<Button name="Ok" use="green"/><Button name="Mute" sound="false" pos="0 200" size="20"/>)");
    const float restingEdge = Painted().Vertices()[0].position.x;
    game.Press(kMiddle);
    // The first vertex moves right by more than 5 pixels because the pressed button shrinks
    // towards its middle. After the release it must come back to exactly where it was.
    EXPECT_GT(Painted().Vertices()[0].position.x, restingEdge + 5);
    game.Release();
    game.Wait(0.3f);
    EXPECT_EQ(Painted().Vertices()[0].position.x, restingEdge);

    // Mute reaches 10 units from its middle, yet a tap 30 units off on both axes still clicks it:
    // small buttons take touches from beyond their picture.
    game.TapAt(game.CenterOf("Mute") + 30 * kScale);
    The<Button>("Ok").SetInteractable(false);
    game.Tap("Ok");
    EXPECT_THAT(clicks, ElementsAre("Ok", "Mute"));
    // The one sound is from the first press on Ok. Mute has its sound turned off, and Ok makes
    // none once it is not interactable.
    EXPECT_EQ(sounds, 1);
}

TEST_F(InterfaceTest, AButtonMayBeDestroyedUnderTheFinger) {
    Show(R"(<Button name="Ok" use="green"/>)");
    game.Press(kMiddle);
    // The press still has this button as its target. The move and the release that follow must
    // cope with its being gone, and no click may come of them.
    game.At("Ok").Destroy();
    game.MoveTo(kMiddle + 40.f);
    game.Release();
    EXPECT_TRUE(clicks.empty());
}

TEST_F(InterfaceTest, ALabelFollowsTheLanguageUntilItIsGivenAText) {
    std::string language = "en";
    // The lambda holds `language` by reference, so a change shows as soon as the labels ask again,
    // which `LanguageChanged` makes them do. The tags it adds must not appear in the text read
    // back.
    Shared<Interface>().Translate = [&](std::string_view key) { return fmt::format("<b>{}</b> {}", language, key); };
    Show(R"(<Label name="Title" key="PLAY"/>)");
    EXPECT_EQ(game.TextOf("Title"), "en PLAY");
    language = "de";
    Shared<Interface>().LanguageChanged();
    EXPECT_EQ(game.TextOf("Title"), "de PLAY");

    // The count writes "7" into the label as a plain text. From then on the key no longer applies,
    // so the next change of language must leave the number alone.
    Tweens::Count(The<Label>("Title"), 0, 7, 0.1f);
    game.Wait(0.2f);
    Shared<Interface>().LanguageChanged();
    EXPECT_EQ(game.TextOf("Title"), "7");
}

TEST_F(InterfaceTest, AGroupKeepsOneToggleOn) {
    Show(R"(<Node name="Tabs" use="tabs"><Toggle name="A" use="tab" on="true"/><Toggle name="B" use="tab"/></Node>)");
    game.Tap("B");
    // The second tap falls on the toggle that is already on; a group does not let it turn off.
    game.Tap("B");
    EXPECT_EQ(The<ToggleGroup>("Tabs").ActiveToggle(), &The<Toggle>("B"));
    EXPECT_TRUE(game.IsShown("A/Off") && game.IsShown("B/On"));
    EXPECT_FALSE(game.IsShown("A/On"));
}

TEST_F(InterfaceTest, ASliderFollowsTheFingerAndABarLetsItThrough) {
    Show(R"(<Slider name="Volume" use="slider" max="10" wholeNumbers="true"/>
            <Button name="Card" pos="0 300" size="500 200"><Slider name="Bar" use="bar"/></Button>)");
    game.Tap("Volume");
    EXPECT_EQ(The<Slider>("Volume").Value(), 5);
    // The drag ends at a height of 100, far from the slider at 960. Only the way along the slider
    // counts, and it fills it completely.
    game.Drag(game.CenterOf("Volume/Knob"), {1070, 100});
    EXPECT_EQ(The<Image>("Volume/Fill").FillAmount(), 1);
    // Bar is a slider too, but made with `use="bar"` it takes no touch, so the tap reaches the
    // button behind it.
    game.TapAt(game.CenterOf("Bar"));
    EXPECT_THAT(clicks, ElementsAre("Card"));
}

TEST_F(InterfaceTest, TypingEditsWholeCharactersAndShowsNoTags) {
    Show(R"(<TextInput name="Name" use="field" key="NAME" maxLength="6" size="100 76"/>)");
    game.Type("unheard");
    EXPECT_TRUE(game.IsShown("Placeholder"));
    game.Tap("Name");
    // The limit of 6 counts characters, not bytes: `<`, `b`, `>`, 弓, я and one W fit, and the
    // other two W are dropped. Left then puts the caret before the W, and Backspace removes я
    // whole, although it takes two bytes.
    game.Type("<b>弓яWWW");
    // The text is wider than the field's 100 units, so it shifts left to keep its end in view.
    EXPECT_LT(game.At("Text").AnchoredPosition().x, 0);
    game.PressKey(Key::Left);
    game.PressKey(Key::Backspace);
    EXPECT_EQ(game.TextOf("Name"), "<b>弓W");
    // Enter ends the editing, so the "x" typed next goes nowhere.
    game.PressKey(Key::Enter);
    game.Type("x");
    EXPECT_EQ(The<TextInput>("Name").Text(), "<b>弓W");
}

TEST_F(InterfaceTest, LayoutsNestFitAndSkipWhatIsHidden) {
    Show(R"(<Column name="List" spacing="20" padding="10" fit="both">
              <Row name="Line" spacing="10" fit="both">
                <Node name="A" size="100 40"/><Node size="999" active="false"/><Node name="B" size="50 60"/>
              </Row>
              <Grid name="Cells" cell="50" columns="2" fit="both"><Node/><Node/><Node name="C"/></Grid>
            </Column>
            <Button name="Buy" use="price-button" text="1,000,000,000" pos="0 400"/>)");
    // The row is 100 + 10 + 50 = 160 wide and 60 high, the hidden node adding neither width nor
    // spacing. The grid is 100 by 100. With the padding that makes 180 wide, and 10 + 60 + 20 +
    // 100 + 10 = 200 high.
    EXPECT_EQ(game.At("List").Size(), Vec2(180, 200));
    EXPECT_EQ(PlaceOf("A"), Vec2(-30, 60));
    EXPECT_EQ(PlaceOf("B"), Vec2(55, 60));
    // C is alone in the grid's second row and is centred there, at x 0 instead of under the first
    // column at -25. The grid starts at y 10, so its second row has its middle at -65.
    EXPECT_EQ(PlaceOf("C"), Vec2(0, -65));
    EXPECT_LT(game.At("Buy/Label").WorldRect().max.x, game.At("Buy").WorldRect().max.x);
    EXPECT_FALSE(The<Label>("Buy/Label").Overflows());
}

TEST_F(InterfaceTest, AScrollViewTakesTheDragGlidesAndSpringsBack) {
    Show(R"(<ScrollView name="View" use="scroll-column">
              <Node name="Content"><Button name="Long" size="500 4000"/></Node>
              <Scrollbar name="Scrollbar" use="scrollbar" interactable="true"/>
            </ScrollView>)");
    ScrollView& view = The<ScrollView>("View");
    // While held, the content keeps to the finger from where it came down, past the end too; small steps show
    // whether the way before the drag counted is lost.
    const auto dragBy = [&](float pixels) {
        const float start = view.Content().AnchoredPosition().y;
        game.Press(kMiddle);
        for (int step = 1; step <= 30; ++step) game.MoveTo(kMiddle + Vec2(0, pixels * step / 30));
        const float held = view.Content().AnchoredPosition().y - start;
        game.Release();
        return held;
    };
    // 300 pixels of finger are 213.3 units of content. The start is read before the press, so
    // units lost while the drag was not yet recognised would show as a shortfall.
    EXPECT_NEAR(dragBy(300), 300 / kScale, 0.01f);
    const float released = view.Content().AnchoredPosition().y;
    game.Wait(4);
    EXPECT_GT(view.Content().AnchoredPosition().y, released + 200);
    EXPECT_EQ(view.Velocity(), Vec2());
    // Each press came down on the button Long, but once the view takes the drag the button gets no
    // click.
    EXPECT_TRUE(clicks.empty());

    view.SetNormalizedY(1);
    // From the top, 600 pixels down pull the content 426.7 units past its end, so the normalized
    // position goes above 1 and must spring back to exactly 1.
    EXPECT_NEAR(dragBy(-600), -600 / kScale, 0.01f);
    EXPECT_GT(view.NormalizedPosition().y, 1);
    game.Wait(1);
    EXPECT_EQ(view.NormalizedPosition().y, 1);

    game.Drag(game.CenterOf("Scrollbar/Knob"), {900, 0});
    EXPECT_NEAR(view.NormalizedPosition().y, 0, 1e-4);
}

TEST_F(InterfaceTest, CentringWorksWhileAPanelIsStillScaledAway) {
    Show(R"(<ScrollView name="View" use="scroll-row" scale="0"><Node name="Content">
              <Node size="900 50"/><Node name="Item" size="50"/><Node size="900 50"/>
            </Node></ScrollView>)");
    // At a scale of 0, world positions all fall together and cannot be turned back into local
    // ones. The centring has to work from the layout alone, which shows once the scale is 1 again.
    The<ScrollView>("View").CenterOn(game.At("Item"));
    game.At("View").SetLocalScale(1);
    EXPECT_EQ(PlaceOf("Item"), Vec2(0, 0));
}

TEST_F(InterfaceTest, AVirtualListHoldsOnlyTheRowsInView) {
    Show(R"(<ScrollView name="Reel" size="300 250"><VirtualList cellLength="100"/><Node name="Content"/></ScrollView>
            <Label name="Model" size="200 100"/>)");
    VirtualList& reel = The<VirtualList>("Reel");
    Object* model = game.Find("Model");
    reel.Init(1000, [model](VirtualList& list, int index) {
        Object* cell = list.NewCell(*model);
        cell->Require<Label>().SetNumber(index);
        return cell;
    });
    // The move passes hundreds of rows, yet the content never needs more than a few children,
    // because cells that leave the view serve again for those that enter.
    Tweens::MoveAnchored(game.At("Content"), reel.PositionOf(500), 1);
    game.Wait(1.1f);
    // A view 250 high shows rows 500 and 501 whole and half of 502. The middle of row 500 lies 50
    // under the view's top edge at 125, hence the 75 below.
    ASSERT_EQ(reel.Cells().size(), 3u);
    EXPECT_EQ(reel.Cells()[0].object->Require<Label>().Text(), "500");
    EXPECT_NEAR(reel.Cells()[0].object->Position().y, kMiddle.y + 75 * kScale, 0.1);
    EXPECT_LE(game.At("Content").ChildCount(), 4);
    // An index past the end stops at the last of the 1000 rows, 999.
    reel.JumpTo(5000);
    EXPECT_EQ(reel.Cells().back().index, 999);
}

TEST_F(InterfaceTest, FillsMasksAndShadersReachThePicture) {
    game.Make(R"(<Camera screenSpace="true" layers="5"/>)");
    Show(R"(<Image name="Ground" anchor="stretch" color="#0000FF"/>
            <Image name="Cover" anchor="stretch" color="#00FF00" shader="Shader/Hole"/>
            <Image name="Clock" pos="0 400" size="200" color="#FF0000" fill="clockwise" amount="0.25"/>
            <Mask name="Window" pos="0 -400" size="100"><Image name="Large" size="300" color="#FF0000"/></Mask>
            <CanvasGroup name="Locked" pos="300 0" grey="true"><Image name="Red" size="50" color="#FF0000"/></CanvasGroup>)");
    Material& hole = *The<Image>("Cover").GetMaterial();
    // The centre is in the same units as the places probed below. The two sliders act as half
    // sizes: 60 to the side is within 80, so the blue ground shows, while 60 above is beyond 40
    // and stays green.
    hole.SetVector("_Center", {-200, 100, 0, 0});
    hole.SetFloat("_SliderX", 80);
    hole.SetFloat("_SliderY", 40);

    const Texture picture = game.Picture();
    const auto at = [&](Vec2 place) {
        // Canvas y grows upwards and picture rows grow downwards, so y is turned round before
        // scaling to the picture's own size.
        const Vec2 pixel = (kMiddle + Vec2(place.x, -place.y) * kScale) * game.pictureScale;
        return picture.PixelAt(pixel.x, pixel.y);
    };
    // A quarter clockwise from the top fills only the upper right of the clock. Grey turns pure
    // red into 0.299 × 255 = 76, which is 4C in hex.
    const std::pair<Vec2, std::uint32_t> expected[] = {
        {{-140, 100}, 0x0000FF}, {{-200, 160}, 0x00FF00}, {{50, 450}, 0xFF0000},  {{-50, 450}, 0x00FF00},
        {{50, 350}, 0x00FF00},   {{40, -400}, 0xFF0000},  {{60, -400}, 0x00FF00}, {{300, 0}, 0x4C4C4C},
    };
    for (const auto& [place, rgb] : expected) {
        EXPECT_LT(glm::distance(at(place).ToVec4(), Color::FromHex(rgb).ToVec4()), 0.02f) << place.x << " " << place.y;
    }
}

TEST_F(InterfaceTest, ParticlesArePaintedInTheTreesOrderOrAtTheirOwn) {
    Show(R"(<ParticleSystem name="Sparks"/><Image name="Cover" size="100"/>)");
    EXPECT_NE(Painted().Batches().front().drawable, nullptr);
    // Sparks stands before Cover in the tree and is painted first; an order of its own moves it to
    // the end.
    The<Drawable>("Sparks").sortingOrder = 5;
    EXPECT_NE(Painted().Batches().back().drawable, nullptr);
    game.At("Sparks").SetLocalScale({0, 1, 0});
    EXPECT_EQ(Painted().Batches().size(), 1u);
}

TEST_F(InterfaceTest, TheSampleSheetHasNoTextThatOverflows) {
    Object& sheet = *Instantiate("Scenes/kit");
    game.Step();
    // The text goes into the message to tell the failing label from the rest, and the loop runs on
    // after a failure.
    for (Label* label : sheet.GetAllInChildren<Label>()) EXPECT_FALSE(label->Overflows()) << label->Text();
}

}  // namespace
}  // namespace wm
