/*
 * Fills a list with the fields of one mode, one cell for each. Init picks the table by mode,
 * removes the old cells and adds new ones, which draw themselves once they arrive. A cell passes
 * its mode on to the targets on its picture, if it has them.
 */
#include "battle_ui/versus/entry/UIPVPMapChangePanel.h"

#include <fmt/format.h>

#include "engine/ui/Widgets.h"
#include "frame/panels/NewUIManager.h"
#include "frame/util/NumberManager.h"

namespace wm {
namespace {

constexpr std::size_t kListedFields = 5;
/// A field's sprites are numbered by its id less this, so that the round fields have 1 to 5.
constexpr int kSpriteOffset = 4;

}  // namespace

WINDMARK_COMPONENT(UIPVPMapChangePanel);
WINDMARK_COMPONENT(UIMapChangeItem);
WINDMARK_COMPONENT(UIPVPMapItem);

void UIPVPMapChangePanel::Init(PVPChangePanelMode mode) {
    NowTempMode = mode;
    // A copy, so the resize below shortens this list and not the table's.
    auto fields =
        mode == PVPChangePanelMode::pvpRound ? PvpFieldInfoC::mPvpRoundFields() : PvpFieldInfoC::mPvpLimitFields();
    // The minimum matters: resizing a shorter list up to five would add null pointers, which the
    // cells would dereference.
    fields.resize(std::min(fields.size(), kListedFields));
    for (UIMapChangeItem* item : ImgContent->GetAllInChildren<UIMapChangeItem>()) item->RemoveSelfUI();
    for (const PvpFieldData* field : fields) {
        // Captures the pointer by value, because the loop variable changes with each round.
        NewUIManager::Instance()->AddUI("pkUIMapChangePanelItem", *ImgContent, &GetObject(), UiType::Cell,
                                        [field](UIMapChangeItem& item) { item.Init(*field); });
    }
}

void UIMapChangeItem::Describe(Fields& fields) {
    fields.Ref("Logo", Logo).Ref("ImgScene", ImgScene).Ref("Tiao", Tiao).Ref("TiaoText", TiaoText);
    fields.Ref("WatchRV", WatchRV).Ref("InComeFeeNum", InComeFeeNum);
    fields.Value("RushColor", mRushColor).Value("RoundColor", mRoundColor);
}

void UIMapChangeItem::Init(const PvpFieldData& data) {
    // Field 5 shows logo_1 and field 9 shows logo_5.
    Logo->SetSprite(fmt::format("PVPMenu/logo_{}", data.id - kSpriteOffset));
    ImgScene->SetSprite(fmt::format("PVPMenu/{}_{}", data.id - kSpriteOffset, data.stageName));
    WatchRV->SetActive(data.rv);
    InComeFeeNum->SetText(NumberManager::GetNum(data.award));

    const bool isRound = data.modeType == ModelType::PvpRound;
    // A field of another mode keeps its pictures and award, but its strip and targets stay
    // untouched.
    if (!isRound && data.modeType != ModelType::PvpLimit) return;
    Tiao->SetColor(isRound ? mRoundColor : mRushColor);
    TiaoText->SetKey(isRound ? "PVP_Entry_Round" : "PVP_Entry_Rush");
    if (auto* targets = GetObject().GetInChildren<UIPVPMapItem>()) {
        targets->Init(isRound ? PVPChangePanelMode::pvpRound : PVPChangePanelMode::pvpTimeLimit);
    }
}

void UIPVPMapItem::Describe(Fields& fields) {
    fields.Ref("RoundTargetLeft", RoundTargetLeft).Ref("RoundTargetRight", RoundTargetRight);
    fields.Ref("TimeLimitTarget", TimeLimitTarget);
}

void UIPVPMapItem::Init(PVPChangePanelMode mode) {
    // The single target and the pair exclude each other, so a reused cell never shows both.
    TimeLimitTarget->SetActive(mode == PVPChangePanelMode::pvpTimeLimit);
    for (const auto& target : {RoundTargetLeft, RoundTargetRight})
        target->SetActive(mode == PVPChangePanelMode::pvpRound);
}

}  // namespace wm
