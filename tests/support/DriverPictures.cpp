#include "engine/host/Window.h"
#include "engine/render/Renderer.h"
#include "support/Driver.h"

#ifdef __SANITIZE_ADDRESS__
/// The GL driver stays loaded: once it is gone, all that its globals held would be reported as leaked.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace wm {

/// The renderer draws into a picture of its own, so the window only lends it a context.
struct Driver::Display {
    explicit Display(World& world) : renderer(world.GetResources().Root(), world.GetSettings().Int("anti-aliasing")) {}

    Window window{{.size = {160, 160}, .offscreen = true}};
    Renderer renderer;
};

FrameStats Driver::Draw() {
    if (!mDisplay) mDisplay = std::make_shared<Display>(*mWorld);
    const glm::ivec2 size = glm::round(mWorld->ScreenSize() * pictureScale);
    mDisplay->renderer.Draw(*mWorld, size.x, size.y);
    return mDisplay->renderer.Stats();
}

Texture Driver::Picture() {
    Draw();
    return mDisplay->renderer.ReadBack();
}

void Driver::SavePicture(const std::filesystem::path& file) {
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    Picture().SavePng(file);
}

}  // namespace wm
