#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/effects/ImageEffect.h"

namespace wm {

class Device;

/// Builds up one picture. Scenes are drawn deep (anti-aliased, with depth) and the interface flat, which costs far
/// less; the compositor moves the picture between the two as seldom as it can.
class Compositor final : public ImagePasses {
public:
    explicit Compositor(Device& device) : mDevice(device) {}

    void Begin(const Texture& picture);
    /// Clears the depth, and the colour too when one is given, in a part (0 to 1) of the picture, the only part that
    /// the scene is drawn in and taken from.
    void GoDeep(std::optional<Color> clear, const Rect& part);
    void GoFlat();
    void Apply(ImageEffect& effect);

    /// What is drawn between these two is drawn deep on nothing, and then laid over a part (0 to 1) of the flat
    /// picture.
    void BeginInset(const Rect& part);
    void EndInset(const Rect& part, float opacity);

    const Texture& Run(const Texture& source, Material& material, int pass, int width, int height) override;

private:
    enum class State { Empty, Deep, Flat };

    /// A render texture to work in, other than `busy`.
    const Texture& Scratch(int width, int height, const Texture* busy);
    void Cover(const Texture& source, Material& material, int pass, bool blend);

    Device& mDevice;
    const Texture* mPicture = nullptr;
    State mState = State::Empty;
    Rect mDeepPart;
    std::vector<std::shared_ptr<Texture>> mScratch;
    Material mCopy{"Shader/Copy"}, mFade{"Shader/Copy"};
};

}  // namespace wm
