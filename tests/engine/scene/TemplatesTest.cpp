/*
 * Makes objects from template text and checks what the text turned into. A small component with
 * one field of each kind stands in for the game's own, so values, references, signals and actions
 * can all be read back. The last test feeds in one mistake at a time and expects an error with the
 * place in the text, after which the game has to run on.
 */
#include <gtest/gtest.h>

#include "support/Driver.h"

namespace wm {
namespace {

struct Dial : Component {
    // Ties the names used in templates to the members. The action keeps a pointer to this
    // component, and its number comes from the text, as in Turn(2).
    void Describe(Fields& fields) override {
        fields.Value("text", text).Value("tint", tint).OptionalRef("hand", hand).Ref("marks", marks);
        fields.Signal("ring", ring).Action("Turn", [this](int by) { turns += by; });
    }

    std::string text;
    Color tint;
    Handle<Object> hand;
    std::vector<Handle<Object>> marks;
    Event<> ring;
    int turns = 0;
};
WINDMARK_COMPONENT(Dial);

TEST(Templates, StylesGiveAttributesAndChildrenThatTheUserMayChange) {
    Driver game;
    // A has only what the styles give: the size 20 of clock over the 10 of base, and the word
    // plain. B overrides both, and its Dial named Face adds a tint to the style's Face instead of
    // making a third child.
    Object& root = game.Start("").Make(R"xml(<Node>
        <Style name="base" params="word" word="plain" size="10"><Dial name="Face" text="{word}" hand="#Hand"/></Style>
        <Style name="clock" use="base" size="20"><Node name="Hand"/></Style>
        <Node name="A" use="clock"/>
        <Node name="B" use="clock" word="fancy" size="30"><Dial name="Face" tint="#FF000080"/></Node>
    </Node>)xml");

    const Dial &a = root.At("A/Face").Require<Dial>(), &b = root.At("B/Face").Require<Dial>();
    EXPECT_EQ(a.text + b.text, "plainfancy");
    // 20 from the style and 30 from B itself.
    EXPECT_EQ(root.At("A").Size() + root.At("B").Size(), Vec2(50));
    // The last two digits are alpha, and 0x80 is 128.
    EXPECT_EQ(b.tint, Color::FromHex(0xFF0000, 128 / 255.f));
    EXPECT_EQ(b.hand, &root.At("B/Hand")) << "the nearest wins";
    EXPECT_EQ(root.At("B").ChildCount(), 2);
}

TEST(Templates, SignalsReachActionsAboveThemAlsoInClones) {
    Driver game;
    // The literal needs its own delimiter, because the text contains a closing bracket followed by
    // a quote. The star takes both children of Row, the unnamed one too.
    Object& root = game.Start("").Make(R"xml(<Dial marks="#Row/*">
        <Node name="Row"><Dial name="Bell" ring="Turn(2)"/><Node/></Node></Dial>)xml");
    EXPECT_EQ(root.Require<Dial>().marks.size(), 2u);

    // The clone's signal has to find the clone's own action. Still tied to the original, it would
    // turn that one.
    Dial& clone = root.At("Bell").Clone(&root)->Require<Dial>();
    clone.ring();
    EXPECT_EQ(clone.turns, 2);
    EXPECT_EQ(root.At("Row/Bell").Require<Dial>().turns, 0);
}

TEST(Templates, EveryMistakeNamesItsLineAndTheGameGoesOn) {
    // The style that uses itself does so twice, which doubles the nodes with each level: ten
    // levels would already mean 1,024.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Dial colour="1"/>)", "Dial has no field \"colour\""},
        {R"(<Dial tint="red"/>)", "tint: expected a colour"},
        {R"(<Dial hand="#Nobody"/>)", "hand: there is no \"#Nobody\""},
        {R"(<Dial ring="Nothing"/>)", "ring: no component here or above has the action"},
        {R"(<Node pos="1 2 3 4"/>)", "pos: expected 3 numbers"},
        {R"(<Node use="nothing"/>)", "there is no style"},
        {R"(<Gadget/>)", "there is no component"},
        {R"(<Template src="../../../etc/passwd"/>)", "there is no template"},
        {R"(<Style name="loop"><Node use="loop"/><Node use="loop"/></Style><Node use="loop"/>)", "nested too deeply"},
        {R"(<Node></Wrong>)", "Start-end tags mismatch"},
    };
    for (const auto& [line, message] : cases) {
        // A new game for each case keeps one mistake's error from being counted for the next.
        Driver game;
        game.Start("").ExpectError(std::string("bad.xml:2: ") + message);
        // The wrapping puts the mistake on the second line, which is the 2 in the expected
        // message.
        InstantiateText(fmt::format("<Node>\n{}\n</Node>", line), nullptr, "bad.xml");
        game.Step();
    }
}

}  // namespace
}  // namespace wm
