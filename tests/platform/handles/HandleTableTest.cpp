/*
 * Checks the life of a handle in a slot table: it finds its record until the slot is freed or
 * retired, and stays stale when the slot is used again. Freed slots are reused at once, while
 * retired ones wait for Recycle().
 */
#include "platform/handles/HandleTable.h"

#include <gtest/gtest.h>

namespace handles {
namespace {

// Never defined: it is only a type argument, so the table has to work with an incomplete type.
struct Owner;
using Table = HandleTable<int, Owner>;

TEST(HandleTableTest, AHandleFindsItsRecordUntilItIsRetiredAndNeverALaterOneInTheSlot) {
    Table table;
    const Table::HandleType first = table.Add();
    *table.Find(first) = 7;
    EXPECT_EQ(*table.Find(first), 7);
    EXPECT_EQ(table.Find(Table::HandleType{}), nullptr) << "a default handle names none";

    table.Free(first);
    const Table::HandleType second = table.Add();

    EXPECT_EQ(table.size(), 1u) << "the freed slot is taken again";
    EXPECT_NE(second, first);
    EXPECT_EQ(table.Find(first), nullptr);
    EXPECT_EQ(*table.Find(second), 7) << "a record keeps what the last one in its slot left";
    table.Free(first);  // stale: nothing happens
    EXPECT_NE(table.Find(second), nullptr);
}

TEST(HandleTableTest, ARetiredSlotStaysOutOfUseUntilItIsRecycled) {
    Table table;
    const Table::HandleType retired = table.Add();
    table.Retire(retired);

    EXPECT_EQ(table.Find(retired), nullptr);
    EXPECT_TRUE(table.IsRetired(0));
    const Table::HandleType other = table.Add();
    EXPECT_EQ(table.size(), 2u);

    // The second record went to slot 1, because slot 0 was retired and not yet free.
    table.Recycle(1);  // live: not recycled
    table.Recycle(0);
    EXPECT_TRUE(table.IsLive(1));
    EXPECT_EQ(table.Add(), table.HandleOf(0));
    EXPECT_NE(table.Find(other), nullptr);
}

TEST(HandleTableTest, RecordsStayInPlaceWhileMoreAreAdded) {
    Table table;
    // Callers may keep such a pointer: growing to 1001 records must not move the first one.
    const int* first = table.Find(table.Add());
    for (int i = 0; i < 1000; ++i)
        table.Add();
    EXPECT_EQ(&table[0], first);
}

}  // namespace
}  // namespace handles
