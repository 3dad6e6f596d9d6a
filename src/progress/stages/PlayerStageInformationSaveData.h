#pragma once

#include <map>

namespace wm {

/// The stars of every open stage, stored map after map as "1_3,2_1,3_0,;1_0,;".
class PlayerStageInformationSaveData {
public:
    /// From a stage's position in its map to its stars. A locked stage has no entry.
    using MapStars = std::map<int, int>;

    /// The first stage of every map is open from the start.
    void LoadData();
    void SetStageInformation(int mapID, int position, int star);
    const MapStars& StarsOf(int mapID) const;
    const std::map<int, MapStars>& ClassicStageInformation() const { return mMaps; }

private:
    std::map<int, MapStars> mMaps;
};

}  // namespace wm
