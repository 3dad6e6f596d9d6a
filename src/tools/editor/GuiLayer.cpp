/*
 * Runs a Dear ImGui context inside the engine. Update feeds it the input, lets ShowControls
 * declare the widgets and closes the frame with Render; Paint turns the finished draw data into
 * triangles for the scene's draw list. Both select this layer's context first, because ImGui works
 * on one global current context. A single texture, made from the font atlas, serves text and plain
 * shapes alike. Heights are flipped on the way in and on the way out.
 */
#include "tools/editor/GuiLayer.h"

#include <imgui.h>

#include "engine/render/RenderScene.h"
#include "engine/render/Texture.h"

namespace wm {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
constexpr float kFontSize = 18;

constexpr std::pair<ImGuiKey, Key> kKeys[] = {
    {ImGuiKey_Backspace, Key::Backspace}, {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_Enter, Key::Enter},         {ImGuiKey_Escape, Key::Escape},
    {ImGuiKey_LeftArrow, Key::Left},      {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_UpArrow, Key::Up},          {ImGuiKey_DownArrow, Key::Down},
    {ImGuiKey_Home, Key::Home},           {ImGuiKey_End, Key::End},
    {ImGuiKey_Space, Key::Space},         {ImGuiKey_Tab, Key::Tab},
};

/// ImGui counts y from the top; the same turn leads both ways.
Vec2 FlipY(float x, float y) {
    return {x, ScreenSize().y - y};
}

void DressInNavy(ImGuiStyle& style) {
    constexpr float kRounding = 4;
    style.FrameRounding = style.GrabRounding = style.PopupRounding = style.ChildRounding = kRounding;
    style.WindowBorderSize = 0;
    style.Colors[ImGuiCol_WindowBg] = style.Colors[ImGuiCol_PopupBg] = ImColor(0x16, 0x23, 0x3B, 0xF8);
    style.Colors[ImGuiCol_TitleBg] = style.Colors[ImGuiCol_TitleBgActive] = style.Colors[ImGuiCol_FrameBg] =
        ImColor(0x24, 0x37, 0x5C);
    style.Colors[ImGuiCol_Button] = ImColor(0x1F, 0x6F, 0xC0);
}

}  // namespace

GuiLayer::GuiLayer() : mContext(ImGui::CreateContext()) {
    ImGui::SetCurrentContext(mContext);
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name ImGui neither reads nor writes its settings file, so window positions
    // are not kept between runs.
    io.IniFilename = nullptr;
    // KeyMap names the slot in KeysDown that stands for an ImGui key. The engine's own key number
    // serves as the slot, and FeedInput writes through the same mapping.
    for (const auto& [theirs, ours] : kKeys) io.KeyMap[theirs] = static_cast<int>(ours);
    DressInNavy(ImGui::GetStyle());
    LoadFont();
    // The layer registers last, when its context and font texture are ready for painting.
    Shared<RenderScene>().AddPainter(*this);
}

GuiLayer::~GuiLayer() {
    // Leaving the scene first ensures that it no longer calls Paint once the context is destroyed.
    Shared<RenderScene>().RemovePainter(*this);
    ImGui::DestroyContext(mContext);
}

void GuiLayer::LoadFont() {
    ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
    // If the file is absent, ImGui falls back to its built-in font when the pixels are requested
    // below.
    if (std::filesystem::exists(kFontFile)) fonts.AddFontFromFileTTF(kFontFile, kFontSize);
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // This call builds the atlas if needed. The pixels stay the property of the atlas, so they are
    // not freed here.
    fonts.GetTexDataAsRGBA32(&pixels, &width, &height);
    mFont = std::make_shared<Texture>(width, height, PixelFormat::Rgba, Sampling{.mipmaps = false});
    mFont->Write(0, 0, width, height, {pixels, static_cast<std::size_t>(width * height * mFont->BytesPerPixel())});
}

void GuiLayer::FeedInput() {
    constexpr float kShortestFrame = 1e-4f;
    ImGuiIO& io = ImGui::GetIO();
    const Input& input = GetInput();
    // The first finger acts as the pointer, and the mouse position is used when nothing touches
    // the screen, which keeps hovering alive.
    const Touch* finger = input.Touches().empty() ? nullptr : &input.Touches().front();
    const Vec2 pointer = finger ? finger->position : input.GetMouse().position;
    const Vec2 flipped = FlipY(pointer.x, pointer.y);

    io.DisplaySize = {ScreenSize().x, ScreenSize().y};
    // ImGui needs a positive frame time, so a frame of zero length counts as 0.0001 seconds.
    io.DeltaTime = std::max(World::Current().RealDeltaTime(), kShortestFrame);
    io.MousePos = {flipped.x, flipped.y};
    // In its last frame a finger still supplies the position but no longer counts as held, so the
    // release happens where the finger was.
    io.MouseDown[ImGuiMouseButton_Left] = finger && !finger->IsOver();
    io.MouseDown[ImGuiMouseButton_Right] = input.GetMouse().rightHeld;
    io.MouseWheel = input.GetMouse().wheel;
    io.AddInputCharactersUTF8(input.TypedText().c_str());
    for (const auto& [theirs, ours] : kKeys) io.KeysDown[io.KeyMap[theirs]] = input.WasPressed(ours);
}

void GuiLayer::Update() {
    ImGui::SetCurrentContext(mContext);
    FeedInput();
    ImGui::NewFrame();
    ShowControls();
    ImGui::Render();
}

void GuiLayer::Paint(std::uint32_t layerMask, DrawList& list) {
    ImGui::SetCurrentContext(mContext);
    const ImDrawData* data = ImGui::GetDrawData();
    // There is no draw data before the first Render, so a paint that comes earlier draws nothing.
    if (!data || !GetObject().IsInMask(layerMask)) return;
    for (const ImDrawList* window : std::span(data->CmdLists, data->CmdListsCount)) {
        // The indices count from the start of their own draw list, so the buffer may hold only
        // this list's vertices.
        mVertices.clear();
        for (const ImDrawVert& vertex : window->VtxBuffer) {
            const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
            mVertices.push_back(
                {FlipY(vertex.pos.x, vertex.pos.y), {vertex.uv.x, vertex.uv.y}, {color.x, color.y, color.z, color.w}});
        }
        for (const ImDrawCmd& command : window->CmdBuffer) {
            // ClipRect holds left, top, right and bottom, and flipping swaps which of the heights
            // is the smaller. On a screen 900 high, a top of 100 and a bottom of 300 become a
            // range from 600 to 800.
            const Rect clip{FlipY(command.ClipRect.x, command.ClipRect.w),
                            FlipY(command.ClipRect.z, command.ClipRect.y)};
            list.AddTriangles({mFont.get(), nullptr, clip}, mVertices,
                              {window->IdxBuffer.Data + command.IdxOffset, command.ElemCount});
        }
    }
}

}  // namespace wm
