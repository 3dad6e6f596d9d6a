/*
 * Keeps the stars of each stage by map and position, and stores them as one text in which maps end
 * with ";" and stages with ",". Loading fills in defaults before the stored values, and each
 * change writes the whole text anew.
 */
#include "progress/stages/PlayerStageInformationSaveData.h"

#include <fmt/format.h>

#include "config/reader/TextValues.h"
#include "config/tables/StageTables.h"
#include "progress/profile/Stored.h"

namespace wm {
namespace {

constexpr std::string_view kKey = "ClassicStageInformation";
constexpr int kMostStars = 3;

}  // namespace

void PlayerStageInformationSaveData::LoadData() {
    // Gives every map a first stage with 0 stars, which stored values then replace.
    for (int mapID = 1; mapID <= MapStarsC::GetMapsCount(); ++mapID) mMaps[mapID][1] = 0;

    const std::string text = GetPrefs().GetString(kKey);
    int mapID = 0;
    for (std::string_view part : Split(text, ';')) {
        // Counts empty parts too: "1_3,2_1,;;1_2," fills maps 1 and 3 and leaves map 2 at its
        // default.
        ++mapID;
        for (std::string_view pair : SplitFilled(part, ',')) {
            if (int position = 0, star = 0; ParseParts(pair, '_', position, star)) {
                mMaps[mapID][position] = std::clamp(star, 0, kMostStars);
            } else {
                Stored::ReportGarbled(kKey);
            }
        }
    }
}

void PlayerStageInformationSaveData::SetStageInformation(int mapID, int position, int star) {
    mMaps[mapID][position] = star;

    // A map's id is its place in the text, so one without stages keeps its place too.
    std::string text;
    // The entry set above guarantees that `rbegin` has an element.
    for (int each = 1; each <= mMaps.rbegin()->first; ++each) {
        for (const auto& [place, stars] : StarsOf(each)) text += fmt::format("{}_{},", place, stars);
        text += ';';
    }
    GetPrefs().SetString(kKey, text);
}

// Returns a shared empty map for an unknown id, so that reading adds no entry.
const PlayerStageInformationSaveData::MapStars& PlayerStageInformationSaveData::StarsOf(int mapID) const {
    static const MapStars kNone;
    const auto found = mMaps.find(mapID);
    return found == mMaps.end() ? kNone : found->second;
}

}  // namespace wm
