/*
 * Builds one table of box rewards from three texts, one for each grade of box, and holds it apart
 * from the packaged rows.
 */
#include "config/tables/RewardTables.h"

#include "config/reader/TextValues.h"

namespace wm {
namespace {

struct ServerBoxRewards {
    Table<BoxRewardData> rows;
};

/// A field that is missing or empty is 0.
int FieldOf(std::string_view list, std::size_t item, std::size_t field) {
    // With the list "11001-5-30,12001-2-10", item 1 and field 2 give 10.
    const auto items = Split(list, ',');
    if (item >= items.size()) return 0;
    const auto fields = Split(items[item], '-');
    return field < fields.size() ? ParseInt(fields[field]).value_or(0) : 0;
}

}  // namespace

const Table<BoxRewardData>& BoxRewardC::mBoxRewardsFromServer() {
    return Shared<ServerBoxRewards>().rows;
}

void BoxRewardC::ReadFormFormServer(std::string_view copper, std::string_view silver, std::string_view gold) {
    enum Field { Item, Number, Weight };
    Table<BoxRewardData> rows;
    // The copper text alone sets the number of rows and their reward ids. Silver and gold are
    // matched by position, so they must list the same items in the same order; their surplus
    // entries are dropped.
    const std::size_t count = Split(copper, ',').size();
    for (std::size_t item = 0; item < count; ++item) {
        const int id = rows.Count() + 1;
        rows.Add(id, {.id = id,
                      .rewardid = FieldOf(copper, item, Item),
                      .copper_number = FieldOf(copper, item, Number),
                      .copper_weight = FieldOf(copper, item, Weight),
                      .silver_number = FieldOf(silver, item, Number),
                      .silver_weight = FieldOf(silver, item, Weight),
                      .gold_number = FieldOf(gold, item, Number),
                      .gold_weight = FieldOf(gold, item, Weight)});
    }
    Shared<ServerBoxRewards>().rows = std::move(rows);
}

}  // namespace wm
