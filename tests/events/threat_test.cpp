/*
 * Checks the threat in two layers: first the factor that grows with region and turn, then the
 * figure that the tribe's guards and modifiers make of it. The second test sets the inputs and
 * calls powerUpdate before it reads anything, because the current threat is a stored result.
 */
#include "events/event_fixture.h"
#include "events/threat.h"

#include <limits>

TEST(EraThreat, StepsUpWithErasTheTurnLimitAndTheLateGame) {
    struct Case {
        int region, turn;
        double factor;
    };
    // Past the turn limit the factor grows with the turn and with the sixth power of turn / limit.
    // For region 1 at turn 202 this is (202 - 87) * 1.8 * 2^6 * 1.5, where the last number is a
    // further step. Deity multiplies everything by 1.3.
    const Case cases[] = {
        {1, 9, 0},
        {1, 10, 2.5},
        {1, 23, 2.5},
        {1, 24, 6},
        {1, 60, 6},
        {1, 61, 15},
        {1, 100, 15},
        {1, 101, 25.2},
        {1, 202, 115 * 1.8 * 64 * 1.5},
        {1, 303, 216 * 1.8 * 729 * 4},
        {1, 404, 317 * 1.8 * 4096 * 25},
        {1, 505, 418 * 1.8 * 15625 * 1000},
        {2, 5, 0},
        {2, 6, 2.5},
        {2, 39, 2.5},
        {2, 40, 8},
        {2, 79, 8},
        {2, 80, 20},
        {2, 120, 20},
        {2, 121, 30.6},
        {2, 363, 259 * 1.8 * 729 * 10},
        {2, 484, 380 * 1.8 * 4096 * 50},
    };
    for (const Case& test : cases)
        EXPECT_DOUBLE_EQ(eraThreatFactor(test.region, Difficulty::deity, test.turn), test.factor * 1.3)
            << "region " << test.region << ", turn " << test.turn;
}

using Threat = EventTest;

TEST_F(Threat, FollowsTheTribeAndForeseesOneGuardLess) {
    struct Case {
        Tribe tribe;
        double guards, powerMod, war, debuff;
        double threat, withOneLess;
        bool high;
    };
    constexpr double endless = std::numeric_limits<double>::infinity();
    // The threat is divided by 1 + guards * powerMod: 505.44 / 21 = 24.07, and with one guard less
    // 505.44 / 20 = 25.27. From no guards, one less makes the divisor 0 or negative, hence the
    // endless and the -64.8. Only the current threat is held between 0 and 100.
    const Case cases[] = {
        {{.turn = 30}, 20, 1, 1, 1, 24.07, 25.27, true},
        {{.turn = 30}, 20, 1, 2, 0.25, 12.03, 12.64, true},
        {{.turn = 30, .difficulty = Difficulty::deity}, 50, 1, 1, 1, 14.32, 14.6, false},
        {{Region::east, 20, 40, 50, Difficulty::settler}, 10, 1, 1, 1, 6.87, 7.56, false},
        {{Region::east, 20, 40, 50, Difficulty::settler}, 8, 1, 1, 0, 8.4, 9.45, true},
        {{.turn = 12, .people = 8}, 0, 1, 1, 1, 32.4, endless, true},
        {{.turn = 12, .people = 8}, 0, 1.5, 1, 1, 32.4, -64.8, true},
        {{.turn = 9, .people = 8}, 0, 1, 1, 1, 0, 0, false},
        {{.turn = 30}, 1, 1, 1, 1, 100, 505.44, true},
        {{.turn = 30}, 20, 1, 1, -1, 0, -25.27, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        become(test.tribe);
        Village::workersAtCenterNum = test.guards;
        Village::powerModNum = test.powerMod;
        EventManager::riskMod = test.war;
        Village::riskDebuff = test.debuff;
        Village::powerUpdate();
        EXPECT_NEAR(Village::correntRisk, test.threat, 0.01);
        EXPECT_EQ(EventManager::isHighThreat(), test.high);
        // Rounding to hundredths leaves infinity infinite, so the endless case can be compared for
        // equality too.
        EXPECT_EQ(std::round(EventManager::enemyRisk() * 100), std::round(test.withOneLess * 100));
    }
}
