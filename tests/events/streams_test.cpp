/*
 * Pins the exact values and next states of the two random streams, and shows that drawing from one
 * leaves the state of the other as it was.
 */
#include "events/utils.h"
#include "village/game_state.h"

#include <gtest/gtest.h>

TEST(RandomStreams, GiveKnownValuesAndLeaveEachOtherAlone) {
    struct Case {
        int before;
        double value;
        int after;
    };
    // The next state is the value times 1000, cut to a whole number, plus 1: 0.0187 gives 18 + 1 =
    // 19. States 113 and 127 lead back to themselves, so a stream that reaches them repeats one
    // value.
    for (const Case& draw : {Case{1, 0.01867676573743893, 19},
                             {19, 0.25720226823222, 258},
                             {113, 0.11218171618514775, 113},
                             {127, 0.1260977462521278, 127},
                             {500, 0.6538050876249583, 654},
                             {1000, 0.6923898186964866, 693},
                             {1001, 0.7091134585016935, 710}}) {
        SCOPED_TRACE(draw.before);
        GameState::rndSeed = GameState::rndSeed2 = draw.before;
        EXPECT_EQ(Utils::random(), draw.value);
        EXPECT_EQ(GameState::rndSeed2, draw.before);
        EXPECT_EQ(Utils::random2(), draw.value);
        EXPECT_EQ(GameState::rndSeed, draw.after);
        EXPECT_EQ(GameState::rndSeed2, draw.after);
    }
}
