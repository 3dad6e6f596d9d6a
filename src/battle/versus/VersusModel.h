#pragma once

#include "battle/PlayerBrithManager.h"
#include "battle/modes/ModelBase.h"
#include "config/tables/VersusTables.h"

namespace wm {

class AIModleBase;

/// The field that is being played or was chosen last. Throws when there is none.
const PvpFieldData& CurrentField();

/// What the two versus modes share: the local archer and the computer, on sides drawn by lot.
class VersusModel : public ModelBase {
public:
    void InitModel(ModelType modelType, std::shared_ptr<NewStageData> stageData,
                   std::string_view cameraPosPrefabName) final;
    void GameExit() override;

    BrithType SideOf(PlayerType archer) const;

protected:
    /// The panel binds itself to the model when it opens.
    explicit VersusModel(std::string_view fightPanel) : mFightPanel(fightPanel) {}

    /// Resets all that a match changes.
    virtual void Prepare() = 0;
    virtual BattleRecord MakeRecord() const = 0;
    virtual std::unique_ptr<AIModleBase> MakeShotModel() const = 0;

    /// Nobody may shoot any more, and whoever has an arrow on the string lets it down.
    void StopArchers();

private:
    int PlayerCount() const final { return 2; }
    void CreatePlayers() final;
    BattleRecord Seat(PlayerBase& archer, int playerID) const;

    std::string_view mFightPanel;
    BrithType mPlayerBrithType = BrithType::None;
};

}  // namespace wm
