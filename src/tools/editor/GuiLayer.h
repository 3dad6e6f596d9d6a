#pragma once

#include <memory>

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

struct ImGuiContext;

namespace wm {

/// The base of a component that shows Dear ImGui controls: it feeds them the game's input and paints them with the
/// screen-space camera that sees its layer.
class GuiLayer : public Component, public ScreenPainter {
public:
    GuiLayer();
    ~GuiLayer() override;
    void Paint(std::uint32_t layerMask, DrawList& list) override;

protected:
    /// Declares this frame's windows.
    virtual void ShowControls() = 0;

private:
    void Update() final;
    void LoadFont();
    static void FeedInput();

    ImGuiContext* mContext;
    std::shared_ptr<Texture> mFont;
    std::vector<Vertex2D> mVertices;
};

}  // namespace wm
