/*
 * Gives the tribe evolution points, opens the evolution view through its button, and buys stages
 * by tapping a card and then the buy button. Checks cover the points left, the culture gained, the
 * announcement and the blinking that marks an affordable stage. The points and the stage reached
 * are shared village state, so steps within one test build on each other.
 */
#include "village/village_test.h"

#include "text/strings.h"
#include "village/evolution.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>

class EvolutionTest : public VillageTest {
protected:
    // The points are written directly, so the check for available actions has to be called by hand
    // before the button's blinking can follow them.
    void openWith(double points) {
        Village::evolutionPointsNum = points;
        Village::checkAnyAvailAction();
        game->tap(*Village::evolButton);
    }

    // The buy button acts on the selected card, so the card is tapped first. Nothing here reports
    // a refusal; callers look at the points or the level.
    void evolveInto(int stage) {
        game->tap(Evolution::getHumanByID(stage));
        game->tap(*Evolution::evolButton);
    }

    /// Whether the card looks different a second later.
    bool blinks(const Human& card) {
        const auto visibleParts = [&card] {
            int count = 0;
            card.visitVisible({}, [&count](const Node&, const Placement&) { ++count; });
            return count;
        };
        // Compares how many nodes are visible, so a change of position or text alone goes
        // unnoticed. The call also moves the game on by 30 frames.
        const int before = visibleParts();
        game->frames(30);
        return visibleParts() != before;
    }
};

TEST_F(EvolutionTest, StagesAreBoughtInOrderAndAddTheirCulture) {
    struct Case {
        int stage;
        std::string pointsAfter, announced;
        double cultureMultiplier;
    };
    // The prices are 25, 1000, 2500 and 12000: 15530 falls to 15505, 14505, 12005 and finally 5.
    // The bonuses are added and not compounded, so two of 20% make 1.4 instead of 1.44.
    const std::vector<Case> cases = {{2, "15K/1.0K", "+20%.", 1.2},
                                     {3, "14K/2.5K", "+20%.", 1.4},
                                     {4, "12K/12K", "+20%.", 1.6},
                                     {5, "5/0", "+40%.", 2}};
    openWith(15530);
    for (const Case& step : cases) {
        EXPECT_TRUE(Village::evolButton->splashed());
        evolveInto(step.stage);
        EXPECT_EQ(Evolution::humanPointsDescText->text(), step.pointsAfter);
        EXPECT_EQ(Evolution::humanEvolDescText->text(),
                  Strings::evol2String + Evolution::getHumanByID(step.stage).evolReq);
        EXPECT_DOUBLE_EQ(Village::finalcultGrowNum, 1.6 * step.cultureMultiplier);
        EXPECT_TRUE(game->shows(step.announced));
        closeDialogs();
    }
    EXPECT_FALSE(Village::evolButton->splashed());
}

TEST_F(EvolutionTest, EveryLanguageAnnouncesTheLevelAndItsBonusOnLinesOfTheirOwn) {
    using testing::ElementsAre, testing::EndsWith, testing::HasSubstr, testing::IsEmpty, testing::Not;
    for (const char* language : {"ru", "eu", "tr", "es"}) {
        launch(language);
        startGame();
        openWith(25);
        evolveInto(2);
        const std::vector<ShownText> shown = game->texts();
        // The stage's card says its bonus too, but not on a line of its own.
        const auto body = std::find_if(shown.begin(), shown.end(), [](const ShownText& text) {
            return text.text.starts_with('\n') && text.text.ends_with("+20%.");
        });
        // Stops the test here, because the end iterator must not be read below.
        ASSERT_NE(body, shown.end()) << language;
        std::vector<std::string> lines;
        std::istringstream stream(body->text);
        for (std::string line; std::getline(stream, line);)
            lines.push_back(line);
        EXPECT_THAT(lines, ElementsAre("", "", Not(IsEmpty()), HasSubstr(Strings::human2String), EndsWith("+20%.")))
            << language;
    }
}

// The three refusals are a price missed by 0.1, a stage whose predecessor is not yet bought, and
// the stage already held. The rows share one game, so a purchase let through would also disturb
// the next.
TEST_F(EvolutionTest, TheButtonRefusesWhatCannotBeTaken) {
    const std::vector<std::pair<double, int>> cases = {{24.9, 2}, {5000, 3}, {5000, 1}};
    for (const auto& [points, stage] : cases) {
        openWith(points);
        game->tap(*Evolution::evolButton);
        evolveInto(stage);
        EXPECT_FALSE(Evolution::evolButton->enabled());
        EXPECT_EQ(Village::evolutionPointsNum, points);
    }

    // The 25 points left would pay for the stage again, so only the level already reached can stop
    // the second purchase.
    openWith(50);
    evolveInto(2);
    closeDialogs();
    evolveInto(2);
    EXPECT_EQ(Village::evolutionPointsNum, 25) << "a stage is paid once";
    EXPECT_EQ(Village::correntEvolveLevel, 2);
}

TEST_F(EvolutionTest, AnAvailableCardBlinksUnlessItIsSelected) {
    openWith(24);
    EXPECT_FALSE(blinks(*Evolution::human2));
    openWith(25);
    EXPECT_TRUE(blinks(*Evolution::human2));

    game->tap(*Evolution::human2);
    EXPECT_FALSE(blinks(*Evolution::human2));
    // Selecting another card gives the blinking back to the second, even though the third cannot
    // be afforded.
    game->tap(*Evolution::human3);
    EXPECT_EQ(Evolution::humanAddonTextReq->text(), Strings::human3ReqTooltipString + "1.0K.");
    EXPECT_TRUE(blinks(*Evolution::human2));

    game->tap(*Evolution::closeButton);
    game->frames(1);
    EXPECT_FALSE(Evolution::human2->splash());
}
