// A tour of the game's screens in each language, on which every text must fit its box and stay readable.

#include <thai/thbrk.h>
#include <thai/thwbrk.h>

#include "config/language/LanguageC.h"
#include "config/language/StrUtil.h"
#include "config/reader/ReadTable.h"
#include "config/tables/ConstConfig.h"
#include "config/tables/ExConfig.h"
#include "config/tables/StageTables.h"
#include "engine/text/Scripts.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Interface.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/layout/Layout.h"
#include "frame/panels/NewUIManager.h"
#include "journeys/Tour.h"
#include "progress/stages/StageInforManager.h"

namespace wm {
namespace {

using enum SystemLanguage;

class Languages : public Tour, public testing::WithParamInterface<SystemLanguage> {
protected:
    /// In canvas units. A label that is designed smaller may not shrink by much.
    static constexpr float kReadableSize = 18, kLeastShrink = 0.8f;
    /// Less of an overlap, in screen pixels across and up, is the soft edge of a letter or a picture.
    static constexpr float kTouch = 4;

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
        EXPECT_FALSE(label.LeavesALetterAlone())
            << label.GetObject().Path() << " leaves a letter alone on a line of \"" << label.ShownText() << "\"";
        ExpectWholeWords(label);
    }

    /// Before which characters of a text the Thai dictionary sees a new word.
    static std::vector<bool> ThaiWordStarts(std::u32string_view text) {
        static const std::unique_ptr<ThBrk, decltype(&th_brk_delete)> dictionary(th_brk_new(nullptr), th_brk_delete);
        const std::wstring wide(text.begin(), text.end());
        std::vector<int> breaks(text.size() + 1);
        const int count = th_brk_wc_find_breaks(dictionary.get(), wide.c_str(), breaks.data(), breaks.size());
        std::vector<bool> starts(text.size() + 1);
        for (int i = 0; i < count; ++i) starts[breaks[i]] = true;
        return starts;
    }

    /// A line ends between words, never inside a word of the Thai dictionary nor inside a word of a few letters; and no
    /// line holds one letter with only punctuation beside it.
    static void ExpectWholeWords(Label& label) {
        static constexpr size_t kShortWord = 4;
        const std::u32string text = DecodeUtf8(label.ShownText());
        const std::vector<TextLayout::Line>& lines = label.Lines();
        if (lines.size() < 2) return;
        const std::string where = fmt::format("{} \"{}\"", label.GetObject().Path(), label.ShownText());
        EXPECT_FALSE(text.size() <= kShortWord && std::ranges::none_of(text, Scripts::IsSpace))
            << where << " breaks a short word";
        const std::vector<bool> thaiStarts = ThaiWordStarts(text);
        for (const TextLayout::Line& line : lines) {
            const std::u32string_view shown = std::u32string_view(text).substr(line.begin, line.end - line.begin);
            const auto letters = std::ranges::count_if(
                shown, [](char32_t c) { return !Scripts::IsSpace(c) && !Scripts::IsPunctuation(c); });
            EXPECT_FALSE(letters == 1 && std::ranges::any_of(shown, Scripts::IsPunctuation))
                << where << " leaves a letter alone with its punctuation on a line";
            const size_t end = line.end;
            if (end == 0 || end >= text.size()) continue;
            EXPECT_FALSE(Scripts::IsThai(text[end - 1]) && Scripts::IsThai(text[end]) && !thaiStarts[end])
                << where << " ends a line inside a Thai word, at character " << end;
        }
    }

    static bool IsWithin(const Object& object, const Object& above) {
        for (const Object* at = &object; at; at = at->Parent()) {
            if (at == &above) return true;
        }
        return false;
    }

    /// The card, cell or button that holds the object: a control, or an item of a layout or a list.
    static Object* CardOf(Object& object) {
        for (Object* above = object.Parent(); above && above->Parent(); above = above->Parent()) {
            const Object& parent = *above->Parent();
            if (above->Get<Control>() || parent.Get<Layout>() || parent.Name() == "Content") return above;
        }
        return nullptr;
    }

    /// A label's letters stay clear of the pictures (images that keep their shape) beside it in its own card. A picture
    /// that holds all its letters is its ground, and one above or below the point from which its text grows is stacked
    /// with it, as a count on the foot of an icon.
    static void ExpectClear(Label& label) {
        Object* card = CardOf(label.GetObject());
        const Rect letters = label.TextRect();
        if (!card || letters.IsEmpty()) return;
        const Rect box = label.GetObject().WorldRect();
        const Vec2 root = box.min + label.GetAlignment() * box.Size();
        Interface& interface = Shared<Interface>();
        for (Image* image : card->GetAllInChildren<Image>()) {
            Object& picture = image->GetObject();
            if (!image->IsRunning() || !image->KeepsAspect() || IsWithin(label.GetObject(), picture) ||
                !interface.IsShown(picture))
                continue;
            const Rect area = picture.WorldRect(), common = area.Intersection(letters);
            const bool stacked = root.x >= area.min.x && root.x <= area.max.x;
            if (common == letters || common.IsEmpty() || stacked) continue;
            EXPECT_FALSE(common.Size().x > kTouch && common.Size().y > kTouch)
                << label.GetObject().Path() << " \"" << label.ShownText() << "\" runs into " << picture.Path();
        }
    }

    /// Every label on the screen fits its box, and keeps clear of the pictures beside it.
    void Check() {
        Shared<Interface>().LayOut();
        for (Object* root : game.GetWorld().Roots()) {
            for (Label* label : root->GetAllInChildren<Label>()) {
                if (!label->IsRunning()) continue;
                ExpectFits(*label);
                if (Shared<Interface>().IsShown(label->GetObject())) ExpectClear(*label);
            }
        }
    }

    void Look(std::string_view name) override {
        SCOPED_TRACE(name);
        Check();
    }

    void Settle(float seconds = 1.5f) {
        game.Wait(seconds);
        Check();
    }

    /// Taps the buttons in turn, and looks at what each brings.
    void VisitAll(std::initializer_list<std::string_view> buttons) {
        for (const std::string_view button : buttons) {
            Tap(button);
            Settle();
        }
    }

    /// The tour plays on a profile with both versus modes, in the language of the test.
    void Walk(void (Tour::*walk)()) override {
        game.Quit();
        VersusFixture::SetUp();
        Tour::Walk(walk);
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
    VisitAll({"Round/Lock"});
    Pass({"pkUICommonTipPanel/BtnOK"});
    Settle();
    VisitAll({"BtnSetting", "Btn_Language"});
    Pass({"Second_BtnOK"});
    Resume();

    VisitAll({"BtnChooseFace", "BtnRename"});
    Resume();
    VisitAll({"BtnEquipment"});
    TryTexts("Txt_EquipmentName", {"EQUIP_BOW_", "EQUIP_ARROW_", "EQUIP_SIGHT_"});
    VisitAll({"TabArrow", "TabSight", "BtnShop"});
    TryTexts("TopLable", {"SHOP_COINS_", "SHOP_DIAMONDS_"});
    Pass({"Btn_ModeChoose"});
    VisitAll({"BtnAddHP"});
    Pass({"Btn_ModeChoose"});
    VisitAll({"BtnGift"});
    Resume();
    VisitAll({"uiTaskImg"});
    Resume();
    VisitAll({"BtnLuckWheel", "Label_2", "Label_3", "Label_4", "BtnRule"});
    Resume();
    VisitAll({"BtnReward", "sevenDayButton", "signInTab", "coinButton"});
    game.Tap(game.At("pkUIRewardPanel/BtnGrid/Grid").Child(0));
    Settle();
    Resume();

    for (int stage = 2; stage <= 11; ++stage) StageInforManager::SetStageStar(stage, 3, true);
    Pass({"Classic", "pkUIPVEShowMissionDataPanel/BtnClose", "BtnRight"});
    VisitAll({"Point1/pkUIPVEMapPointNew"});
}

TEST_P(Languages, TheTutorialAndAStageFit) {
    archer.Enter(ConstConfig::mData().pveTutorialClassicID);
    Settle();
    archer.Shoot(*archer.BestFace());
    Reach("InfoPanel");
    Settle();
    VisitAll({"InfoPanel"});
    archer.Shoot(*archer.BestFace());
    Settle(3);
    archer.PlayOut();
    game.WaitForState(EGameStateType::LobbyFinish);
    Resume();

    VisitAll({"Classic"});
    TryTexts("MapLevelInfo", {"STAGE_GOAL_", "PVE_RICH_LEVELINFO_PASS"});
    VisitAll({"pkUIPVEShowMissionDataPanel/BtnClose"});
    // Each stage's goal, with its own limit in it.
    for (const StageInfo& stage : StageC::StageInfoC()) {
        if (stage.index == 0) continue;
        SCOPED_TRACE(stage.index);
        StageEntry::Open(stage.index);
        Reach("pkUIPVEShowMissionDataPanel/BtnClose");
        ExpectFits(game.At("MapLevelInfo").Require<Label>());
        Pass({"pkUIPVEShowMissionDataPanel/BtnClose"});
    }
    TryTexts("pkUIPVEMapBtnCell/mName", {"MAP_NAME_"});
    Play(ModelType::PveNormal);
    archer.Miss();
    Settle(0.5f);
    VisitAll({"BtnReturnMenu"});
    Pass({"Btn_LevelGame"});
    Reach("Btn_ReTry");
    Settle();
    Pass({"Btn_ReTry"});
    game.WaitForState(EGameStateType::Gameing);
    archer.PlayOut();
    Reach("Btn_Next");
    Settle();
}

TEST_P(Languages, TheOffersFit) {
    ExConfig::mData().swtichPreMatchReward = 1;
    StageEntry::Open(1);
    Settle();
    Resume();

    ExConfig::mData().swtichPreMatchReward = ExConfig::mData().luckySpinSwitch = 1;
    Player().SetPlayerLevel(10);
    StageEntry::Open(1);
    Settle();
    VisitAll({"goButton"});
    Reach("ranPlayButton");
    Settle();
    Resume();

    ExConfig::mData().swtichPreMatchReward = 0;
    Play(ModelType::PveNormal, 1);
    archer.Miss();
    Reach("BtnWV");
    Settle(0);
    Pass({"pkUISupplyPanel/BtnClose"});
    Reach("Btn_ReTry");
    LoseAllLives();
    VisitAll({"Btn_ReTry", "Btn_RV"});
    TryTexts("pkAdCard/Tip", {"TIP_BAR_"});
}

TEST_P(Languages, VersusFits) {
    game.Quit();
    VersusFixture::SetUp();
    VisitAll({"Rush", OnCard(0, "BtnRule"), "BtnRound", OnCard(0, "BtnRule")});
    TryTexts(OnCard(1, "Txt_MissionName"), {"PVP_FIELD_"});
    Resume();
    Pass({"Round"});
    VisitAll({OnCard(0, "ImgBG")});
    game.WaitForState(EGameStateType::Gameing);
    Settle(4);
    Leave();
    game.WaitUntil([&] { return game.IsShown("MainPanel/Loss/Ribbon"); }, 60);
    Settle(1);
    Collect("Loss");
    Settle();
}

#define WINDMARK_LANGUAGE_TOUR(Fixture, Name) TEST_P(Fixture, Tour##Name)

WINDMARK_TOUR_TESTS(WINDMARK_LANGUAGE_TOUR, Languages)

INSTANTIATE_TEST_SUITE_P(All, Languages,
                         testing::Values(English, French, German, Italian, Japanese, Korean, Russian, Portuguese,
                                         Spanish, Arabic, Indonesian, Thai, Turkish, Czech, Chinese),
                         [](const auto& info) { return std::string(LanguageName(info.param)); });

}  // namespace
}  // namespace wm
