/*
 * Lets the player choose a face and, through the ChangeName on the same object, a name. The
 * profile holds the choice: a click saves the face there, and UpdatePlayerFace then draws both the
 * picture and the marker from it.
 */
#include "lobby_ui/settings/pkUIFacePanel.h"

#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"
#include "frame/audio/AudioManager.h"
#include "lobby_ui/ReportClick.h"
#include "lobby_ui/settings/ChangeName.h"
#include "progress/SaveManager.h"

namespace wm {
namespace {

constexpr float kCloseSeconds = 0.1f;

}  // namespace

WINDMARK_COMPONENT(pkUIFacePanel);

void pkUIFacePanel::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Ref("BtnFaceList", BtnFaceList).Ref("ImgFaceChoose", ImgFaceChoose).Ref("fs_Spirte", fs_Spirte);
    fields.Action("BtnClickChooseFace", [this](int face) { BtnClickChooseFace(face); }).Action("BtnClickClose", [this] {
        BtnClickClose();
    });
}

void pkUIFacePanel::Start() {
    ReportClick("Main_Profile");
    if (ImgFaceChoose->IsActive()) Log::Info("没出问题{}", ImgFaceChoose->Parent()->Name());
}

void pkUIFacePanel::Init() {
    ScaleIn();
    HoldBlur();
    UpdatePlayerFace();
    // The ChangeName beside this panel does not start by itself here; this call hides its view and
    // fills in the name.
    Require<ChangeName>().Init();
}

void pkUIFacePanel::BtnClickChooseFace(int face) {
    Profile().SetPlayerFace(face);
    UpdatePlayerFace();
}

/// The marker becomes a child of the chosen button, and so follows the layout.
void pkUIFacePanel::UpdatePlayerFace() {
    fs_Spirte->SetSprite(Profile().GetPlayerFace());
    // Buttons are found by object name, not by position, so face 3 needs a button named "3". If
    // none matches, the marker is hidden and keeps its old parent.
    const auto chosen = std::ranges::find(BtnFaceList, std::to_string(Player().Face), &Object::Name);
    ImgFaceChoose->SetActive(chosen != BtnFaceList.end());
    if (chosen != BtnFaceList.end()) ImgFaceChoose->SetParent(*chosen);
}

void pkUIFacePanel::BtnClickClose() {
    // The sound plays only if ScaleOut reports that the closing has begun.
    if (ScaleOut(kCloseSeconds)) PlayAudio(AudioEnum::pkaudio_uiBackWard);
}

}  // namespace wm
