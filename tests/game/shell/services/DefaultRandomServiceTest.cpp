/*
 * Checks the ranges that the random service promises and that its numbers come from the engine's
 * shared generator. Because that generator is global, the fixture seeds it before each test, which
 * makes every run repeat the same draws.
 */
#include "game/shell/services/DefaultRandomService.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <set>
#include <vector>

#include "platform/engine/Random.h"

namespace crowd {
namespace {

class DefaultRandomServiceTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Random::instance().Seed(20240601); }

    DefaultRandomService random;
};

TEST_F(DefaultRandomServiceTest, IntRangeExcludesItsUpperBound) {
    std::set<int> drawn;
    // With five possible values, a thousand draws leave practically no chance of missing one, so
    // the set shows both that 4 is reached and that 5 is not.
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(random.Range(0, 1), 0);
        drawn.insert(random.Range(0, 5));
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(DefaultRandomServiceTest, EmptyIntervalGivesItsLowerBound) {
    EXPECT_EQ(random.Range(5, 5), 5);
    // Reversed bounds count as empty too and give the first argument.
    EXPECT_EQ(random.Range(5, 3), 5);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

TEST_F(DefaultRandomServiceTest, PointsLieInsideTheUnitSphereAndCircle) {
    for (int i = 0; i < 1000; ++i) {
        const float value = random.Range(-1.0f, 1.0f);
        EXPECT_TRUE(value >= -1.0f && value <= 1.0f) << value;
        EXPECT_LE(glm::length(random.InsideUnitSphere()), 1.0f);
        EXPECT_LE(glm::length(random.InsideUnitCircle()), 1.0f);
    }
}

// The service has no generator of its own: seeding the engine's generator replays its draws.
TEST_F(DefaultRandomServiceTest, DrawsFromTheEnginesGenerator) {
    const auto draw = [this] {
        // Braces evaluate their elements from left to right, so both calls draw in the same order,
        // which a replay needs.
        return std::vector<float>{random.Range(0.0f, 10.0f), float(random.Range(0, 100)),
                                  random.InsideUnitSphere().x};
    };
    engine::Random::instance().Seed(7);
    const std::vector<float> first = draw();
    engine::Random::instance().Seed(7);
    EXPECT_EQ(draw(), first);
}

}  // namespace
}  // namespace crowd
