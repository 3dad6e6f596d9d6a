/*
 * Checks how a camera maps between world, screen and clip space. One test puts fixed points
 * through a table of lenses; the other sends a pixel out along a ray and brings it back by routes
 * that have to agree. Screen points count from the bottom left, with the depth as their third
 * number.
 */
#include "engine/render/Camera.h"

#include "engine/render/frame/RenderQueue.h"
#include "support/Driver.h"

namespace wm {
namespace {

TEST(Camera, FitsItsSensorToTheScreensWidthAndShiftsInSensorSizes) {
    Driver game;
    auto& camera = game.Start("").Make(R"(<Node><Camera main="true"/></Node>)").Require<Camera>();
    EXPECT_EQ(Camera::Main(), &camera);

    // A point 3 to the right at depth 10 meets the edge of a 36 wide sensor, so a unit is 180
    // pixels there, upwards too: 960 + 3 * 180 = 1500. A vertical shift counts in sensor heights:
    // 0.5 of 24 is 12, and on a width of 18 that is 12 / 18 * 1080 = 720 pixels, hence 960 - 720 =
    // 240.
    const struct {
        Vec2 sensor, shift;
        Vec3 world;
        Vec2 screen;
    } cases[] = {
        {{36, 24}, {0, 0}, {3, 0, 10}, {1080, 960}},    {{36, 24}, {0, 0}, {0, 3, 10}, {540, 1500}},
        {{18, 24}, {0, 0}, {1.5f, 0, 10}, {1080, 960}}, {{36, 24}, {0.25f, 0}, {0, 0, 10}, {270, 960}},
        {{36, 24}, {0, 0.5f}, {0, 0, 10}, {540, 600}},  {{18, 24}, {0.25f, 0.5f}, {0, 0, 10}, {270, 240}},
    };
    for (const auto& [sensor, shift, world, screen] : cases) {
        camera.sensorSize = sensor;
        camera.lensShift = shift;
        EXPECT_LT(glm::distance(camera.WorldToScreenPoint(world), Vec3(screen, 10)), 0.01f)
            << screen.x << " " << screen.y;
    }

    camera.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(Camera, RaysScreenPointsAndTheDrawnPictureAgree) {
    Driver game;
    game.Start("");
    for (const char* lens : {R"(sensorSize="15 24" lensShift="0.4 -0.3")", R"(fieldOfView="54.2")"}) {
        const auto& camera =
            game.Make(fmt::format(R"(<Node pos="1 2 3" rot="10 35 5"><Camera {}/></Node>)", lens)).Require<Camera>();
        const Vec2 pixel{200, 1500};
        const Vec3 world = camera.ScreenPointToRay(pixel).At(20);
        const Vec3 screen = camera.WorldToScreenPoint(world);
        const Vec4 clip = camera.GetViewpoint().worldToClip * Vec4(world, 1);

        EXPECT_LT(glm::distance(Vec2(screen), pixel), 0.05f);
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(screen), world), 0.001f);
        // Brings clip space's -1 to 1 into 0 to 1 and then to pixels, without turning y over.
        EXPECT_LT(glm::distance((Vec2(clip) / clip.w + 1.f) / 2.f * ScreenSize(), pixel), 0.05f);
    }
}

}  // namespace
}  // namespace wm
