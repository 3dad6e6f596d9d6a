/*
 * Shows passing texts in two ways. The bar takes tips from a shuffled list on a repeating timer
 * and refills the list once it is empty, so every row of the table has its turn before a new
 * round. The panel shows one text and leaves through exit, called by its timer or from outside.
 */
#include "frame/overlays/Tips.h"

#include "config/tables/ConstConfig.h"
#include "config/tables/StageTables.h"
#include "engine/ui/Widgets.h"

namespace wm {
namespace {

constexpr Vec3 kOutOfView{0, 100, 0};
constexpr float kSlideSeconds = 1, kScrollDelay = 0.5f, kScrollMargin = 20;
constexpr float kTipSeconds = 1.5f;

}  // namespace

WINDMARK_COMPONENT(UIScrollTipPanel);
WINDMARK_COMPONENT(UITipPanel);

void UIScrollTipPanel::Describe(Fields& fields) {
    fields.Ref("containerView", containerView).Ref("content", content);
}

void UIScrollTipPanel::Start() {
    containerView->SetLocalPosition(kOutOfView);
    InvokeRepeating("ShowNextTip", 0, ConstConfig::mData().tipShowTime, [this] { ShowNextTip(); });
}

void UIScrollTipPanel::ShowNextTip() {
    if (tips.empty()) {
        for (const TipInfoData& row : TipsInfoC::mTips()) tips.push_back(row.info);
        GetRandom().Shuffle(tips);
    }
    // Checked before a tip is taken, so one whose turn comes while the bar is not running is kept
    // for later. The table itself may also be empty.
    if (tips.empty() || !IsRunning()) return;
    content->SetKey(tips.back());
    tips.pop_back();

    Object& text = content->GetObject();
    // In a bar 600 wide the text starts at 620, and a text 400 wide scrolls to -400, so its whole
    // length passes.
    text.SetAnchoredPosition({containerView->Size().x + kScrollMargin, text.AnchoredPosition().y});
    const float scrollSeconds = ConstConfig::mData().tipsShowFinshTime;
    Tweens::Kill(*this);
    Sequence(*this)
        .Append(Tweens::MoveLocal(*containerView, {}, kSlideSeconds))
        .Insert(kScrollDelay, Tweens::MoveAnchoredX(text, -content->PreferredWidth(), scrollSeconds).With(Ease::Linear))
        .Append(Tweens::MoveLocal(*containerView, kOutOfView, kSlideSeconds));
}

void UITipPanel::Describe(Fields& fields) {
    fields.Ref("text", _text);
}

void UITipPanel::OnEnable() {
    Invoke("exit", kTipSeconds, [this] { exit(); });
}

void UITipPanel::setText(std::string_view text, std::function<void(bool)> callback) {
    _text->SetText(text);
    _callback = std::move(callback);
}

void UITipPanel::exit() {
    // A copy is called, since the callback may set a new text and with it replace _callback.
    if (const auto callback = _callback) callback(true);
    SetActive(false);
}

}  // namespace wm
