#pragma once

#include <set>

#include "progress/UnLockType.h"

namespace wm {

/// Which modes have been unlocked. Nothing locks one again.
class ModelUnLockSaveData {
public:
    void LoadData();
    void Unlock(UnLockType mode);
    bool IsUnlocked(UnLockType mode) const { return mUnlocked.contains(mode); }

    void SetUnLockClassicMode() { Unlock(UnLockType::Classic); }
    void SetUnLockAdventureMode() { Unlock(UnLockType::Adventure); }
    void SetUnLockPvPRoundMode() { Unlock(UnLockType::Round); }
    void SetUnLockPvPRushMode() { Unlock(UnLockType::Rush); }
    bool GetUnLockClassicMode() const { return IsUnlocked(UnLockType::Classic); }
    bool GetUnLockAdventureMode() const { return IsUnlocked(UnLockType::Adventure); }
    bool GetUnLockPvPRoundMode() const { return IsUnlocked(UnLockType::Round); }
    bool GetUnLockPvPRushMode() const { return IsUnlocked(UnLockType::Rush); }

private:
    std::set<UnLockType> mUnlocked;
};

/// The "new" marks of the mode page.
class PlayerModelRedDotSaveData {
public:
    void InitData();
    /// The player's level reaches the mode, and its mark was not seen yet.
    bool CheckPlayCount(UnLockType mode) const;

    // Each marks its mode as seen.
    void SetPveAdvModelState() { SetSeen(UnLockType::Adventure); }
    void SetPvpRoundState() { SetSeen(UnLockType::Round); }
    void SetPvpFastState() { SetSeen(UnLockType::Rush); }

private:
    void SetSeen(UnLockType mode);

    std::set<UnLockType> mSeen;
};

}  // namespace wm
