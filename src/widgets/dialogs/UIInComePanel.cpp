/*
 * Shows one purchased product and passes it on to the currency bar. Init picks the icon, sound and
 * currency kind from a table by product type and works out whether the bar should refresh the top
 * display. BtnClick runs the callback, then either removes the panel at once or starts the flight
 * with the values Init stored.
 */
#include "widgets/dialogs/UIInComePanel.h"

#include <fmt/format.h>

#include "config/tables/ShopTables.h"
#include "engine/ui/Widgets.h"
#include "frame/audio/AudioManager.h"
#include "progress/SaveManager.h"

namespace wm {
namespace {

using ShowType = UICoinFlyImgTop::ShowType;

struct Goods {
    ShowType kind;
    // The product's icon is appended to this: type 3 with icon 2 gives "Shop/shop_power_2".
    std::string_view iconStem;
    AudioEnum sound;
};

/// By the product's type, from 1.
constexpr Goods kGoods[] = {{ShowType::Coin, "Shop/Gold_coin", AudioEnum::pkaudio_uiBuyCoin},
                            {ShowType::Dia, "Shop/Diamonds", AudioEnum::pkaudio_uiBuyDiamond},
                            {ShowType::Life, "Shop/shop_power_", AudioEnum::pkaudio_uiBuyLife}};

/// While lives are unlimited the top bar shows no count, and a refresh would put one there.
bool NeedsRefresh(ShowType kind, const QuiverData_IAPData& product) {
    const bool grantsUnlimited =
        product.name == QuiverData_IAPC::kInfiniteEnergy || product.name == QuiverData_IAPC::kThreeDaysEnergy;
    // False in just one case: ordinary lives for a player whose lives are unlimited. The two
    // products that grant unlimited lives still refresh, as do coins and diamonds.
    return kind != ShowType::Life || grantsUnlimited || !Player().HasUnlimitedLives();
}

}  // namespace

WINDMARK_COMPONENT(UIInComePanel);

void UIInComePanel::Describe(Fields& fields) {
    fields.Ref("This_Ga", This_Ga).Ref("ImgIcon", ImgIcon).Ref("Txt_Number", Txt_Number);
    fields.Action("BtnClick", [this] { BtnClick(); });
}

void UIInComePanel::Init(const QuiverData_IAPData& data, Action callback, bool IsFly) {
    mCallback = std::move(callback);
    isFly = IsFly;
    // Set before the type is checked, so that an early return does not keep the last product's
    // value.
    mIsReflash = true;
    RewardNum = data.number;
    Txt_Number->SetNumber(data.number);
    // A product without a positive number shows only its icon.
    Txt_Number->SetActive(data.number > 0);
    GetObject().MoveToFront();
    This_Ga->SetActive(true);
    // Types count from 1 and the table from 0, so type 2 reads row 1, the diamonds. A type outside
    // the table gets no new icon and no sound, but the panel still opens.
    if (data.type < 1 || data.type > std::size(kGoods)) return;

    const Goods& goods = kGoods[data.type - 1];
    type = goods.kind;
    mIsReflash = NeedsRefresh(type, data);
    ImgIcon->SetSprite(fmt::format("{}{}", goods.iconStem, data.icon));
    ImgIcon->SetNativeSize();
    PlayAudio(goods.sound);
}

void UIInComePanel::BtnClick() {
    // Further presses during the flight would run the callback and start the bar again.
    if (!TakeFirstPress()) return;
    // Runs before the choice below, so it happens with or without a flight.
    RunOnce(mCallback);
    if (!isFly) return RemoveSelfUI();
    // Removing the panel is the bar's closing action, so the panel stays up while the icon leaves
    // it.
    UICoinFlyImgTop::Show(UIMatchType::Height, mIsReflash, type, RewardNum, ImgIcon->GetObject().Position(), 1,
                          WhileOpen([this] { RemoveSelfUI(); }));
}

}  // namespace wm
