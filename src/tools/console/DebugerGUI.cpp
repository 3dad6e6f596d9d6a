/*
 * Collects the latest log lines and shows them in a panel that can be opened and closed. The log
 * listener only stores a line and marks a change, while Update alone touches the label. One mutex
 * guards the lines and the mark, so the two may run on different threads.
 */
#include "tools/console/DebugerGUI.h"

#include <fmt/format.h>

#include "engine/scene/Templates.h"
#include "engine/ui/Widgets.h"

namespace wm {
namespace {

constexpr std::size_t kLinesShown = 18, kLongestLine = 240;

}  // namespace

WINDMARK_COMPONENT(DebugerGUI);

void DebugerGUI::Start() {
    const Handle<Object> console = Instantiate("Prefabs/Logic/pkLogConsole", &GetObject());
    mSheet = console->At("Sheet");
    mText = console->At("Lines").Require<Label>();
    console->At("BtnLog").Require<Button>().Clicked.Subscribe(this, [this] { mOpen = !mOpen; });
}

void DebugerGUI::Update() {
    if (GetInput().WasTyped('`')) mOpen = !mOpen;
    mSheet->SetActive(mOpen);
    // Leaving here keeps mChanged set, so lines that arrived while the panel was closed appear
    // when it opens.
    if (!mOpen) return;

    std::unique_lock lock(mLock);
    if (!std::exchange(mChanged, false)) return;
    const std::string text = fmt::format("{}", fmt::join(mLines, "\n"));
    // The text is a separate copy by now. Unlocking first means that a line logged during SetText
    // does not wait for a mutex this thread already holds.
    lock.unlock();
    mText->SetText(text);
}

void DebugerGUI::Remember(LogLevel level, std::string_view line) {
    const std::lock_guard lock(mLock);
    // The cut comes before the prefix is added, so an error line can reach 246 bytes.
    mLines.push_back(std::string(level == LogLevel::Error ? "ERROR " : "").append(line.substr(0, kLongestLine)));
    if (mLines.size() > kLinesShown) mLines.pop_front();
    mChanged = true;
}

}  // namespace wm
