/*
 * Fills the reward cards and passes their two buttons on to the actions set from outside. The base
 * class registers the buttons, each view adds its own fields, and Init then fills the view from
 * the reward data and the tables. The equipment view also borrows models from the pool, which
 * arrive by callback, are kept in equipmentObjects and go back in Removed. While its two cards
 * move apart, isLock holds the buttons.
 */
#include "battle_ui/offer/RewardViews.h"

#include "config/language/StrUtil.h"
#include "config/tables/ExConfig.h"
#include "config/tables/ItemId.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "frame/GameLayerType.h"
#include "frame/pool/PoolManager.h"
#include "progress/SaveManager.h"
#include "progress/equipment/EquipmentManager.h"

namespace wm {
namespace {

// kMostPercent is the value at which an equipment bar is full.
constexpr float kSmallScale = 0.1f, kEntryStepSeconds = 0.35f, kBarSeconds = 0.5f, kMostPercent = 300;

constexpr std::pair<std::string_view, Color> kRarityColors[] = {{"B", Color::FromHex(0x17B9FF)},
                                                                {"A", Color::FromHex(0xF508FF)},
                                                                {"S", Color::FromHex(0xFFF000)},
                                                                {"SS", Color::FromHex(0xFF8400)},
                                                                {"SSS", Color::FromHex(0xFF0018)}};

struct ModelPose {
    Vec3 euler;
    float scale;
};

/// By EquipmentType.
constexpr ModelPose kPoses[] = {
    {{0, 0, 0}, 100}, {{-32, -90, 0}, 220}, {{-301.8f, -86.5f, 5.9f}, 350}, {{0, -27.75f, 0}, 700}};

}  // namespace

WINDMARK_COMPONENT(pkUIStageRewardLockView);
WINDMARK_COMPONENT(pkUIStageRewardView);
WINDMARK_COMPONENT(pkUIStageRewardEquipmentView);

void RewardView::Describe(Fields& fields) {
    const auto run = [this](const Action& action) {
        // The action is copied before the call, so that the running callable survives if it
        // removes this view, and takeAction or passAction with it.
        if (!isLock && action) Action{action}();
    };
    fields.Action("Take", [this, run] { run(takeAction); }).Action("Pass", [this, run] { run(passAction); });
}

void pkUIStageRewardLockView::Describe(Fields& fields) {
    RewardView::Describe(fields);
    fields.Ref("unlockText", unlockText);
}

void pkUIStageRewardLockView::Init() {
    unlockText->SetText(StrUtil::FormatText("UI_UNLOCK_LEVELINFO", ExConfig::mData().lvPreMatchReward));
}

int pkUIStageRewardView::CoinAmount(const PreMatchRewardData& data, int stage) {
    // The cast drops the fraction before the last multiplication, which rounds down to a multiple
    // of ten: a num of 7 at stage 2 gives 7 * 35 / 10 = 24.5, so 24, and 240 coins.
    return static_cast<int>(data.num * static_cast<float>(5 * stage + 25) / 10) * 10;
}

void pkUIStageRewardView::Describe(Fields& fields) {
    RewardView::Describe(fields);
    fields.Ref("rewardImage", rewardImage).Ref("numberText", numberText);
}

void pkUIStageRewardView::Init(const PreMatchRewardData& data, int stage) {
    // An item other than these three leaves the image with the sprite it already has.
    if (data.item == ItemId::kCoins) rewardImage->SetSprite("Shop/Gold_coin3");
    if (data.item == ItemId::kDiamonds) rewardImage->SetSprite("Shop/Diamonds3");
    if (data.item == ItemId::kLives) rewardImage->SetSprite("Shop/power_2");
    numberText->SetText(data.item == ItemId::kCoins ? fmt::format("x {}", CoinAmount(data, stage))
                                                    : fmt::format("x {}", data.num));
}

void pkUIStageRewardEquipmentView::Describe(Fields& fields) {
    RewardView::Describe(fields);
    fields.Ref("currentContainer", currentContainer)
        .Ref("randomContainer", randomContainer)
        .Ref("colorImage", colorImage);
    fields.Value("originalPosition", originalPosition)
        .Value("curPosition", curPosition)
        .Value("ranPosition", ranPosition);
    fields.Value("bowPostion", bowPostion).Value("arrowPosition", arrowPosition).Value("aimPostion", aimPostion);
}

void pkUIStageRewardEquipmentView::Init(const PreMatchRewardData& data) {
    // Needs data.item to be the id of a piece of equipment. The piece in use is looked up by the
    // offered one's type, so both cards compare the same kind.
    const IEquipmentBaseInfo& offered = *EquipmentManager::GetEquipmentById(data.item);
    FillSide(*currentContainer, *EquipmentTables::Get(offered.Type(), Player().NowChoose(offered.Type())));
    FillSide(*randomContainer, offered);
    // A rarity that is not in the table leaves the colour unchanged.
    for (const auto& [rare, color] : kRarityColors) {
        if (rare == offered.rare) colorImage->SetColor(color);
    }
    SpreadOut();
}

void pkUIStageRewardEquipmentView::Removed() {
    // The layer is put back before the pool gets the models, or their next user would receive them
    // still on TopUI.
    for (Object* model : equipmentObjects) {
        if (model) model->SetLayerOfTree(GameLayerType::PlayerEquips);
    }
    PoolManager::Instance()->RetrunPrefabs(equipmentObjects);
}

void pkUIStageRewardEquipmentView::FillSide(Object& side, const IEquipmentBaseInfo& piece) {
    side.At("EquipmentName").Require<Label>().SetKey(piece.name);
    side.At("Level").Require<Image>().SetSprite(fmt::format("Common2/{}", piece.rare));
    FillValue(side.At("First"), piece.Value1_Name(), piece.Value1());
    side.At("Second").SetActive(piece.Value2().has_value());
    if (piece.Value2()) FillValue(side.At("Second"), piece.Value2_Name(), *piece.Value2());
    ShowModel(side.At("EquipmentContainer"), piece);
}

void pkUIStageRewardEquipmentView::FillValue(Object& row, std::string_view name, float value) {
    row.At("Name").Require<Label>().SetKey(name);
    row.At("Value").Require<Label>().SetText(fmt::format("+{}%", value));
    Slider& bar = row.At("Bar").Require<Slider>();
    // A value of 150 fills half the bar.
    bar.SetRange(0, kMostPercent);
    Sequence(*this).Append(Tweens::Slide(bar, value, kBarSeconds));
}

void pkUIStageRewardEquipmentView::ShowModel(Object& container, const IEquipmentBaseInfo& piece) {
    // The type indexes both the positions below and kPoses, so a new EquipmentType needs an entry
    // in each, in the same order.
    const int type = static_cast<int>(piece.Type());
    container.SetLocalPosition(std::array{Vec3{}, bowPostion, arrowPosition, aimPostion}[type]);
    container.SetLocalEuler(kPoses[type].euler);
    const auto show = WhileAlive([this, opening = Handle(Opening()), scale = kPoses[type].scale](Object& model) {
        // The model can arrive after this showing of the view has ended. It then goes straight
        // back to the pool instead of into equipmentObjects.
        if (!opening) return PoolManager::Instance()->RetrunPrefab(&model);
        model.SetLayerOfTree(GameLayerType::TopUI);
        model.SetActive(true);
        model.SetLocalScale(scale);
        equipmentObjects.emplace_back(model);
    });
    PoolManager::Instance()->GetPrefab(piece.prefabName, &container, PrefabType::Item, show);
}

/// The two cards grow out of one place and then part.
void pkUIStageRewardEquipmentView::SpreadOut() {
    // Both cards grow from 0 to 0.35 s and slide apart from 0.35 to 0.7 s, when the buttons
    // unlock. Only the x of curPosition and ranPosition is used; height and depth stay those of
    // originalPosition.
    isLock = true;
    Sequence entry(*this);
    for (const auto& [side, x] : {std::pair{currentContainer, curPosition.x}, {randomContainer, ranPosition.x}}) {
        side->SetLocalPosition(originalPosition);
        side->SetLocalScale(kSmallScale);
        entry.Insert(0, Tweens::Scale(*side, 1, kEntryStepSeconds));
        entry.Insert(kEntryStepSeconds, Tweens::MoveLocalX(*side, x, kEntryStepSeconds));
    }
    entry.OnComplete([this] { isLock = false; });
}

}  // namespace wm
