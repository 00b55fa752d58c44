/*
 * Plays long stretches of the game, by random actions or by enduring turns, to show that it
 * neither throws nor loses its saves. Seed and number of actions can be set from the environment,
 * so a failing run can be repeated or lengthened.
 */
#include "support/monkey.h"

#include "support/bot.h"
#include "support/game_test.h"
#include "support/late_game.h"
#include "village/village.h"

#include <cstdlib>

namespace {

int setting(const char* name, int usual) {
    const char* const value = std::getenv(name);
    return value != nullptr ? std::stoi(value) : usual;
}

// The assertion returns from this function, so the run stops at the first action that throws.
void letLoose(const std::map<std::string, std::string>& records) {
    Monkey monkey(records, setting("KALDERMOOR_MONKEY_SEED", 1));
    const int actions = setting("KALDERMOOR_MONKEY_ACTIONS", 20000);
    for (int action = 0; action < actions; ++action)
        ASSERT_NO_THROW(monkey.act()) << "at action " << action;
    // With the usual 20000 actions, at least 21 turns must have passed.
    EXPECT_GT(monkey.turns, actions / 1000) << "the monkey hardly got into a game";
}

TEST(Monkey, FromAFirstLaunch) { letLoose({}); }

TEST(Monkey, FromLateGamesOfBothRegions) {
    letLoose({{"Profile1", recordOfTurn(Region::africa, 88)},
              {"Profile2", recordOfTurn(Region::east, 105)},
              {"Profile3", recordOfTurn(Region::africa, 130)},
              {"Profile4", recordOfTurn(Region::east, 160)}});
}

using EndlessMode = GameTest;

TEST_F(EndlessMode, AGameOfAThousandTurnsStillLoads) {
    for (const int region : {Region::africa, Region::east}) {
        quit();
        storage.records["Profile1"] = recordOfTurn(region, 130);
        for (int evening = 1; evening <= 4; ++evening) {
            launch();
            Bot(*game).loadGame();
            endureTurns(*game, 250);
            // Each launch continues from the last save: 380, 630, 880, then 1130. A lost evening
            // would show here.
            ASSERT_EQ(Village::turnNum, 130 + evening * 250);
        }
    }
}

} // namespace
