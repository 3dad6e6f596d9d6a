#pragma once

namespace wm {

/// Which of the four canvases receives a panel. The T canvases draw above the blur.
enum class UIMatchType { Width, Height, TWidth, THeight };

enum class UiType {
    Full,     // a page, which hides the page under it
    Cell,     // a part of another panel
    Top,      // a pop-up, sorted above the other pop-ups
    FullTop,  // a page that is sorted as a pop-up
};

}  // namespace wm
