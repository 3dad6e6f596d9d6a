/*
 * Fills a list with cells that may arrive in any order. Add gives each request a number, Place
 * sorts the arrivals by it, and Clear starts a new round.
 */
#include "lobby_ui/rewards/CellList.h"

#include "frame/panels/NewUIManager.h"

namespace wm {

void CellList::Add(std::string_view uiName, Object& holder, Delivery fill) {
    mHolder = holder;
    const auto arrive = [this, filling = Handle(mFilling.get()), place = mRequested++, fill](Object& cell) {
        // Clear has replaced the token since, so this late cell belongs to a list that is gone.
        if (!filling) return NewUIManager::Instance()->RemoveUI(cell);
        Place(place, cell);
        fill(cell);
    };
    NewUIManager::Instance()->AddUI(uiName, holder, &holder, UiType::Cell, arrive);
}

void CellList::Place(int place, Object& cell) {
    mCells[place] = cell;
    // If cells 0 and 2 stand and 1 arrives, it lands last; moving 2 behind it gives 0, 1, 2.
    for (auto later = mCells.upper_bound(place); later != mCells.end(); ++later) later->second->MoveToFront();
}

void CellList::Clear() {
    // Destroying the old token marks the requests still on their way as outdated.
    mFilling = std::make_unique<Tracked>();
    mRequested = 0;
    for (const auto& [place, cell] : std::exchange(mCells, {})) {
        if (IsOurs(cell)) NewUIManager::Instance()->RemoveUI(*cell);
    }
}

}  // namespace wm
