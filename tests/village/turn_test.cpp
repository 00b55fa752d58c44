/*
 * Ends turns through the real button, frame by frame, and follows what a turn changes: the turn
 * number, the people, the income, the saved record and the year shown. A tap starts a wait, and
 * the turn is calculated when the wait runs out, so taps made meanwhile still count. Turns are
 * also cancelled during the wait.
 */
#include "village/village_test.h"

#include "text/strings.h"

#include <nlohmann/json.hpp>

using TurnTest = VillageTest;

TEST_F(TurnTest, TheWaitReturnsToTheMapAndEndsOneTurn) {
    game->tap(*Village::techButton);
    game->tap(*Village::endTurnButton);
    EXPECT_FALSE(Village::isAnyMenuOpened());
    EXPECT_TRUE(game->shows(Strings::endTurnButtonString2));

    game->frames(20);
    // Tapping again halfway must neither restart the wait nor queue another turn: 20 + 19 frames
    // are still turn 1, and the fortieth ends it.
    game->tap(*Village::endTurnButton);
    tapPlus(lands::wood);
    game->frames(19);
    EXPECT_EQ(Village::turnNum, 1);
    game->frames(1);
    EXPECT_EQ(Village::turnNum, 2);
    // Each missing food costs 0.05 people. One worker brings 2 of the 8 needed, so 0.3 are lost;
    // without the worker it would be 0.4.
    EXPECT_DOUBLE_EQ(Village::peopleNum, 7.7) << "the worker sent during the wait counts";

    game->frames(100);
    EXPECT_EQ(Village::infoDescTurns->text(), Strings::turnPanelString + "2");
    EXPECT_TRUE(game->shows(Strings::endTurnButtonString));
}

TEST_F(TurnTest, ACancelledWaitEndsNoTurnAndGivesTheButtonBack) {
    game->tap(*Village::endTurnButton);
    Village::cancelEndTurn();
    game->frames(100);
    EXPECT_EQ(Village::turnNum, 1);
    endTurn();
    EXPECT_EQ(Village::turnNum, 2);
}

TEST_F(TurnTest, HungerCutsTheTurnsIncomeButGrowthDoesNotRaiseIt) {
    struct Case {
        double people;
        int gatherers;
        double peopleAfter, idleAfter, production;
    };
    const std::vector<Case> cases = {
        {8, 0, 7.6, 7, 7.6 * 0.2},
        {8.5, 0, 8.1, 8, 8.5 * 0.2},
        {11.4, 10, 11.85, 1, 11.4 * 0.2},
        {11.9, 10, 12, 2, 11.9 * 0.2},
        {1, 0, 0, 0, 0},
    };
    for (const Case& turn : cases) {
        startAnother(Region::africa);
        lands::wood.workers = turn.gatherers;
        populate(turn.people, 12);
        const double threat = Village::correntRisk;
        endTurn();

        SCOPED_TRACE(turn.people);
        EXPECT_DOUBLE_EQ(Village::peopleNum, turn.peopleAfter);
        EXPECT_EQ(Village::workersAtCenterNum, turn.idleAfter);
        EXPECT_DOUBLE_EQ(Village::prodSumNum, turn.production);
        EXPECT_DOUBLE_EQ(Village::evolutionPointsNum, turn.production);
        EXPECT_EQ(Village::beforeRisk, threat);
    }
}

TEST_F(TurnTest, TheIdleAreCopiedOnlyAfterTheSaveAndANewGameOfAfricaKeepsTheCopy) {
    // The East starts with its 12 people idle; Africa leaves the copy of the game before.
    const std::vector<std::tuple<int, int, int>> cases = {{Region::east, 12, 11}, {Region::africa, 11, 7}};
    for (const auto& [region, saved, after] : cases) {
        startAnother(region);
        endTurn();
        const auto record = nlohmann::json::parse(storage.records.at("Profile1")).at("saveData");
        EXPECT_EQ(record.at("baseCenterWorkers"), saved) << region;
        EXPECT_EQ(Village::baseCenterWorkers, after) << region;
    }
}

TEST_F(TurnTest, TheYearChangesItsUnitInAfricaOnly) {
    const std::vector<std::tuple<int, int, std::string>> cases = {
        {Region::africa, 100, "4" + Strings::yearPanelString},
        {Region::africa, 101, "3999" + Strings::yearPanelString2},
        {Region::africa, 4100, "0" + Strings::yearPanelString2},
        {Region::africa, 4101, "1" + Strings::yearPanelString3},
        {Region::east, 1, "6000" + Strings::yearPanelString2},
        {Region::east, 4101, "0" + Strings::yearPanelString2},
    };
    // No turns are played: region and turn are set by hand, and only yearUpdate() turns them into
    // text.
    for (const auto& [region, turn, text] : cases) {
        Village::terrType = region;
        Village::turnNum = turn;
        Village::yearUpdate();
        EXPECT_EQ(Village::yearNumText->text(), text);
    }
}
