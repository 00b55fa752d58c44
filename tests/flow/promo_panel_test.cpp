/*
 * Checks when the rating dialog comes up and what its answers leave behind. The tests set the
 * region and the turn directly, call checkRateIt and then look at the dialog, the opened links and
 * the next launch. Records in storage outlive a launch, so a test that needs other ones changes
 * them after quit and before launch.
 */
#include "flow/promo_panel.h"

#include "support/game_test.h"
#include "text/strings.h"
#include "village/village.h"

namespace {

using Links = std::vector<std::string>;
using RatePrompt = GameTest;

TEST_F(RatePrompt, ComesFromTheRegionsTurnOn) {
    launch();
    startGame();
    const struct {
        int region, turn;
        bool due;
    } cases[] = {{Region::africa, 34, false},
                 {Region::east, 54, false},
                 {Region::africa, 35, true},
                 {Region::east, 55, true},
                 {Region::east, 300, true}};
    // The turns lie on both sides of each region's threshold, 35 in africa and 55 in east. The
    // cases that are not due come first, because they expect no dialog on the screen at all.
    for (const auto& [region, turn, due] : cases) {
        Village::terrType = region;
        Village::turnNum = turn;
        EXPECT_EQ(PromoPanel::checkRateIt(), due) << turn;
        EXPECT_EQ(game->dialogButtons(), due ? 3 : 0) << turn;
    }
}

TEST_F(RatePrompt, EveryAnswerLastsBeyondTheRun) {
    const struct {
        const char* language;
        std::size_t button;
        Links opened;
    } cases[] = {{"ru", 0, {PromoPanel::supportRusLink}},
                 {"tr", 0, {PromoPanel::supportEngLink}},
                 {"es", 1, {}},
                 {"es", 2, {PromoPanel::amazonRateLink}}};
    for (const auto& [language, button, opened] : cases) {
        quit();
        storage.records.clear();
        launch(language);
        Village::turnNum = 60;
        ASSERT_TRUE(PromoPanel::checkRateIt());
        EXPECT_TRUE(game->shows(Strings::rate2));
        game->tapDialogButton(button);
        EXPECT_EQ(game->device().links, opened);

        // The records stay in place this time. Turn 60 made the dialog due a moment ago, so what
        // the answer left behind has to hold it back now.
        launch();
        Village::turnNum = 60;
        EXPECT_FALSE(PromoPanel::checkRateIt()) << "button " << button;
    }
}

TEST_F(RatePrompt, AsksAgainForANewVersionAndIgnoresNonsense) {
    const struct {
        const char* stat;
        const std::string* text;
    } cases[] = {{R"({"dontShowVersion": "V.1.5.4SD"})", &Strings::rate7},
                 {R"({"dontShowVersion": ""})", &Strings::rate2},
                 {R"({"dontShowVersion": [7]})", &Strings::rate2}};
    // A stored version other than the running one brings the dialog back with the text rate7. An
    // array in its place counts as no answer, so rate2 appears as on the first time.
    for (const auto& [stat, text] : cases) {
        quit();
        storage.records["stat"] = stat;
        launch();
        Village::turnNum = 60;
        EXPECT_TRUE(PromoPanel::checkRateIt());
        EXPECT_TRUE(game->shows(*text)) << stat;
    }
}

} // namespace
