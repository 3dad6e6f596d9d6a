// A tour of the game's screens in each language, on which every text must fit its box and stay readable.

#include "battle_ui/VersusFixture.h"
#include "config/language/LanguageC.h"
#include "config/language/StrUtil.h"
#include "config/reader/ReadTable.h"
#include "config/tables/ConstConfig.h"
#include "config/tables/ExConfig.h"
#include "engine/ui/Interface.h"
#include "engine/ui/graphics/Label.h"
#include "frame/panels/NewUIManager.h"
#include "progress/stages/StageInforManager.h"

namespace wm {
namespace {

using enum SystemLanguage;

class Languages : public VersusFixture, public testing::WithParamInterface<SystemLanguage> {
protected:
    /// In canvas units. A label that is designed smaller may not shrink by much.
    static constexpr float kReadableSize = 18, kLeastShrink = 0.8f;

    void SetUp() override {
        game.StartInLobby();
        Profile().SavePlayerLanguages(GetParam());
        game.Quit();
        PanelFixture::SetUp();
        ASSERT_EQ(GameMain::Instance()->CurLanguage(), GetParam());
    }

    static void ExpectFits(Label& label) {
        const float least = std::min(kReadableSize, kLeastShrink * label.FontSize());
        EXPECT_TRUE(!label.Overflows() && label.FittedFontSize() >= least)
            << label.GetObject().Path() << " shows \"" << label.ShownText() << "\" at size " << label.FittedFontSize()
            << (label.Overflows() ? ", and overflows" : "");
    }

    void Look(float seconds = 1.5f) {
        game.Wait(seconds);
        Shared<Interface>().LayOut();
        for (Object* root : game.GetWorld().Roots()) {
            for (Label* label : root->GetAllInChildren<Label>()) {
                if (label->IsRunning()) ExpectFits(*label);
            }
        }
    }

    /// Taps the buttons in turn, and looks at what each brings.
    void Visit(std::initializer_list<std::string_view> buttons) {
        for (const std::string_view button : buttons) {
            Tap(button);
            Look();
        }
    }

    /// Tries on one label every text that it may come to show.
    void TryTexts(std::string_view path, std::initializer_list<std::string_view> keyPrefixes) {
        const auto rows = ReadTable::ReadFormByResources<LanguageData>("Language");
        Label& label = game.At(path).Require<Label>();
        for (const LanguageData& row : *rows) {
            if (std::ranges::none_of(keyPrefixes, [&](auto prefix) { return row.key.starts_with(prefix); })) continue;
            label.SetText(StrUtil::FormatText(row.key, 30));
            ExpectFits(label);
        }
    }

    void Pass(std::initializer_list<std::string_view> buttons) {
        for (const std::string_view button : buttons) Tap(button);
    }
};

TEST_P(Languages, TheTextsThatTemplatesNameFit) {
    Object& shelf = NewUIManager::Instance()->HeightCanvas().AddChild("Shelf");
    shelf.SetSize(shelf.Parent()->Size());
    shelf.SetActive(false);
    for (const std::string& path : GetResources().List("Prefabs/UI", ".xml")) Instantiate(path, &shelf);
    for (Label* label : shelf.GetAllInChildren<Label>()) {
        if (label->GetFit() == Fit::None) ExpectFits(*label);
    }
}

TEST_P(Languages, TheLobbyFits) {
    Visit({"Round/Lock"});
    Pass({"pkUICommonTipPanel/BtnOK"});
    Look();
    Visit({"BtnSetting", "Btn_Language"});
    Pass({"Second_BtnOK"});
    Resume();

    Visit({"BtnChooseFace", "BtnRename"});
    Resume();
    Visit({"BtnEquipment"});
    TryTexts("Txt_EquipmentName", {"EQUIP_BOW_", "EQUIP_ARROW_", "EQUIP_SIGHT_"});
    Visit({"TabArrow", "TabSight", "BtnShop"});
    TryTexts("TopLable", {"SHOP_COINS_", "SHOP_DIAMONDS_"});
    Pass({"Btn_ModeChoose"});
    Visit({"BtnAddHP"});
    Pass({"Btn_ModeChoose"});
    Visit({"BtnGift"});
    Resume();
    Visit({"uiTaskImg"});
    Resume();
    Visit({"BtnLuckWheel", "Label_2", "Label_3", "Label_4", "BtnRule"});
    Resume();
    Visit({"BtnReward", "sevenDayButton", "signInTab", "coinButton"});
    game.Tap(game.At("pkUIRewardPanel/BtnGrid/Grid").Child(0));
    Look();
    Resume();

    for (int stage = 2; stage <= 11; ++stage) StageInforManager::SetStageStar(stage, 3, true);
    Pass({"Classic", "pkUIPVEShowMissionDataPanel/BtnClose", "BtnRight"});
    Visit({"Point1/pkUIPVEMapPointNew"});
}

TEST_P(Languages, TheTutorialAndAStageFit) {
    archer.Enter(ConstConfig::mData().pveTutorialClassicID);
    Look();
    archer.Shoot(*archer.BestFace());
    Reach("InfoPanel");
    Look();
    Visit({"InfoPanel"});
    archer.Shoot(*archer.BestFace());
    Look(3);
    archer.PlayOut();
    game.WaitForState(EGameStateType::LobbyFinish);
    Resume();

    Visit({"Classic"});
    TryTexts("MapLevelInfo", {"STAGE_GOAL_", "PVE_RICH_LEVELINFO_PASS"});
    Visit({"pkUIPVEShowMissionDataPanel/BtnClose"});
    TryTexts("pkUIPVEMapBtnCell/mName", {"MAP_NAME_"});
    Play(ModelType::PveNormal);
    archer.Miss();
    Look(0.5f);
    Visit({"BtnReturnMenu"});
    Pass({"Btn_LevelGame"});
    Reach("Btn_ReTry");
    Look();
    Pass({"Btn_ReTry"});
    game.WaitForState(EGameStateType::Gameing);
    archer.PlayOut();
    Reach("Btn_Next");
    Look();
}

TEST_P(Languages, TheOffersFit) {
    ExConfig::mData().swtichPreMatchReward = 1;
    StageEntry::Open(1);
    Look();
    Resume();

    ExConfig::mData().swtichPreMatchReward = ExConfig::mData().luckySpinSwitch = 1;
    Player().SetPlayerLevel(10);
    StageEntry::Open(1);
    Look();
    Visit({"goButton"});
    Reach("ranPlayButton");
    Look();
    Resume();

    ExConfig::mData().swtichPreMatchReward = 0;
    Play(ModelType::PveNormal, 1);
    archer.Miss();
    Reach("BtnWV");
    Look(0);
    Pass({"pkUISupplyPanel/BtnClose"});
    Reach("Btn_ReTry");
    LoseAllLives();
    Visit({"Btn_ReTry", "Btn_RV"});
    TryTexts("pkAdCard/Tip", {"TIP_BAR_"});
}

TEST_P(Languages, VersusFits) {
    game.Quit();
    VersusFixture::SetUp();
    Visit({"Rush", OnCard(0, "BtnRule"), "BtnRound", OnCard(0, "BtnRule")});
    TryTexts(OnCard(1, "Txt_MissionName"), {"PVP_FIELD_"});
    Resume();
    Pass({"Round"});
    Visit({OnCard(0, "ImgBG")});
    game.WaitForState(EGameStateType::Gameing);
    Look(4);
    Leave();
    game.WaitUntil([&] { return game.IsShown("MainPanel/Loss/Ribbon"); }, 60);
    Look(1);
    Collect("Loss");
    Look();
}

INSTANTIATE_TEST_SUITE_P(All, Languages,
                         testing::Values(English, French, German, Italian, Japanese, Korean, Russian, Portuguese,
                                         Spanish, Arabic, Indonesian, Thai, Turkish, Czech, Chinese),
                         [](const auto& info) { return std::string(LanguageName(info.param)); });

}  // namespace
}  // namespace wm
