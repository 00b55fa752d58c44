/*
 * Plays the building screen by taps and checks what a purchase needs, what it costs, and what the
 * map and the tiles show afterwards. Prices are measured by the production that a purchase takes
 * away. Blinking and clouds are timed by counting frames, 30 to each change.
 */
#include "research/research_fixture.h"

#include "flow/score_window.h"
#include "village/map_manager.h"

#include <climits>

namespace {

class Building : public ResearchFixture {
protected:
    /// What the next level turns out to cost.
    double pay(int slot) {
        // More than any price, as prices stop at INT_MAX, about 2.1e9. The answer is 0 if nothing
        // was bought.
        Village::prodSumNum = 1e10;
        build(building(slot));
        return 1e10 - Village::prodSumNum;
    }

    static std::size_t cloudsDrawn() {
        return MapManager::constractCloud1->children().size() + MapManager::constractCloud2->children().size() +
               MapManager::constractCloud3->children().size();
    }
};

TEST_F(Building, NeedsItsTechnologyAndItsFullPrice) {
    begin(Region::africa);
    EXPECT_EQ(pay(1), 0);
    tech(4).setLevel(1);
    Village::prodSumNum = 29.9;
    build(building(1));
    EXPECT_EQ(building(1).level(), 0);
    EXPECT_TRUE(MainMenu::buildings->visible());
    EXPECT_FALSE(Buildings::buildButton->enabled());

    Village::prodSumNum = 30;
    build(building(1));
    EXPECT_EQ(building(1).level(), 1);
    EXPECT_EQ(Village::prodSumNum, 0);
    EXPECT_TRUE(MapManager::building1->onScreen());
}

TEST_F(Building, UpgradesShareOneRisingPrice) {
    begin(Region::east, Difficulty::deity);
    knowEverything(9);
    Village::sandboxMode = true;
    // A first level has its own price, here 80, 400 and 2500000. Upgrades of all buildings share
    // one that grows by 1.4 with each: 500000, 700000, 979999 (rounded down), 1371998. Slot 12
    // pays double, so its upgrade costs 2743996.
    const std::pair<int, double> purchases[] = {{1, 80},     {1, 500000}, {2, 400},     {12, 2500000},
                                                {2, 700000}, {1, 979999}, {12, 2743996}};
    for (const auto& [slot, price] : purchases)
        EXPECT_EQ(pay(slot), price) << "slot " << slot;
    EXPECT_FALSE(Village::won);

    const Tooltip& barracks = building(2).tooltip();
    EXPECT_EQ(barracks.title, Strings::build102TitleTooltipString + Strings::newBuildsString1 + "3");
    EXPECT_EQ(barracks.description, Strings::tech208DescTooltipString + "4000.");
    // After the last upgrade the shared price is 1371998 * 1.4, about 1920797, shown as 1.9M.
    EXPECT_EQ(barracks.req, Strings::techReqStr1 + Strings::tech130TitleTooltipString + " " + Strings::evol2String +
                                "3. " + Strings::techReqStr2 + "1.9M");

    Village::prodPriceSandBox = 2000000000;
    Buildings::updateAllBuildings();
    // Twice 2000000000 does not fit an int and is held at the limit. The purchase then lifts the
    // shared price to the limit as well, which slot 1 pays next.
    EXPECT_EQ(pay(12), INT_MAX);
    EXPECT_EQ(pay(1), INT_MAX);
}

TEST_F(Building, ThePalaceWinsTheGame) {
    begin(Region::africa, Difficulty::settler);
    tech(28).setLevel(1);
    const int scoreBefore = MainMenu::scoreWindow->getScores(ScoreWindow::winning).total;
    EXPECT_EQ(pay(8), 15000);
    EXPECT_TRUE(Village::won);
    EXPECT_TRUE(game->shows(Strings::victoryScoreString + std::to_string(scoreBefore)))
        << "the palace itself scores nothing";
}

TEST_F(Building, CloudsLastASecondFromTheLatestBuild) {
    begin(Region::east);
    knowEverything(1);
    pay(1);
    EXPECT_EQ(cloudsDrawn(), 3U);
    EXPECT_EQ(MapManager::constractCloud3->x(), MapManager::building101->x() + 70);
    game->frames(20);

    pay(6);
    EXPECT_TRUE(MapManager::building99->visible());
    // 49 frames after the first build its clouds would be long gone, so the one left belongs to
    // the second, whose 30 frames end with the next.
    game->frames(29);
    EXPECT_EQ(cloudsDrawn(), 1U);
    game->frames(1);
    EXPECT_EQ(cloudsDrawn(), 0U);
}

TEST_F(Building, OnlyUnselectedTilesBlink) {
    begin(Region::africa);
    knowEverything(1);
    Village::prodSumNum = 400;
    openBuildings();
    EXPECT_TRUE(building(3)._grayBack->visible());
    game->frames(30);
    EXPECT_TRUE(building(1)._ramkaAvail->visible());

    game->tap(building(1));
    // Sixty frames are two changes and lead back to the lit phase, so a selected tile that went on
    // blinking would be caught.
    game->frames(60);
    EXPECT_FALSE(building(1)._ramkaAvail->visible());
    EXPECT_TRUE(building(2)._ramkaAvail->visible());

    game->tap(building(2));
    game->frames(30);
    EXPECT_TRUE(building(1)._ramkaAvail->visible());
    EXPECT_FALSE(building(2)._ramkaAvail->visible());

    game->tap(*Buildings::closeButton);
    game->frames(1);
    EXPECT_FALSE(building(1).splash());
    EXPECT_FALSE(building(2).splash());
}

TEST_F(Building, TheFrameThatEndsTheBlinkingCountsButShowsNothing) {
    begin(Region::africa);
    knowEverything(1);
    Village::prodSumNum = 30;
    MainMenu::village->openBuildMenu();
    // The 30th frame passes with the menu closed. Had it not counted, the first frame after
    // reopening would light the tile, and the check after 29 more would fail.
    game->frames(29);
    Village::openSettlementMenu();
    game->frames(1);

    MainMenu::village->openBuildMenu();
    EXPECT_FALSE(building(1)._ramkaAvail->visible());
    game->frames(29);
    EXPECT_FALSE(building(1)._ramkaAvail->visible());
    game->frames(1);
    EXPECT_TRUE(building(1)._ramkaAvail->visible());
}

} // namespace
