#pragma once

#include <memory>

#include "engine/ui/Widget.h"

namespace wm {

class Material;

/// Something painted in its object's rectangle.
class Graphic : public Widget {
public:
    Color GetColor() const { return mColor; }
    void SetColor(Color color) { mColor = color; }
    float Alpha() const { return mColor.a; }
    void SetAlpha(float alpha) { mColor.a = alpha; }
    bool IsGrey() const { return mGrey; }
    void SetGrey(bool grey) { mGrey = grey; }

    /// Null paints in the usual way. A shader for a graphic includes "Flat.glsl".
    const std::shared_ptr<Material>& GetMaterial() const { return mMaterial; }
    void SetMaterial(std::shared_ptr<Material> material) { mMaterial = std::move(material); }

    /// Pictures catch taps unless told otherwise, also when they are clear; labels do not.
    bool CatchesTaps() const { return mCatchesTaps; }
    void SetCatchesTaps(bool catches) { mCatchesTaps = catches; }

    void Describe(Fields& fields) override;
    void Paint(const Pen& pen) final;
    bool Catches(Vec2 local) const override { return mCatchesTaps && GetObject().LocalRect().Contains(local); }

protected:
    /// The pen has the graphic's material.
    virtual void Draw(const Pen& pen) = 0;

private:
    Color mColor;
    std::shared_ptr<Material> mMaterial;
    bool mGrey = false, mAdditive = false, mCatchesTaps = true;
};

}  // namespace wm
