/*
 * Counts a number down on one label, each figure rising away and the next coming up from below,
 * and then runs the end action given to Init.
 */
#include "battle_ui/offer/UIStageRandomGameScrollText.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"

namespace wm {
namespace {

constexpr float kPauseBelow = 0.1f;

}  // namespace

WINDMARK_COMPONENT(UIStageRandomGameScrollText);

void UIStageRandomGameScrollText::Describe(Fields& fields) {
    fields.Value("value", value).Value("UpTimer", UpTimer).Value("UpDis", UpDis).Value("InterTimer", InterTimer);
}

void UIStageRandomGameScrollText::Init(Action endAction) {
    Close();
    mEndAction = std::move(endAction);
    Show(value, 0);
}

void UIStageRandomGameScrollText::StartToGo() {
    Close();
    Show(value, 0);
    sequence = Sequence(*this);
    for (int next = value - 1; next >= 0; --next) {
        sequence.Append(Tweens::MoveLocalY(GetObject(), OrgTrans.y + UpDis, UpTimer));
        sequence.AppendCall([this, next] { Show(next, -UpDis); }).AppendInterval(kPauseBelow);
        // The 0 is set below but not raised: from 3, the label shows 3, 2 and 1 in place, and the
        // sequence ends kPauseBelow after the 1 has left.
        if (next > 0) sequence.Append(Tweens::MoveLocalY(GetObject(), OrgTrans.y, UpTimer)).AppendInterval(InterTimer);
    }
    sequence.OnComplete(mEndAction);
}

void UIStageRandomGameScrollText::Show(int number, float rise) {
    Require<Label>().SetNumber(number);
    GetObject().SetLocalPosition({OrgTrans.x, OrgTrans.y + rise, 0});
}

}  // namespace wm
