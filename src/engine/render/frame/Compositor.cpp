/*
 * Moves one picture between a deep and a flat target of the device, with mState telling which of
 * them holds its latest content. Begin() has to come first, since it sets the picture that the
 * deep, flat, effect and inset steps work on. Effects and insets use scratch textures that are
 * kept for reuse, and Cover() draws the copies, effect passes and blends.
 */
#include "engine/render/frame/Compositor.h"

#include "engine/render/gl/Device.h"

namespace wm {
namespace {

/// Beyond this many, the longest unused makes room, so that resizing the window leaves none behind for good.
constexpr std::size_t kMostScratchTextures = 6;

}  // namespace

void Compositor::Begin(const Texture& picture) {
    mPicture = &picture;
    mState = State::Empty;
}

void Compositor::GoDeep(std::optional<Color> clear, const Rect& part) {
    mDevice.TargetDeep(*mPicture);
    // What was drawn deep before is taken from the picture too.
    mDeepPart =
        mState == State::Deep ? Rect{glm::min(mDeepPart.min, part.min), glm::max(mDeepPart.max, part.max)} : part;
    mDevice.Clip(part);
    mDevice.Clear(mState == State::Empty ? clear.value_or(kClear) : clear);
    // A flat picture that is to be kept has to be copied in, as the deep target lacks what was
    // drawn flat. On an empty picture the clear above wipes the colour even when none is given.
    if (mState == State::Flat && !clear) Cover(*mPicture, mCopy, 0, false);
    mState = State::Deep;
}

void Compositor::GoFlat() {
    mDevice.TargetFlat(*mPicture);
    if (mState == State::Empty) mDevice.Clear(kBlack);
    if (mState == State::Deep) {
        mDevice.TargetDeep(*mPicture);
        mDevice.Clip(mDeepPart);
        mDevice.Resolve(*mPicture);
    }
    mState = State::Flat;
}

void Compositor::Apply(ImageEffect& effect) {
    GoFlat();
    const Texture& result = effect.ApplyEffect(*mPicture, *this);
    // The effect's passes move the target to their own textures, so it is set back even when the
    // effect changes nothing.
    mDevice.TargetFlat(*mPicture);
    if (&result != mPicture) Cover(result, mCopy, 0, false);
}

void Compositor::BeginInset(const Rect& part) {
    // mState is left alone, so the picture must already be flat: colour still waiting in the deep
    // target would be cleared in this part.
    mDevice.TargetDeep(*mPicture);
    mDevice.Clip(part);
    mDevice.Clear(kClear);
}

void Compositor::EndInset(const Rect& part, float opacity) {
    const Texture& inset = Scratch(mPicture->Width(), mPicture->Height(), nullptr);
    mDevice.Resolve(inset);
    mDevice.TargetFlat(*mPicture);
    mDevice.Clip(part);
    mFade.SetVector("_Color", Vec4(opacity));
    Cover(inset, mFade, 0, true);
}

const Texture& Compositor::Run(const Texture& source, Material& material, int pass, int width, int height) {
    const Texture& result = Scratch(std::max(width, 1), std::max(height, 1), &source);
    mDevice.TargetFlat(result);
    Cover(source, material, pass, false);
    return result;
}

const Texture& Compositor::Scratch(int width, int height, const Texture* busy) {
    const auto fits = [&](const auto& texture) {
        return texture->Size() == Vec2(width, height) && texture.get() != busy;
    };
    if (const auto found = std::ranges::find_if(mScratch, fits); found != mScratch.end()) {
        // Keeps the list in order from the longest unused to the latest used. In a chain of equal
        // sizes two textures can take turns: the third pass reads the second's result and writes
        // over the first's.
        std::rotate(found, found + 1, mScratch.end());
        return *mScratch.back();
    }
    if (mScratch.size() == kMostScratchTextures) mScratch.erase(mScratch.begin());
    return *mScratch.emplace_back(Texture::RenderTarget(width, height));
}

void Compositor::Cover(const Texture& source, Material& material, int pass, bool blend) {
    // The material only borrows the source, for this one draw.
    material.SetTexture("_MainTex", Material::TexturePtr(Material::TexturePtr(), &source));
    mDevice.Draw(blend ? Device::Cover::Blend : Device::Cover::Replace, material, pass);
    material.SetTexture("_MainTex", nullptr);
}

}  // namespace wm
