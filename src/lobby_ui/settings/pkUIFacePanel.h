#pragma once

#include "frame/panels/Popup.h"

namespace wm {

class Image;

/// The player's profile: a face to choose, and beside this component a ChangeName.
class pkUIFacePanel : public Popup {
public:
    void Init() override;
    void BtnClickChooseFace(int face);
    void BtnClickClose();

    void Describe(Fields& fields) override;

private:
    void Start() override;
    void UpdatePlayerFace();

    /// Each is named by the number of its face.
    std::vector<Handle<Object>> BtnFaceList;
    Handle<Object> ImgFaceChoose;
    Handle<Image> fs_Spirte;
};

}  // namespace wm
