/*
 * Diffs two ascending lists and expects the elements found in only one, split by side and still
 * ascending.
 */
#include "platform/engine/physics/SortedDiff.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(SortedDiffTest, SplitsWhatLeftAndWhatCameInOrder) {
    const std::vector<int> before{1, 4, 5, 7};
    const std::vector<int> after{1, 2, 5, 8, 9};
    // The leftover 3 must be gone afterwards: results replace old contents.
    std::vector<int> removed{3};
    std::vector<int> added;
    DiffSorted(before, after, removed, added);
    EXPECT_EQ(removed, (std::vector<int>{4, 7}));
    EXPECT_EQ(added, (std::vector<int>{2, 8, 9}));
}

}  // namespace
}  // namespace engine
