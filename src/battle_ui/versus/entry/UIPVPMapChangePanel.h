#pragma once

#include "battle_ui/versus/Match.h"
#include "frame/panels/UIBase.h"

namespace wm {

enum class PVPChangePanelMode { pvpRound, pvpTimeLimit };

/// A plain list of one mode's fields. The game itself uses UIPVPMenuPanel; here, choosing a field does nothing.
class UIPVPMapChangePanel : public Singleton<UIPVPMapChangePanel> {
public:
    void Init(PVPChangePanelMode mode);
    void Describe(Fields& fields) override { fields.Ref("ImgContent", ImgContent); }

    PVPChangePanelMode NowTempMode = PVPChangePanelMode::pvpTimeLimit;

private:
    void Start() override { Init(PVPChangePanelMode::pvpTimeLimit); }

    Handle<Object> ImgContent;
};

/// One field of that list.
class UIMapChangeItem : public UIBase {
public:
    using UIBase::Init;
    void Init(const PvpFieldData& data);
    void Describe(Fields& fields) override;

private:
    Handle<Image> Logo, ImgScene, Tiao;
    Handle<Label> TiaoText, InComeFeeNum;
    Handle<Object> WatchRV;
    Color mRushColor, mRoundColor;
};

/// The targets on a field's picture: one for a rush, and two for a round match.
class UIPVPMapItem : public Component {
public:
    void Init(PVPChangePanelMode mode);
    void Describe(Fields& fields) override;

private:
    Handle<Object> RoundTargetLeft, RoundTargetRight, TimeLimitTarget;
};

}  // namespace wm
