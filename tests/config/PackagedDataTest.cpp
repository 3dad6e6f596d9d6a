// The rules that the packaged tables must keep. A fault in reading any of them fails every test here.

#include <ranges>
#include <regex>
#include <set>

#include "config/language/LanguageC.h"
#include "config/language/StrUtil.h"
#include "config/reader/ReadBase.h"
#include "config/stages/StageDataManager.h"
#include "config/tables/ConstConfig.h"
#include "config/tables/ExConfig.h"
#include "config/tables/ItemId.h"
#include "config/tables/RewardTables.h"
#include "config/tables/SignInRewardC.h"
#include "config/tables/VersusTables.h"
#include "config/tables/WheelTables.h"
#include "config/tables/WindTables.h"
#include "engine/core/Files.h"
#include "engine/host/DesktopHost.h"
#include "engine/scene/Templates.h"
#include "engine/text/Fonts.h"
#include "engine/text/Utf8.h"
#include "engine/ui/graphics/SpriteAtlas.h"
#include "support/ProfileFixture.h"

namespace wm {
namespace {

using PackagedData = ProfileFixture;

// The ids must be exactly first, first + 1 and so on up to last, in that order, so a gap, an extra
// row or a swapped pair fails. iota stops before its end, hence last + 1.
template <class Row>
bool RunsFromTo(const Table<Row>& table, int first, int last) {
    return std::ranges::equal(table.Ids(), std::views::iota(first, last + 1));
}

// These ids mean an amount of something and have no row in the equipment tables, so the other
// helpers treat them apart.
bool IsCurrency(int id) {
    return id == ItemId::kCoins || id == ItemId::kDiamonds || id == ItemId::kLives;
}

// Asks only whether the key exists. That its text is filled in for each language is checked row by
// row in EveryTextIsInEveryLanguageWithItsMarksAndCanBeDrawn.
void ExpectText(const std::string& key) {
    EXPECT_TRUE(LanguageC::HasKey(key)) << "assets/text/english.txt lacks " << key;
}

void ExpectSprite(std::string_view atlas, std::string_view name) {
    EXPECT_TRUE(FindSprite(fmt::format("{}/{}", atlas, name))) << atlas << '/' << name;
}

// An item is either a currency or a piece of equipment with a row of its own. An amount of zero or
// less would be a reward of nothing.
void ExpectItem(int id, int amount) {
    EXPECT_TRUE(IsCurrency(id) || EquipmentTables::Find(id)) << id;
    EXPECT_GT(amount, 0) << id;
}

// A currency's icon names a picture in the Shop atlas, whereas the icon of equipment follows from
// its id, so there the column has to agree with the computed name.
void ExpectPicturedItem(int id, int amount, const std::string& icon) {
    ExpectItem(id, amount);
    if (IsCurrency(id)) return ExpectSprite("Shop", icon);
    EXPECT_EQ(icon, SignInRewardC::GetEquipmentIconName(id));
}

// Collects what can be won on the wheel, in the seven days and in the month. The equipment test
// uses it to decide whether a piece without a price can be had at all.
std::set<int> AllPrizes() {
    std::set<int> ids;
    for (const auto& prize : TurnplateRewardC::mTurnplateRewardDatas()) ids.insert(prize.rewardid);
    for (const auto& day : SevenDaySignInRewardC::mRewards()) ids.insert(day.rewardId);
    for (const auto& day : SignInRewardC::mRewards()) ids.insert(day.rewardID);
    return ids;
}

/// What a translation must keep, in any order: placeholders, tags, line breaks, and any stray brace or bracket.
std::multiset<std::string> MarksOf(const std::string& text) {
    // Whole placeholders and tags are tried first, so a brace or bracket is taken alone only where
    // it belongs to neither. In a text the line break is still two characters, a backslash and an
    // n. "{0}<b>{" gives the three marks {0}, <b> and {.
    const std::regex mark(R"(\{\d\}|<[^<>]*>|\\n|[{}<>])");
    // The default iterator marks the end of the matches. The multiset forgets their order but
    // keeps their number, so a placeholder used twice must appear twice in a translation.
    return {std::sregex_token_iterator(text.begin(), text.end(), mark), std::sregex_token_iterator()};
}

TEST_F(PackagedData, EveryTableIsReadWhole) {
    // These hold one record, a key and a value a line, with neither header nor ids.
    const std::set<std::string> keyValueTables = {"baseConfigForm", "constConfigInfo", "ExConfigForm"};
    // Goes through the folder instead of a list of names, so a table added later is checked
    // without a change here.
    for (const auto& entry : std::filesystem::directory_iterator(FindResourceFolder() / "Form")) {
        const std::string table = entry.path().stem().string();
        if (keyValueTables.contains(table)) continue;
        // The reader's own rules of a row table, whatever the records' columns.
        ReadBase reader(table);
        // The reader hands over each id, and a false answer, given when the set already holds it,
        // tells it that the id is a duplicate.
        std::set<int> ids;
        // With no columns to fill, only the rules common to all row tables are tested. A file that
        // cannot be opened is read as empty text.
        reader.DeserializeStringToObjects(
            ReadFile(entry.path()).value_or(""), [] { return Columns{}; },
            [&ids](int id) { return ids.insert(id).second; });
        // The language table comes from one text file per language, so its faults are reported
        // against that folder and not against a table of its own.
        const std::string source = table == "Language" ? "assets/text/" : fmt::format("assets/tables/{}.tsv", table);
        // ADD_FAILURE does not stop the test, so one run lists the faults of all tables.
        for (const std::string& fault : reader.Faults()) ADD_FAILURE() << source << ": " << fault;
    }
}

TEST_F(PackagedData, EveryTextIsInEveryLanguageWithItsMarksAndCanBeDrawn) {
    const auto rows = ReadTable::ReadFormByResources<LanguageData>("Language");
    // Each row is copied because a column holds a pointer into the record it was asked for, and
    // that needs a record that may be changed. The pointers are good only as long as this copy
    // lives.
    for (LanguageData row : *rows) {
        // English sets the standard that each other language is measured against.
        const auto marks = MarksOf(row.english);
        // The columns after the index and the key are the languages, each named as its file in assets/text/.
        for (const Column& column : ColumnsOf(row) | std::views::drop(2)) {
            // Throws if the member is not a string, so a column of another type placed among the
            // languages ends the test.
            const std::string& text = *std::get<std::string*>(column.member);
            SCOPED_TRACE(fmt::format("{} in {} = {}", row.key, column.name, text));
            EXPECT_FALSE(text.empty()) << fmt::format("assets/text/{}.txt lacks {}", column.name, row.key);
            EXPECT_EQ(MarksOf(text), marks);
            // Decoded first, so that a letter of several bytes is looked up in the fonts as one
            // character.
            for (const char32_t character : DecodeUtf8(text)) {
                EXPECT_TRUE(Shared<Fonts>().HasCharacter(character)) << fmt::format("U+{:04X}", unsigned(character));
            }
        }
    }
}

TEST_F(PackagedData, Texts) {
    EXPECT_FALSE(TipsInfoC::mTips().IsEmpty());
    for (const auto& tip : TipsInfoC::mTips()) ExpectText(tip.info);

    EXPECT_EQ(StrUtil::GetText("Reward_Text_Coins"), "Coins");
    EXPECT_EQ(StrUtil::GetText("cm"), "cm");
    EXPECT_EQ((LanguageData{.english = "Bow", .german = "Bogen"}.In(SystemLanguage::German)), "Bogen");
    // An empty translation falls back to English: this row has no French, so the English word
    // comes back.
    EXPECT_EQ((LanguageData{.english = "Bow", .german = "Bogen"}.In(SystemLanguage::French)), "Bow");
}

/// A stage is in five places: its row in the order, its pay, its chapter's length, a point on that chapter's map and
/// room for it below the spacing of the chapters. Missing any one, it is hidden or cannot be played.
TEST_F(PackagedData, EveryStageIsInAllFivePlaces) {
    const int spacing = ConstConfig::mData().maximumMapLevels;
    const Table<StageInfo>& order = StageC::StageInfoC();
    // Gathers each index reached through a chapter, for the search in the other direction at the
    // end.
    std::set<int> shown;
    for (const MapStarsData& chapter : MapStarsC::mMaps()) {
        SCOPED_TRACE(chapter.stageMap);
        // A chapter as long as the spacing would run into the first places of the next one, and
        // two stages would share an index.
        EXPECT_LT(chapter.mapStageNumber, spacing) << "maximumMapLevels must stay above every chapter's length";
        const Object* map = Instantiate("Prefabs/UI/" + chapter.stageMap);
        ASSERT_TRUE(map);
        // More points than stages are allowed, fewer are not.
        EXPECT_GE(map->At("mMapPointContent").ChildCount(), chapter.mapStageNumber) << "each stage needs a point";
        for (int place = 1; place <= chapter.mapStageNumber; ++place) {
            // With a spacing of 100, the third stage of the second chapter would be 3 + 100 * 1 =
            // 103.
            const int index = place + spacing * (chapter.id - 1);
            shown.insert(index);
            // Stops here because the next line looks the row up and relies on its being there.
            ASSERT_TRUE(order.Contains(index)) << "StageForm has no index " << index;
            const int id = order[index].stageID;
            const CoinData* pay = CoinC::mCoins().Find(id);
            // The pay is found by stage id but also repeats the index, and the two have to agree.
            EXPECT_TRUE(pay && pay->levels == index) << "coin has no row for stage " << id << " at index " << index;
            EXPECT_TRUE(StageDataManager::LoadStageData(std::to_string(id))) << id;
        }
    }
    // The way back: a row of the order that no chapter reached is too far down for its chapter's
    // length. Index 0 belongs to the tutorial and is on no map.
    for (const StageInfo& stage : order) {
        EXPECT_TRUE(stage.index == 0 || shown.contains(stage.index)) << stage.stageID << " is hidden by mapStageNumber";
    }
}

TEST_F(PackagedData, Chapters) {
    EXPECT_TRUE(StageC::StageInfoC().Contains(0));
    EXPECT_TRUE(RunsFromTo(MapStarsC::mMaps(), 1, MapStarsC::GetMapsCount()));
    int stagesBefore = 0, starsNeeded = 0;
    for (const MapStarsData& map : MapStarsC::mMaps()) {
        ExpectText(fmt::format("MAP_NAME_{}", map.id));
        // Both totals run through the chapters, and a chapter's own stages are added only after
        // its check, since they cannot help to open it. After 20 earlier stages, for example, at
        // most 40 stars may be asked for in all.
        EXPECT_LE(starsNeeded += map.unlockStarNumber, 2 * stagesBefore) << "two stars a stage open chapter " << map.id;
        stagesBefore += map.mapStageNumber;
    }
    for (const StageInfo& stage : StageC::StageInfoC()) {
        const CoinData& pay = CoinC::mCoins()[stage.stageID];
        // More stars must not pay less, and even one star has to pay something.
        EXPECT_TRUE(0 < pay.bronze && pay.bronze <= pay.sliver && pay.sliver <= pay.gold) << pay.id;
    }
    for (const auto& special : SpecialStageInfoC::mSpecialStageInfos()) {
        EXPECT_TRUE(StageC::StageInfoC().Contains(special.id));
        ExpectText(special.info);
    }
}

TEST_F(PackagedData, LevelsOpenAllModesWithinTheFirstChapter) {
    EXPECT_TRUE(RunsFromTo(LevelUpC::mLevel(), 1, LevelUpC::mLevel().Count()));
    const ExConfigData& config = ExConfig::mData();
    int experienceNeeded = 0;
    for (const LevelUpData& level : LevelUpC::mLevel()) {
        EXPECT_GT(level.exp, 0);
        EXPECT_TRUE(IsCurrency(level.rewardId));
        // Completing each level below the one that opens the rush brings the player to it, so
        // exactly those are added up.
        if (level.level < config.unlockRush) experienceNeeded += level.exp;
    }
    // Stops before the last stage, so all modes must be open while the first chapter still has one
    // to play. If the levels needed 250 and nine stages gave 30 each, the sum would end at -20 and
    // pass.
    for (int index = 1; index < MapStarsC::GetDataById(1).mapStageNumber; ++index) {
        experienceNeeded -= CoinC::mCoins()[StageC::StageInfoC()[index].stageID].exp;
    }
    EXPECT_LE(experienceNeeded, 0);

    EXPECT_LT(config.unlockClassic, config.unlockAdventure);
    EXPECT_LT(config.unlockAdventure, config.unlockRound);
    EXPECT_LT(config.unlockRound, config.unlockRush);
    EXPECT_LE(config.unlockAdventure, 1) << "the home page must let a new player back to the stages";
    // These levels are written in two tables, which must not drift apart.
    EXPECT_EQ(ConstConfig::mData().adventurerUnlockClassic, config.unlockClassic);
    EXPECT_EQ(ConstConfig::mData().adventurerUnlockAdventure, config.unlockAdventure);
}

/// An equipment table, and what its two values are called there.
struct EquipmentTable {
    EquipmentType type;
    // Column names as the table's author knows them, used only in messages. An empty value2 means
    // that this kind has no second value.
    std::string_view name, value1, value2;
    // The upper limit for both values of the kind.
    float most;
};

constexpr EquipmentTable kEquipmentTables[] = {{EquipmentType::Bow, "bow", "power", "speed", 300},
                                               {EquipmentType::Arrow, "arrow", "windResist", "", 100},
                                               {EquipmentType::OpticalSight, "aim", "increase", "", 300}};

TEST_F(PackagedData, Equipment) {
    // Taken once for all three tables, because a piece of any kind may be a prize.
    const std::set<int> prizes = AllPrizes();
    int coinsForAll = 0;
    for (const EquipmentTable& table : kEquipmentTables) {
        const EquipmentList pieces = EquipmentTables::OfType(table.type);
        ASSERT_GE(pieces.size(), 6u) << table.name;
        // A new player already wears the first row, so moving another row to the top would change
        // what newcomers own.
        EXPECT_EQ(pieces.front()->id, Player().NowChoose(table.type)) << "the first row is the free one";
        for (const IEquipmentBaseInfo* piece : pieces) {
            const std::string row = fmt::format("assets/tables/{}.tsv, row {}: ", table.name, piece->id);
            SCOPED_TRACE(row);
            // This cost type is what a piece without a price in coins or diamonds gets, so it
            // covers both the starting piece and those that can only be won.
            const bool isFree = piece->CostType() == EquipmentCostType::VIP, isPrize = prizes.contains(piece->id);
            if (piece == pieces.front()) {
                EXPECT_TRUE(isFree && !isPrize) << row << "the first row is what a new player owns, so it has "
                                                << "neither goldPrice nor diamondPrice and is no prize";
            } else {
                // A piece with a price may be a prize as well; one without a price must be, or
                // nobody could ever get it.
                EXPECT_TRUE(!isFree || isPrize)
                    << row << "goldPrice and diamondPrice are 0, so it can only be won, but no prize list holds it "
                    << "(turnplateReward.tsv, 7daysReward.tsv, monthReward.tsv)";
            }
            // The kind is worked out from the id alone, so an id in another kind's range would be
            // taken for that kind.
            EXPECT_EQ(EquipmentTables::NearestType(piece->id), table.type)
                << row << "the id lies outside its kind's range: 21000 to 21999 for bows, 22000 to 22999 for arrows "
                << "and 23000 to 23999 for sights";
            EXPECT_LE(piece->Value1(), table.most) << row << table.value1 << " is at most " << table.most;
            // A kind without a second value counts as 0 and passes.
            EXPECT_LE(piece->Value2().value_or(0), table.most) << row << table.value2 << " is at most " << table.most;
            ExpectText(piece->name);
            ExpectText(std::string(piece->Value1_Name()));
            ExpectSprite("Common2", piece->rare);
            ExpectSprite(piece->IconFlod(), piece->iconName);
            EXPECT_TRUE(Instantiate("Prefabs/Item/" + piece->prefabName)) << row << "no template " << piece->prefabName;
            // Added up over all three tables for the comparison below. Prices in diamonds are left
            // out.
            coinsForAll += piece->goldPrice;
        }
    }
    int twoStars = 0;
    // The sum covers each row of the stage order, index 0 included.
    for (const StageInfo& stage : StageC::StageInfoC()) twoStars += CoinC::mCoins()[stage.stageID].sliver;
    EXPECT_LE(coinsForAll, twoStars) << "the goldPrice of every bow, arrow and sight add up to " << coinsForAll
                                     << " coins, more than the " << twoStars << " that two stars on every stage pay "
                                     << "(sliver in coin.tsv)";

    // There must be at least one reward of value 0, which the check below allows for a currency
    // only if its column says so.
    EXPECT_TRUE(PreMatchRewardC::mRewards().First([](const auto& reward) { return reward.value == 0; }));
    for (const auto& reward : PreMatchRewardC::mRewards()) {
        const IEquipmentBaseInfo* piece = EquipmentTables::Find(reward.item);
        // The reward repeats the value and rarity of its piece, so both copies have to match. A
        // currency has no such row, and its value must be 0.
        EXPECT_TRUE(piece ? piece->value == reward.value && piece->rare == reward.rare
                          : IsCurrency(reward.item) && reward.value == 0)
            << reward.id;
    }
}

TEST_F(PackagedData, Versus) {
    EXPECT_TRUE(PvpFieldInfoC::mPvpFields().Contains(0));
    // Each mode has five fields, and they stand in order of their fee, so turning the cards to the
    // right leads to dearer ones.
    for (const auto& fields : {PvpFieldInfoC::mPvpLimitFields(), PvpFieldInfoC::mPvpRoundFields()}) {
        EXPECT_EQ(fields.size(), 5u);
        EXPECT_TRUE(std::ranges::is_sorted(fields, {}, &PvpFieldData::entryFee));
    }
    for (const PvpFieldData& field : PvpFieldInfoC::mPvpFields()) {
        SCOPED_TRACE(field.id);
        ExpectText(field.stageName);
        // The winner is offered the fees of both players.
        EXPECT_EQ(field.award, 2 * field.entryFee);
        // Tests the edges of the three bands. With primaryAI at 60 and advancedAI at 10, a draw of
        // 59 gives level 1, 89 gives level 2 and 90 gives level 3. Shares that leave no room for
        // the middle level fail too.
        EXPECT_EQ(field.OpponentLevel(field.primaryAI - 1), 1);
        EXPECT_EQ(field.OpponentLevel(99 - field.advancedAI), 2);
        EXPECT_EQ(field.OpponentLevel(100 - field.advancedAI), 3);
        const bool isRush = field.modeType == ModelType::PvpLimit;
        // In the rush the first coefficient may be up to ten times the second; in rounds it may be
        // at most 10.
        EXPECT_LE(field.firstPowerCoefficient, 10 * (isRush ? field.secondPowerCoefficient : 1));
        EXPECT_TRUE(isRush || field.timer == 10);
    }
    // One row for each of the three levels that OpponentLevel can return.
    EXPECT_TRUE(RunsFromTo(AiPowerRushC::mDatas(), 1, 3));
    EXPECT_TRUE(RunsFromTo(AiPowerRoundC::mDatas(), 1, 3));

    EXPECT_GT(AiInfoC::mAiInfoC().Count(), 40);
    EXPECT_TRUE(RunsFromTo(AiInfoC::mAiInfoC(), 1, AiInfoC::mAiInfoC().Count()));
    for (const AiInfoData& rival : AiInfoC::mAiInfoC()) {
        // A rival carries equipment from the same tables as the player, so each of its three ids
        // must exist there.
        EXPECT_TRUE(BowC::CheckContainsID(rival.bow) && ArrowC::CheckContainsID(rival.arrow) &&
                    AimC::CheckContainsID(rival.aim) && rival.skillBanlance <= 1)
            << rival.id;
        ExpectSprite("Face", std::to_string(rival.pic));
    }
    for (int face = 0; face <= 12; ++face) ExpectSprite("Face", std::to_string(face));
}

TEST_F(PackagedData, Wind) {
    EXPECT_TRUE(WindLevelC::mWindLevels().Contains(1));
    // A lower limit above the upper one would leave no strength to choose from.
    for (const auto& level : WindLevelC::mWindLevels()) EXPECT_LE(level.limitDown, level.limitUp);
    // The angle is drawn anew each time, so many draws are needed to give a wrong one a fair
    // chance of turning up.
    for (int draw = 0; draw < 500; ++draw) {
        const int angle = PvpWindIgnoreAngle::GetAngle();
        for (const auto& range : PvpWindIgnoreAngle::mAngles()) {
            // The ends of a range are forbidden as well, so an angle equal to angleMin or angleMax
            // fails.
            EXPECT_TRUE(angle < range.angleMin || angle > range.angleMax);
        }
    }
}

TEST_F(PackagedData, Rewards) {
    // Each of the four wheels must be able to fill at least eight places.
    for (int wheel = 1; wheel <= 4; ++wheel) EXPECT_GE(TurnplateRewardC::OfWheel(wheel).size(), 8u);
    for (const auto& prize : TurnplateRewardC::mTurnplateRewardDatas()) {
        EXPECT_TRUE(prize.id > 0 && prize.weight >= 10 && prize.type != LuckyWheelRewardType::None) << prize.id;
        ExpectItem(prize.rewardid, prize.number);
    }
    // The three currencies are looked up by id in two further tables, and each of those names a
    // picture of its own.
    for (int currency : {ItemId::kCoins, ItemId::kDiamonds, ItemId::kLives}) {
        ExpectSprite("Shop", IdForPropC::mIdForProp()[currency].iconName);
        ExpectSprite("Shop", VIPDailyRewardC::mRewards()[currency].iconName);
    }

    EXPECT_TRUE(RunsFromTo(SevenDaySignInRewardC::mRewards(), 1, 7));
    for (const auto& day : SevenDaySignInRewardC::mRewards()) {
        ExpectPicturedItem(day.rewardId, day.rewardNumber, day.rewardIcon);
        // In this table reward_2Icon holds the amount of the second item and not a picture, so it
        // is passed as the number.
        ExpectItem(day.reward_2Id, day.reward_2Icon);
    }
    EXPECT_TRUE(RunsFromTo(SignInRewardC::mRewards(), 1, 30));
    for (const auto& day : SignInRewardC::mRewards())
        ExpectPicturedItem(day.rewardID, day.rewardNumber, day.rewardIcon);
    EXPECT_TRUE(RunsFromTo(RewardC::mRewards(), 0, 4));

    EXPECT_TRUE(RunsFromTo(DailyTasksC::mDailyTask(), 1, 6));
    for (const auto& task : DailyTasksC::mDailyTask()) {
        // The id is always one above the type, so type 0 is task 1. A required number of 0 would
        // make a task complete before it began.
        EXPECT_TRUE(task.id == task.taskRequireType + 1 && task.taskRequireNumber > 0 && IsCurrency(task.rewardType));
        ExpectText(task.txtInfo);
    }
}

TEST_F(PackagedData, Shop) {
    using Shop = QuiverData_IAPC;
    for (const auto& product : Shop::mIaps()) {
        ExpectText(product.name);
        // Compares addresses and not contents: if two products shared a name, the lookup would
        // return the same row for both and fail for one of them.
        EXPECT_EQ(Shop::GetDataByItemName(product.name), &product);
        if (!product.information.empty()) ExpectText(product.information);
    }
    // The column holds only the end of the picture's name, and each kind of product puts its own
    // beginning before it.
    for (const auto* product : Shop::mGolds()) ExpectSprite("Shop", fmt::format("Gold_coin{}", product->icon));
    for (const auto* product : Shop::mDimonds()) ExpectSprite("Shop", fmt::format("Diamonds{}", product->icon));
    for (const auto* product : Shop::mLifes()) ExpectSprite("Shop", fmt::format("shop_power_{}", product->icon));
    for (std::string_view name : {Shop::kInfiniteEnergy, Shop::kIncreaseMaximum, Shop::kThreeDaysEnergy}) {
        // Being in the table is not enough: these three must also be listed among the products for
        // lives.
        EXPECT_THAT(Shop::mLifes(), testing::Contains(Shop::GetDataByItemName(name)));
    }
    EXPECT_FALSE(Shop::mRemoveADS().empty());

    const Shop::Products gifts = Shop::mGift();
    // Stops the test on a different number, because the loop reads the packs by position.
    ASSERT_EQ(gifts.size(), 3u);
    for (int pack = 1; pack <= 3; ++pack) {
        const QuiverData_IAPData& gift = *gifts[pack - 1];
        EXPECT_EQ(gift.id, pack + Shop::kGiftPackOffset);
        // Looks for the key anywhere inside the others, and only the pack itself may match. A key
        // "pack1" beside "pack10" would be found twice and fail.
        const auto holdsItsKey = [&](const auto* other) {
            return other->billingPoint.find(gift.billingPoint) != std::string::npos;
        };
        EXPECT_EQ(std::ranges::count_if(gifts, holdsItsKey), 1);

        // One group reads as an empty list, and a trailing ";" as an item of id 0.
        const PackInfoData& info = PackInfoDataC::mRewards()[pack];
        EXPECT_GE(info.PackGiftsInfo.size(), 2u);
        for (const PackGiftData& item : info.PackGiftsInfo) ExpectItem(item.id, item.number);
        // The price stands both with the product and with the contents of the pack, and the two
        // must agree.
        EXPECT_EQ(info.packPrice, gift.price);
    }
}

}  // namespace
}  // namespace wm
