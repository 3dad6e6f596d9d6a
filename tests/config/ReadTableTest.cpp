/*
 * Pins down how table text becomes records: tables keyed by a column, key/value tables, and lists
 * packed into one cell. Each test feeds a literal string to ReadTable or QvSerialize and checks
 * the typed result. In a table, a fault ends the reading and what was read before it stays.
 */
#include "config/reader/ReadTable.h"

#include <gmock/gmock.h>

#include "config/download/BaseConfigC.h"
#include "config/reader/QvSerialize.h"
#include "config/tables/ShopTables.h"
#include "config/tables/VersusTables.h"

namespace wm {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(ReadTable, FillsMembersByColumnNameInFileOrder) {
    const auto table = *ReadTable::StirngToObject<PvpFieldData>(
        "id\tunknown\trv\tstageID\tentryRatio\r\n 7 \tx\tTRUE\t4999\t10\r\n# a note\r\n\r\n+3\t\t\t3000\r9\t\t\t5000");
    EXPECT_THAT(table.Ids(), ElementsAre(7, 3, 9));
    EXPECT_TRUE(table[7].rv);
    EXPECT_EQ(table[7].entryRatio, 10);
    EXPECT_EQ(table[3].entryRatio, 0);
    // modeType has no column here but follows stageID: 4999 gives PvpRound, 3000 PvpLimit and 5000
    // Test.
    EXPECT_EQ(table[7].modeType, ModelType::PvpRound);
    EXPECT_EQ(table[3].modeType, ModelType::PvpLimit);
    EXPECT_EQ(table[9].modeType, ModelType::Test);
}

TEST(ReadTable, AFaultyLineEndsTheTableAndKeepsTheRowsBeforeIt) {
    for (const std::string line : {"1\t5", "2\t5\t6", "2\tmany", "2\t256", "x\t5", "99999999999\t5"}) {
        const auto table = ReadTable::StirngToObject<AiRushPowerData>("level\tpowerBase\r1\t9\r" + line + "\r3\t9");
        EXPECT_THAT(table->Ids(), ElementsAre(1)) << line;
    }
    // A bare \n does not end a line, so the whole text counts as the header and no row is left.
    EXPECT_TRUE(ReadTable::StirngToObject<AiRushPowerData>("level\tpowerBase\n1\t9\n")->IsEmpty());
}

TEST(ReadTable, ReadsListsAndNestedRecordsByPosition) {
    const auto gifts = [](const std::string& cell) {
        return (*ReadTable::StirngToObject<PackInfoData>("packID\tPackGiftsInfo\r1\t" + cell))[1].PackGiftsInfo;
    };
    EXPECT_THAT(gifts("\"1,2;3,4\""), ElementsAre(FieldsAre(1, 2), FieldsAre(3, 4)));
    // An unreadable number becomes 0, and the empty piece after the last ";" still makes a record
    // of zeros.
    EXPECT_THAT(gifts("1,x;3,4;"), ElementsAre(FieldsAre(1, 0), FieldsAre(3, 4), FieldsAre(0, 0)));
    // One field too many ends the list, so 6,7 is lost as well.
    EXPECT_THAT(gifts("1,2;3,4,5;6,7"), ElementsAre(FieldsAre(1, 2)));
    EXPECT_THAT(gifts("1,2"), ElementsAre());

    const auto limits = *ReadTable::StirngToObject<AiLimitData>("level\tDrawTimer\tmaxRing\r1\t0.5,2,9\t8");
    EXPECT_THAT(limits[1].DrawTimer, FieldsAre(0.5f, 2.f));
    EXPECT_EQ(limits[1].maxRing, 8);
}

TEST(ReadTable, AKeyValueTableTakesTheFirstLineOfAKeyAndStopsAtAFault) {
    const auto data = *ReadTable::ReadConstStringToObject<BaseConfigData>(
        "overConfig\ttrue\r#platformType\t1\rplatformType\t2\rplatformType\t3\risVipAudit\t\r");
    // The second platformType line is the first that counts, since "#" makes the one before it a
    // comment.
    EXPECT_EQ(data.platformType, 2);
    EXPECT_FALSE(data.overConfig) << "it is declared after the faulty value";
}

TEST(QvSerialize, ReadsBackWhatItWroteAndHeadedLists) {
    const auto text = QvSerialize::WriteObject(PackInfoData{.packID = 2, .packPrice = 4.99f});
    EXPECT_EQ(QvSerialize::ReadStringData<PackInfoData>(text).packPrice, 4.99f);
    // The heading gives the order of the fields, so 5,1 is read as id 1, number 5. The empty
    // number in ",2" ends the list before 6,3.
    EXPECT_THAT(QvSerialize::ReadStringData<PackInfoData>("PackGiftsInfo\rnumber,id;5,1;,2;6,3").PackGiftsInfo,
                ElementsAre(FieldsAre(1, 5)));
}

}  // namespace
}  // namespace wm
