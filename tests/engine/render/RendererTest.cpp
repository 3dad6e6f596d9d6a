/*
 * Draws whole pictures and checks single pixels, draw calls and triangle counts. The fixture
 * starts a game, adds itself to the render scene as a painter and hands each paint call to a
 * function that a test may set. Objects come from templates, 2D shapes from that function, and the
 * helpers turn a screen or world point into the colour seen there. Every colour read draws a new
 * picture, so changes made in between show up in the next check.
 */
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"
#include "engine/render/effects/ImageEffect.h"
#include "support/Driver.h"

namespace wm {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
constexpr Color kRingGold = Color::FromHex(0xFFD429), kRingBlue = Color::FromHex(0x299EF5);

MATCHER_P(LooksLike, expected, "") {
    *result_listener << fmt::format("is {:.2f} {:.2f} {:.2f}", arg.r, arg.g, arg.b);
    // Compares red, green and blue only; alpha is dropped. The tolerance leaves room for lighting
    // and for smoothed edges.
    return glm::distance(Vec3(arg.ToVec4()), Vec3(expected.ToVec4())) < 0.15f;
}

/// Blurs as the pop-ups' backdrop does.
struct Blur : Component, ImageEffect {
    const Texture& ApplyEffect(const Texture& source, ImagePasses& passes) override {
        material.SetFloat("_DownSampleValue", 8);
        const Texture* picture = &source;
        // Each pass reads what the one before it made. The size comes from the source and not from
        // the last picture, which would otherwise shrink to a quarter again with every pass.
        for (const int pass : {0, 1, 2})
            picture = &passes.Run(*picture, material, pass, source.Width() / 4, source.Height() / 4);
        return *picture;
    }
    Material material{"Shader/Blur"};
};

// Being a painter itself, the fixture lets a test draw 2D shapes by setting one function, without
// a class of its own.
class Rendering : public testing::Test, public ScreenPainter {
protected:
    Rendering() {
        // A quarter of the size in each direction leaves a sixteenth of the pixels to draw.
        game.pictureScale = 0.25f;
        game.Start("");
        Shared<RenderScene>().AddPainter(*this);
    }

    void Paint(std::uint32_t layerMask, DrawList& list) override {
        // Tests without 2D shapes leave the function empty, and calling an empty one would throw.
        if (paint) paint(layerMask, list);
    }

    /// The colour at a screen point of a new picture.
    Color At(Vec2 point) {
        // Screen points count from the bottom and pixel rows from the top, so y is turned over
        // before scaling: at a scale of 0.25 the point (100, 190) is column 25, row 432.
        return game.Picture().PixelAt(int(point.x * game.pictureScale),
                                      int((ScreenSize().y - point.y) * game.pictureScale));
    }
    // Needs an enabled camera marked as main, as it asks that one for the screen point.
    Color Seen(Vec3 world) { return At(Camera::Main()->WorldToScreenPoint(world)); }

    Driver game;
    // Receives the layers of the camera being drawn. Tests capture their own locals by reference,
    // so pictures may be drawn only while those still live.
    std::function<void(std::uint32_t, DrawList&)> paint;
};

TEST_F(Rendering, TheMeadowShowsItsTargetWithinTheBudgetAtEveryAim) {
    game.Make(
        R"(<Node><Template src="Prefabs/Scene/pkMeadow"/><Model name="Target" src="Models/RingTarget" pos="0 0 14"/>
                   <Camera name="Eye" main="true" pos="0 1.5 0"/></Node>)");
    EXPECT_THAT(Seen({0.08f, 1.6f, 13.95f}), LooksLike(kRingGold));
    // Shifts the view sideways by up to 0.7 of its width, so that the budget is also met towards
    // the meadow's sides.
    for (const float shift : {-0.7f, 0.f, 0.7f}) {
        Camera::Main()->lensShift.x = shift;
        game.Step();
        const FrameStats stats = game.Draw();
        EXPECT_LE(stats.drawCalls, 50);
        EXPECT_LE(stats.triangles, 50'000);
    }
}

TEST_F(Rendering, AShadowFollowsItsCasterAndAStillOneIsNotDrawnAgain) {
    game.Make(R"(<Node><Environment sun="180 45"/><Camera name="Eye" main="true" pos="0 25 20" rot="90 0 0"/>
                   <MeshRenderer name="Floor"/>
                   <MeshRenderer name="Still" mesh="Models/RingTarget#Face" pos="-1 3 20" rot="90 0 0"/>
                   <MeshRenderer name="Mover" mesh="Models/RingTarget#Face" pos="1 3 20" rot="90 0 0"/></Node>)");
    // The floor lies at height 0 and its normals point up, towards the camera that looks straight
    // down.
    const auto corner = [](float x, float z) { return Vertex{{x, 0, z}, kUp}; };
    auto floor = std::make_shared<Mesh>();
    floor->AddQuad(corner(-9, 0), corner(-9, 40), corner(9, 40), corner(9, 0));
    game.At("Floor").Require<MeshRenderer>().SetMesh(floor);
    const float lit = Seen({5, 0, 23}).r;
    // The discs hang 3 above the floor and the sun stands at 45 degrees, so shadows land 3 further
    // on, at z 23 instead of 20. A disc has a radius of 0.8: the one at x 1 shades 0.2 to 1.8,
    // which leaves 3 and the reference point at 5 lit.
    const auto isShaded = [&](float x) { return Seen({x, 0, 23}).r < lit * 0.8f; };
    EXPECT_TRUE(isShaded(1));
    EXPECT_FALSE(isShaded(3));
    // The pictures above have already drawn the shadows, so only what the camera sees is counted
    // here.
    const int stillCalls = game.Draw().drawCalls;
    EXPECT_EQ(stillCalls, 3) << "the floor, both discs at once, and the sky";

    game.At("Mover").SetPosition({3, 3, 20});
    // The moved caster has its shadow drawn again, which costs calls on top of the three.
    EXPECT_GT(game.Draw().drawCalls, stillCalls);
    EXPECT_FALSE(isShaded(1));
    EXPECT_TRUE(isShaded(3));
    game.At("Mover").Destroy();
    // Destruction waits for the end of the frame, so without this step the disc would still cast
    // its shadow.
    game.Step();
    EXPECT_FALSE(isShaded(3));
    EXPECT_TRUE(isShaded(-1));
}

TEST_F(Rendering, CamerasStackByDepthAndSeeOnlyTheirLayers) {
    // Over draws later and clears only the depth, so the green line at 9 covers the red one at 5.
    // Unseen, on a layer that neither camera takes, is the nearest and so wide that it would hide
    // all three points if it were drawn.
    game.Make(R"(<Node><Camera name="Over" depth="1" clear="depth" layers="17"/>
                   <Camera name="Under" main="true" clear="color" background="#0000FF" exceptLayers="17 9"/>
                   <Line name="Near" points="-1 0 5  1 0 5" width="0.5" color="#FF0000"/>
                   <Line name="Far" layer="17" points="0 -2 9  0 2 9" width="0.5" color="#00FF00"/>
                   <Line name="Unseen" layer="9" points="0 -2 2  0 2 2" width="5"/></Node>)");
    EXPECT_THAT(Seen({0, 0, 5}), LooksLike(kGreen));
    EXPECT_THAT(Seen({0.8f, 0, 5}), LooksLike(kRed));
    EXPECT_THAT(Seen({0.8f, 1, 5}), LooksLike(kBlue));
}

TEST_F(Rendering, ATrailAndParticlesAreSeenWhereTheirObjectWasAndThenFade) {
    game.Make(R"(<Node><Camera main="true" clear="color" background="#0000FF"/>
                   <Trail name="Arrow" pos="-1 0 5" width="0.3" color="#FF0000" seconds="0.5"/>
                   <ParticleSystem name="Puff" pos="0 1 5" inWorld="true" burst="1" speed="0" startSize="0.4"
                                   lifetime="0.5" colors="#00FF00"/></Node>)");
    // Lets the trail and the particle begin at their first places. Without it there would be
    // nothing to leave behind when the objects jump.
    game.Step();
    for (const char* name : {"Arrow", "Puff"}) game.At(name).SetPosition({1, 0, 5});
    game.Step();
    // Halfway between the arrow's two places, where the object itself never was.
    EXPECT_THAT(Seen({0, 0, 5}), LooksLike(kRed));
    EXPECT_THAT(Seen({0, 1, 5}), LooksLike(kGreen));
    // Longer than the 0.5 seconds that both the trail and the particle last.
    game.Wait(0.6f);
    EXPECT_THAT(Seen({0, 0, 5}), LooksLike(kBlue));
    EXPECT_THAT(Seen({0, 1, 5}), LooksLike(kBlue));
}

TEST_F(Rendering, ShapesOfSeveralTexturesShareADrawCallAndFollowLaterWrites) {
    game.Make(R"(<Node><Camera screenSpace="true"/></Node>)");
    Texture picture(1, 2), field(1, 1, PixelFormat::DistanceField);
    // The first row written is red and shows at the top of the rectangle, hence red at a height of
    // 190 and green at 10.
    picture.Write(0, 0, 1, 2, std::array<std::uint8_t, 8>{255, 0, 0, 255, 0, 255, 0, 255});
    field.Write(0, 0, 1, 1, std::array<std::uint8_t, 1>{100});
    paint = [&](std::uint32_t, DrawList& list) {
        list.AddRect({&picture}, {{0, 0}, {200, 200}}, kWhite);
        list.AddRect({}, {{200, 0}, {400, 200}}, kWhite.WithAlpha(0.5f));
        // The face begins at 0.5 of the distance field and the outline at 0.3. A texel of 100 is
        // 100 / 255 = 0.39 and gives the blue outline; the later 200 is 0.78 and gives the white
        // face.
        const auto glyph = [](float x, float y) { return Vertex2D{{x, y}, {}, kWhite, kBlue, {0.5f, 0.3f, 0, 0}}; };
        list.AddQuad({&field}, {glyph(400, 0), glyph(400, 200), glyph(600, 200), glyph(600, 0)});
    };
    EXPECT_EQ(game.Draw().drawCalls, 1);
    EXPECT_THAT(At({100, 190}), LooksLike(kRed));
    EXPECT_THAT(At({100, 10}), LooksLike(kGreen));
    EXPECT_THAT(At({300, 100}), LooksLike(Color{0.5f, 0.5f, 0.5f}));
    EXPECT_THAT(At({500, 100}), LooksLike(kBlue)) << "between the outline's edge and the face's";

    // Writes after the texture has been drawn once, so the next picture shows whether the change
    // still arrives.
    field.Write(0, 0, 1, 1, std::array<std::uint8_t, 1>{200});
    EXPECT_THAT(At({500, 100}), LooksLike(kWhite));
}

TEST_F(Rendering, LargeShapesOfTwoTexturesTakeADrawCallEachInTheirOrder) {
    game.Make(R"(<Node><Camera screenSpace="true"/></Node>)");
    Texture red(1, 1), green(1, 1);
    red.Write(0, 0, 1, 1, std::array<std::uint8_t, 4>{255, 0, 0, 255});
    green.Write(0, 0, 1, 1, std::array<std::uint8_t, 4>{0, 255, 0, 255});
    paint = [&](std::uint32_t, DrawList& list) {
        list.AddRect({&red}, {{0, 0}, {450, 450}}, kWhite);
        list.AddRect({&green}, {{300, 0}, {750, 450}}, kWhite);
        // Lies inside the green square. Joining it to the first red call would save one but put it
        // under the green.
        list.AddRect({&red}, {{700, 400}, {720, 420}}, kWhite);
    };
    EXPECT_EQ(game.Draw().drawCalls, 3) << "each would otherwise sample the other's texture all over";
    EXPECT_THAT(At({100, 100}), LooksLike(kRed));
    EXPECT_THAT(At({400, 100}), LooksLike(kGreen));
    EXPECT_THAT(At({710, 410}), LooksLike(kRed));
}

TEST_F(Rendering, APictureThatWasFreedWhileUnusedComesBack) {
    game.Make(R"(<Node><Camera screenSpace="true"/></Node>)");
    // Makes the pictures tiny, about 21 by 38 pixels, because the test draws some 3,000 of them.
    game.pictureScale = 0.02f;
    Texture red(1, 1);
    red.Write(0, 0, 1, 1, std::array<std::uint8_t, 4>{255, 0, 0, 255});
    red.SavePng(game.DataFolder() / "red.png");
    // Held for the whole test, so what may be freed during the long pause is the drawn picture's
    // memory and not the texture object.
    const auto loaded = Texture::FromFile(game.DataFolder() / "red.png");
    for (int visit = 0; visit < 2; ++visit) {
        // Set anew on each visit, as the pause before had cleared it; the second visit is the one
        // that finds the picture unused for 1,500 frames.
        paint = [&](std::uint32_t, DrawList& list) { list.AddRect({loaded.get()}, {{0, 0}, ScreenSize()}, kWhite); };
        EXPECT_THAT(At({500, 500}), LooksLike(kRed));
        paint = nullptr;
        for (int frame = 0; frame < 1500; ++frame) game.Draw();
    }
}

TEST_F(Rendering, AMeshInACanvasKeepsItsPlaceInTheOrderAndItsClip) {
    // The disc's radius of 0.8 becomes 400 at this scale, so it spans 100 to 900 in both
    // directions.
    game.Make(R"(<Node><Camera screenSpace="true"/>
                   <MeshRenderer name="Face" mesh="Models/RingTarget#Face" pos="500 500 -501" scale="500"/></Node>)");
    paint = [&](std::uint32_t, DrawList& list) {
        list.AddRect({}, {{0, 0}, ScreenSize()}, kGreen);
        // Clipped at x 600, which takes away the right part: 320 and 680 are equally far from the
        // centre, but only the first shows the disc.
        list.AddDrawable(game.At("Face").Require<MeshRenderer>(), {{0, 0}, {600, 2000}});
        // Comes after the mesh in the list and therefore covers it from 600 upwards.
        list.AddRect({}, {{0, 600}, ScreenSize()}, kRed);
    };
    EXPECT_THAT(At({320, 500}), LooksLike(kRingBlue));
    EXPECT_THAT(At({680, 500}), LooksLike(kGreen)) << "clipped";
    // Inside the square around the disc but 523 from its centre, so outside the radius of 400.
    EXPECT_THAT(At({130, 130}), LooksLike(kGreen)) << "beside the disc";
    EXPECT_THAT(At({500, 680}), LooksLike(kRed));
}

TEST_F(Rendering, ARenderTextureIsShownUprightAndClearWhereNothingWasDrawn) {
    // With 90 degrees the camera sees from -1 to 1 at distance 1. The line covers heights 0.1 to
    // 0.9, thus 220 to 380 in the 400 high rectangle; upside down it would show at 100 instead of
    // 300.
    game.Make(R"(<Node><Camera screenSpace="true"/><Camera name="Showcase" clear="color" fieldOfView="90"/>
                   <Line name="Top" points="-1 0.5 1  1 0.5 1" width="0.8" color="#FF0000"/></Node>)");
    // Shares the texture between the camera, which draws into it, and the painter below, which
    // shows it.
    const auto texture = game.At("Showcase").Require<Camera>().target = Texture::RenderTarget(64, 64);
    paint = [&](std::uint32_t, DrawList& list) {
        // Lies under the texture and shows through wherever the camera drew nothing.
        list.AddRect({}, {{0, 0}, {400, 400}}, kGreen);
        list.AddRect({texture.get()}, {{0, 0}, {400, 400}}, kWhite);
    };
    EXPECT_THAT(At({200, 300}), LooksLike(kRed));
    EXPECT_THAT(At({200, 100}), LooksLike(kGreen));
}

TEST_F(Rendering, AnImageEffectChangesWhatLiesBelowAndNotWhatComesAfter) {
    game.Make(R"(<Node><Camera name="Below" screenSpace="true" layers="5"/>
                   <Camera name="Above" screenSpace="true" layers="8" depth="1"/></Node>)");
    paint = [](std::uint32_t mask, DrawList& list) {
        // Both cameras call the same function; the layer mask tells them apart, so layer 5 paints
        // at the bottom and layer 8 from 1000 up.
        const float y = mask >> 5 & 1 ? 0 : 1000;
        list.AddRect({}, {{0, y}, {540, y + 500}}, kWhite);
    };
    Blur& blur = game.At("Below").Add<Blur>();
    // The white ends at 540. Only a blur can bring light 16 further, and the same spot beside the
    // upper rectangle has to stay black.
    EXPECT_GT(At({556, 250}).r, 0.15f);
    EXPECT_THAT(At({556, 1250}), LooksLike(kBlack));
    blur.SetEnabled(false);
    EXPECT_THAT(At({556, 250}), LooksLike(kBlack));
}

TEST_F(Rendering, TheSceneIsDrawnOnlyWhereTheInterfaceLeavesItOpen) {
    game.Make(
        R"(<Node><Camera name="Eye" main="true" exceptLayers="5"/><Model name="Target" src="Models/RingTarget" pos="0 -1 9"/>
                   </Node>)");
    Object& screen = game.Make(R"(<Canvas match="width" layer="5"><Camera screenSpace="true" depth="1" layers="5"/>
        <Image name="Top" anchor="stretch-top" pivot="top" size="0 400"/>
        <Image name="Bottom" anchor="stretch-bottom" pivot="bottom" size="0 400"/></Canvas>)");
    game.Step();
    EXPECT_THAT(Seen({0.08f, 0.6f, 8.95f}), LooksLike(kRingGold));
    EXPECT_THAT(At({540, 300}), LooksLike(kWhite));
    EXPECT_GT(game.Draw().triangles, 100);

    game.At("Target").SetPosition({0, 3, 9});
    game.Step();
    // The limit is not 0, as the bars themselves still take a few triangles.
    EXPECT_LT(game.Draw().triangles, 10) << "behind the top bar";
    Blur& blur = game.At("Eye").Add<Blur>();
    EXPECT_GT(game.Draw().triangles, 100) << "an image effect reads all of the picture";
    blur.SetEnabled(false);

    // Back where it was seen before, so only the taller bar can account for the missing triangles.
    game.At("Target").SetPosition({0, -1, 9});
    screen.At("Top").SetSizeDelta({0, 1000});
    game.Step();
    EXPECT_LT(game.Draw().triangles, 10) << "nothing is left open";
}

TEST_F(Rendering, ABrokenShaderIsReportedAndTheRestIsDrawn) {
    game.Make(R"(<Node><Camera main="true" clear="color" background="#0000FF"/>
                   <Line name="Broken" points="-1 0 5  1 0 5" width="0.5" shader="Shader/Flat"/></Node>)");
    // Has to be announced before the picture is drawn, since drawing is what brings up the error.
    game.ExpectError("The shader \"Shader/Flat\" cannot be used");
    EXPECT_THAT(Seen({0, 0, 5}), LooksLike(kBlue));
}

}  // namespace
}  // namespace wm
