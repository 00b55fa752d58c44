/*
 * Checks when a technology can be researched, how the research screen sells and displays it, and
 * what saving and loading keep. Availability is computed from static fields of Village and the
 * levels of the tiles, so the first test sets these directly. The others work the screen by taps
 * and count frames where blinking matters.
 */
#include "research/research_fixture.h"

#include <climits>

namespace {

using Research = ResearchFixture;

TEST_F(Research, AvailabilityFollowsPointsErasAndPrerequisites) {
    struct Case {
        const char* name;
        int region;
        int slot;
        int turn;
        // Slots set to level 1 beforehand. If the tested slot is among them, the case asks about
        // an upgrade and not a first level.
        std::vector<int> owned;
        bool available;
        int points = 1;
    };
    // In the East, upgrades of the first era end with turn 39 and those of the second with turn
    // 79, while a first level can still be bought later. Slot 3 with {2, 3} is thus available on
    // turn 39 and not on 40, but with {2} alone it is.
    const Case cases[] = {
        {"no point", Region::africa, 3, 1, {}, false, 0},
        {"a debt of points", Region::africa, 3, 1, {}, false, -1},
        {"before its era", Region::africa, 10, 23, {3}, false},
        {"only the first prerequisite", Region::africa, 23, 61, {13}, false},
        {"only the second prerequisite", Region::africa, 23, 61, {26}, false},
        {"both prerequisites", Region::africa, 23, 61, {13, 26}, true},
        {"owned, with a single level", Region::africa, 3, 1, {3}, false},
        {"Africa's upgrades never end", Region::africa, 22, 500, {13, 22}, true},
        {"Africa's unused slot", Region::africa, 32, 100, {20}, false},
        {"the last turn of a first-era upgrade", Region::east, 3, 39, {2, 3}, true},
        {"its era is over", Region::east, 3, 40, {2, 3}, false},
        {"its first level can still be had", Region::east, 3, 40, {2}, true},
        {"the last turn of a second-era upgrade", Region::east, 18, 79, {17, 18}, true},
        {"that era is over too", Region::east, 18, 80, {17, 18}, false},
        {"stone building outlasts its era", Region::east, 16, 500, {5, 7, 16}, true},
    };
    begin(Region::africa);
    for (const Case& test : cases) {
        Village::terrType = test.region;
        Village::turnNum = test.turn;
        Village::techPointsNum = test.points;
        // Clears the levels that the previous case has left, so it must come before the owned
        // slots are set. Availability is computed last, from all of these together.
        Technologies::resetAllTeches();
        for (const int slot : test.owned)
            tech(slot).setLevel(1);
        Technologies::genereAllTeches();
        EXPECT_EQ(tech(test.slot).isAvail(), test.available) << test.name;
    }
}

TEST_F(Research, TheButtonKeepsBuyingTheSelectionWhilePointsLast) {
    begin(Region::east);
    Village::techPointsNum = 3;
    Village::cultSumNum = 3.5;
    openResearch();
    EXPECT_EQ(Technologies::culturePointsText->text(), "3.5/10");
    // Nothing is selected yet, and after the next tap the selected tile is not available. Neither
    // tap on the button may cost a point.
    game->tap(*Technologies::researchButton);
    game->tap(tech(3));
    EXPECT_FALSE(Technologies::researchButton->enabled());
    game->tap(*Technologies::researchButton);
    EXPECT_EQ(Village::techPointsNum, 3);

    game->tap(tech(5));
    EXPECT_TRUE(Technologies::researchButton->enabled());
    // One tap more than there are points: the fourth finds the button disabled, and the level
    // stays at 3.
    for (int tap = 0; tap < 4; ++tap)
        game->tap(*Technologies::researchButton);
    EXPECT_EQ(tech(5).levelText->text(), "3");
    // The starting 25 and the gains of three levels. The texts below already describe the fourth,
    // which would add 60.
    EXPECT_EQ(Village::maxPeopleNum, 25 + 10 + 20 + 40);
    EXPECT_EQ(Technologies::techPointsText->text(), "0");
    EXPECT_FALSE(Technologies::researchButton->enabled());
    EXPECT_FALSE(Village::techButton->splashed());
    EXPECT_EQ(Technologies::techAddonTextTitle->text(),
              Strings::tech205TitleTooltipString + Strings::newBuildsString1 + "4");
    EXPECT_EQ(Technologies::techAddonTextDesc->text(), Strings::tech205DescTooltipString + "60.");
    EXPECT_EQ(Technologies::techAddonTextReq->text(), Strings::tech205ReqTooltipString + "3");

    game->tap(*Technologies::closeButton);
    // With a point in hand and an upgrade for sale, only the forgotten selection can keep the
    // button from buying.
    Village::techPointsNum = 1;
    openResearch();
    game->tap(*Technologies::researchButton);
    EXPECT_EQ(tech(5).level(), 3);
    EXPECT_EQ(Technologies::techAddonTextDesc->text(), Strings::tooltipTechDef);
}

TEST_F(Research, TilesBlinkUntilSelectedOrHidden) {
    begin(Region::east);
    Village::techPointsNum = 1;
    Tech& upgradeable = tech(5);
    upgradeable.setLevel(1);
    // Names the coloured frame that a tile shows: yellow for one already learnt, red for one that
    // can be bought, nothing for neither. Both at once would read "yellowred" and fail the
    // comparison.
    const auto frames = [](const Tech& tile) {
        return std::string(tile._ramkaLernt->visible() ? "yellow" : "") + (tile._ramkaAvail->visible() ? "red" : "");
    };
    openResearch();
    EXPECT_TRUE(tech(3)._grayBack->visible());
    EXPECT_TRUE(tech(6)._normalBack->visible());
    EXPECT_FALSE(tech(1).levelText->visible());
    game->frames(29);
    EXPECT_EQ(frames(upgradeable), "yellow");
    // The 30th frame turns the upgradeable tile from yellow to red, while slot 1, which has
    // nothing to buy, stays yellow.
    game->frames(1);
    EXPECT_EQ(frames(upgradeable), "red");
    EXPECT_EQ(frames(tech(1)), "yellow");

    game->tap(upgradeable);
    game->frames(30);
    // A selected tile shows neither colour, and gets its yellow back as soon as another is
    // selected.
    EXPECT_EQ(frames(upgradeable), "");
    game->tap(tech(28));
    EXPECT_EQ(frames(upgradeable), "yellow");
    EXPECT_TRUE(Technologies::selectedTechBig->visible());
    EXPECT_FALSE(Technologies::selectedTechSmall->visible());

    // The green frame does not keep a second tap from its tile.
    game->tap(Point{60, 120});
    EXPECT_EQ(Technologies::techAddonTextTitle->text(), Strings::era4TitleString);
    // The tap before has changed the title, so its return shows that this one reached the tile.
    game->tap(tech(28));
    EXPECT_EQ(Technologies::techAddonTextTitle->text(), Strings::tech128TitleTooltipString);

    game->tap(*Technologies::closeButton);
    game->frames(1);
    EXPECT_FALSE(upgradeable.splash());
}

TEST_F(Research, TheFrameThatEndsTheBlinkingCountsButShowsNothing) {
    begin(Region::east);
    Village::techPointsNum = 1;
    Tech& tile = tech(5);
    MainMenu::village->openTechMenu();
    game->frames(29);
    // Hides the screen one frame before the change is due. That frame still completes the count,
    // so the reopened screen needs a full 30 frames until the red frame shows.
    Village::openSettlementMenu();
    game->frames(1);

    MainMenu::village->openTechMenu();
    EXPECT_FALSE(tile._ramkaAvail->visible());
    game->frames(29);
    EXPECT_FALSE(tile._ramkaAvail->visible());
    game->frames(1);
    EXPECT_TRUE(tile._ramkaAvail->visible());
}

TEST_F(Research, LoadingRestoresLevelsAndTextsWithoutEffects) {
    begin(Region::east);
    knowEverything(2);
    SavedArrays saved;
    Technologies::saveAllTeches(saved);
    // Without this the levels and texts checked below could be left over from before the save.
    Technologies::resetAllTeches();
    Technologies::loadAllTeches(saved);
    // Still the starting number: loading must not grant the gains of the levels a second time.
    EXPECT_EQ(Village::maxPeopleNum, 25);
    EXPECT_EQ(tech(32).tooltip().description, Strings::tech232DescTooltipString + "4000.");
    EXPECT_EQ(tech(19).tooltip().description, Strings::tech219DescTooltipString + "15%.");
    EXPECT_EQ(tech(26).tooltip().description, Strings::tech226DescTooltipString);
    EXPECT_EQ(tech(31).tooltip().description, Strings::tech131DescTooltipString);
}

TEST_F(Research, GainsHoldAtTheLimit) {
    begin(Region::east);
    // At such levels a single purchase gains more than an int can hold.
    knowEverything(1000000);
    Village::turnNum = 80;
    Village::techPointsNum = 3;
    // The first purchase brings the number to the limit, and the other two add to one that is
    // already there, where a plain sum would overflow.
    for (const int slot : {27, 26, 16}) {
        research(tech(slot));
        EXPECT_EQ(Village::maxPeopleNum, INT_MAX) << "slot " << slot;
    }
    // Shows that all three purchases went through; otherwise the later checks would pass without
    // having added anything.
    EXPECT_EQ(Village::techPointsNum, 0);
}

} // namespace
