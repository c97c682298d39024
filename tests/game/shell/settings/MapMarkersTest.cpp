/*
 * Checks that MapMarkers::GetWithName compares names exactly, case included, returns a pointer to
 * the entry in Markers itself, takes the first of two equal names and gives null without a match.
 */
#include <gtest/gtest.h>

#include "game/shell/settings/Settings.h"

namespace crowd {
namespace {

TEST(MapMarkersTest, GetWithNameFindsTheFirstExactMatch) {
    MapMarkers markers;
    markers.Markers = {
        {"Bot", "MarkerBot", 20.0f}, {"Player", "MarkerPlayer", 28.0f}, {"Bot", "Other", 10.0f}};

    EXPECT_EQ(markers.GetWithName("Bot"), &markers.Markers[0]);
    EXPECT_EQ(markers.GetWithName("Player"), &markers.Markers[1]);
    EXPECT_EQ(markers.GetWithName("bot"), nullptr);
    EXPECT_EQ(markers.GetWithName(""), nullptr);
}

}  // namespace
}  // namespace crowd
