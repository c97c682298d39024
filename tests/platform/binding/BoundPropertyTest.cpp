/*
 * Checks when a bound value or collection notifies its listeners, by counting the calls a listener
 * receives.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/binding/BoundCollection.h"
#include "platform/binding/BoundProperty.h"
#include "tests/platform/binding/BindingTestSupport.h"

namespace binding {
namespace {

class CountingListener final : public IPropertyListener {
public:
    void OnPropertyChanged() override { ++changes; }
    int changes = 0;
};

TEST(BoundPropertyTest, NotifiesItsListenersOfEveryChangedValue) {
    BoundProperty<std::string> name("Ann");
    CountingListener listener;
    name.AddListener(listener);

    name.Value("Bo");
    name.Value("Bo");  // the same value again is no change
    EXPECT_EQ(name.Value(), "Bo");
    EXPECT_EQ(listener.changes, 1);

    // A removed listener misses the third value, so the count stays at 1.
    name.RemoveListener(listener);
    name.Value("Cy");
    EXPECT_EQ(listener.changes, 1);
}

TEST(BoundCollectionTest, ReportsItemsAddedAndCleared) {
    BoundCollection<test_support::Row> rows;
    CountingListener listener;
    rows.AddListener(listener);

    rows.Add(std::make_shared<test_support::Row>());
    // Renaming an item is no change of the collection: the final count of 2 comes from Add and
    // Clear alone.
    rows[0].Name("first");
    EXPECT_EQ(rows.Count(), 1u);
    EXPECT_EQ(rows.ItemAt(0).get(), &rows[0]);
    // Past the end, ItemAt answers null while the index operator throws.
    EXPECT_EQ(rows.ItemAt(1), nullptr);
    EXPECT_THROW(rows[1], std::out_of_range);
    // The refused null adds no item and notifies nobody.
    EXPECT_THROW(rows.Add(nullptr), std::invalid_argument);

    rows.Clear();
    EXPECT_EQ(rows.Count(), 0u);
    EXPECT_EQ(listener.changes, 2);
}

}  // namespace
}  // namespace binding
