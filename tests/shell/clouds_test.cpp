/*
 * Moves the clouds for 20000 frames and checks where the first one comes back, how high it flies
 * and that the third stays level with its x.
 */
#include "shell/clouds.h"

#include "engine/node.h"
#include "support/game_test.h"

#include <set>

namespace {

using CloudsTest = GameTest;

TEST_F(CloudsTest, TheFirstReturnsAtNewHeightsAndSpeedsWithItsShadow) {
    launch();
    Node sky;
    Clouds clouds;
    clouds.addTo(sky, {1, 2, 3, 4, 5, 6, 7});
    std::set<double> returnedAt;
    for (int frame = 0; frame < 20000; ++frame) {
        // Read before the move, so that the x stored is the first one after a return.
        const bool gone = clouds.cloud(1).x() < -277;
        clouds.cloudMoving();
        if (gone)
            returnedAt.insert(clouds.cloud(1).x());
        ASSERT_EQ(clouds.cloud(3).x(), clouds.cloud(1).x());
        ASSERT_TRUE(clouds.cloud(1).y() >= 1 && clouds.cloud(1).y() <= 70);
        ASSERT_GE(clouds.cloud(4).x(), -573);
    }
    EXPECT_EQ(returnedAt, (std::set<double>{796, 797, 798}));
}

} // namespace
