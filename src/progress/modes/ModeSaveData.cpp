/*
 * Keeps two sets of modes, the unlocked and the seen, each backed by one preference per mode.
 * LoadModes fills a set from its table of keys, and StoreMode adds to the set and the preferences
 * together, so both sets have to be loaded before they are asked. Nothing here takes a single mode
 * out again.
 */
#include "progress/modes/ModeSaveData.h"

#include "engine/scene/World.h"
#include "progress/modes/ModelUnlockManager.h"

namespace wm {
namespace {

struct ModeKey {
    UnLockType mode;
    std::string_view key;
};
using ModeKeys = std::span<const ModeKey>;

constexpr ModeKey kUnlockKeys[] = {{UnLockType::Classic, "UnLockClassicMode"},
                                   {UnLockType::Adventure, "UnLockAdventureMode"},
                                   {UnLockType::Round, "UnLockPvPRoundMode"},
                                   {UnLockType::Rush, "UnLockPvPRushMode"}};
// Classic has no entry, so it never carries a mark.
constexpr ModeKey kSeenKeys[] = {{UnLockType::Adventure, "PveAdvModelState"},
                                 {UnLockType::Round, "PvpRoundState"},
                                 {UnLockType::Rush, "PvpFastState"}};

std::set<UnLockType> LoadModes(ModeKeys keys) {
    std::set<UnLockType> modes;
    for (const auto& [mode, key] : keys) {
        if (GetPrefs().GetInt(key) != 0) modes.insert(mode);
    }
    return modes;
}

void StoreMode(ModeKeys keys, std::set<UnLockType>& modes, UnLockType mode) {
    const auto entry = std::ranges::find(keys, mode, &ModeKey::mode);
    // A mode without a key stays out of the set as well, and one already in it is not written
    // again.
    if (entry != keys.end() && modes.insert(mode).second) GetPrefs().SetInt(entry->key, 1);
}

}  // namespace

void ModelUnLockSaveData::LoadData() {
    mUnlocked = LoadModes(kUnlockKeys);
}

void ModelUnLockSaveData::Unlock(UnLockType mode) {
    StoreMode(kUnlockKeys, mUnlocked, mode);
}

void PlayerModelRedDotSaveData::InitData() {
    mSeen = LoadModes(kSeenKeys);
}

bool PlayerModelRedDotSaveData::CheckPlayCount(UnLockType mode) const {
    // Needed because GetCanModelUnlock says yes to None, which would otherwise count as new.
    const bool hasMark = std::ranges::count(kSeenKeys, mode, &ModeKey::mode) > 0;
    return hasMark && !mSeen.contains(mode) && ModelUnlockManager::GetCanModelUnlock(mode);
}

void PlayerModelRedDotSaveData::SetSeen(UnLockType mode) {
    StoreMode(kSeenKeys, mSeen, mode);
}

}  // namespace wm
