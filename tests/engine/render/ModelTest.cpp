/*
 * Loads one model in three ways: as objects in a template, as a single named mesh, and from
 * damaged copies of its file. The tests pin down what users of a model may change without touching
 * others, and that a bad file ends in an error rather than a half-made mesh.
 */
#include <fstream>

#include "engine/render/MeshRenderer.h"
#include "engine/render/model/ModelData.h"
#include "support/Driver.h"

namespace wm {
namespace {

TEST(Model, MakesNamedObjectsInTheGamesSpaceThatATemplateCanChange) {
    Driver game;
    // The renderer named Face changes the model's own object of that name instead of adding one,
    // so the children stay two.
    Object& target = game.Start("").Make(R"(
        <Node><Model src="Models/RingTarget"/><MeshRenderer name="Face" color="#FF0000"/></Node>)");
    const auto& face = target.At("Face").Require<MeshRenderer>();
    EXPECT_EQ(target.ChildCount(), 2);
    EXPECT_EQ(face.color, Color::FromHex(0xFF0000));
    EXPECT_LT(glm::distance(face.GetMesh()->LocalBounds().Size(), Vec3(1.6f, 1.6f, 0.1f)), 1e-4f);
    EXPECT_GT(target.At("Stand").Require<MeshRenderer>().WorldBounds().Center().z, 0.3f) << "the prop is behind";
}

TEST(Model, EditingOneMaterialLeavesTheOthersAndAKeptOneUnchanged) {
    Driver game;
    game.Start("");
    const auto makeFace = [&]() -> MeshRenderer& {
        return game.Make(R"(<Node><MeshRenderer mesh="Models/RingTarget#Face"/></Node>)").Require<MeshRenderer>();
    };
    MeshRenderer &edited = makeFace(), &other = makeFace();
    edited.EditMaterial().SetFloat("_Glow", 1);
    // While this is held, the second edit may not write into the same material, or the kept one
    // would turn from 1 to 2.
    const auto kept = edited.GetMaterial();
    edited.EditMaterial().SetFloat("_Glow", 2);

    EXPECT_EQ(other.GetMaterial()->GetFloat("_Glow"), 0);
    EXPECT_EQ(kept->GetFloat("_Glow"), 1);
    EXPECT_EQ(edited.GetMaterial()->GetFloat("_Glow"), 2);
}

TEST(Model, AMissingOrDamagedFileIsAnErrorAndTheRestIsMade) {
    Driver game;
    game.ExpectError("there is no model \"Models/Nothing\"");
    EXPECT_TRUE(game.Start("").Make(R"(<Node><Model src="Models/Nothing"/><Node name="Rest"/></Node>)").Find("Rest"));

    const std::string whole = *GetResources().Read("Models/RingTarget.glb");
    std::string overlong = whole;
    // Three characters replace three, so the lengths stored in the file still hold and only the
    // count is wrong.
    overlong.replace(overlong.find("\"count\":") + std::strlen("\"count\":"), 3, "9e9");
    // The whole file has to be read before this, through the running game's resources; the world
    // made below then looks in the data folder, where the damaged copies lie.
    game.Quit();
    std::ofstream(game.DataFolder() / "cut.glb") << whole.substr(0, whole.size() / 2);
    std::ofstream(game.DataFolder() / "overlong.glb") << overlong;

    const World world(game.host, {game.settings, game.DataFolder(), game.DataFolder()});
    EXPECT_THROW(ModelData::Load("cut"), std::runtime_error);
    EXPECT_THROW(ModelData::Load("overlong"), std::runtime_error);
}

}  // namespace
}  // namespace wm
