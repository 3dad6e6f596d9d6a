/*
 * Fills two cards, one for the piece the player now uses and one for the offered piece of the same
 * type, and marks where the offer is stronger. Init looks up the used piece and sends both through
 * the same path, which finds a card's parts by child name, so the two cards need the same layout.
 * The models are borrowed and go back when the popup is removed.
 */
#include "lobby_ui/shop/packs/UIGoodsShow.h"

#include <fmt/format.h>

#include "engine/ui/Widgets.h"
#include "lobby_ui/rewards/Items.h"
#include "progress/SaveManager.h"

namespace wm {
namespace {

constexpr float kBarSeconds = 0.5f;

struct Pose {
    Vec3 angles;
    float scale;
};

constexpr Pose kBowPose{{-32, -90, 0}, 220}, kArrowPose{{-301.8f, -86.5f, 5.9f}, 350}, kSightPose{{0, -27.75f, 0}, 700};

}  // namespace

WINDMARK_COMPONENT(UIGoodsShow);

void UIGoodsShow::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Ref("InUse", mInUse).Ref("Offered", mOffered).Ref("colorImage", colorImage).Ref("colorImage2", colorImage2);
    fields.Ref("mOutImg", mOutImg).Value("Rarities", mRarities).Value("RarityColors", mRarityColors);
    fields.Value("bowPostion", bowPostion).Value("arrowPosition", arrowPosition).Value("aimPostion", aimPostion);
    fields.Action("ClosePanel", [this] { ClosePanel(); });
}

void UIGoodsShow::Init(const IEquipmentBaseInfo& equip) {
    ScaleIn();
    const IEquipmentBaseInfo& equ = *EquipmentTables::Get(equip.Type(), Player().NowChoose(equip.Type()));
    ShowSide(*mInUse, equ);
    ShowSide(*mOffered, equip);
    colorImage->SetActive(equ.Value1() < equip.Value1());
    // An empty optional ranks below every number, so without the first test a used piece with no
    // second value would count as beaten. Equal values, such as 20 and 20, set no mark.
    colorImage2->SetActive(equ.Value2() && equ.Value2() < equip.Value2());
    // The two lists run in parallel: a rarity found at place 2 takes colour 2. One that isn't
    // listed gives white.
    const auto rarity = std::ranges::find(mRarities, equip.rare);
    mOutImg->SetColor(rarity == mRarities.end() ? kWhite : mRarityColors.at(rarity - mRarities.begin()));
}

void UIGoodsShow::ShowSide(const Object& side, const IEquipmentBaseInfo& piece) {
    side.At("Name").Require<Label>().SetKey(piece.name);
    side.At("Rarity").Require<Image>().SetSprite(Items::RarityBadge(piece));
    ShowValue(side.At("First"), piece.Value1_Name(), piece.Value1());
    ShowValue(side.At("Second"), piece.Value2_Name(), piece.Value2());
    ShowModel(side.At("Container"), piece);
}

void UIGoodsShow::ShowValue(Object& row, std::string_view name, std::optional<float> value) {
    row.SetActive(value.has_value());
    if (!value) return;
    row.At("ValueName").Require<Label>().SetKey(name);
    row.At("ValueText").Require<Label>().SetText(fmt::format("+{}%", *value));
    Slider& bar = row.At("Bar").Require<Slider>();
    // The bar grows from 0 to the value in half a second, while the text shows the final number at
    // once.
    bar.SetValue(0);
    Sequence(*this).Append(Tweens::Slide(bar, *value, kBarSeconds));
}

void UIGoodsShow::ShowModel(Object& container, const IEquipmentBaseInfo& piece) {
    const auto [position, pose] = piece.Type() == EquipmentType::Bow     ? std::pair(bowPostion, kBowPose)
                                  : piece.Type() == EquipmentType::Arrow ? std::pair(arrowPosition, kArrowPose)
                                                                         : std::pair(aimPostion, kSightPose);
    container.SetLocalPosition(position);
    container.SetLocalEuler(pose.angles);
    equipmentObjects.Show(piece.prefabName, container, pose.scale);
}

}  // namespace wm
