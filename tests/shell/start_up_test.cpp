/*
 * Covers the way from launch to quitting: fitting the design to the screen, the loading
 * percentage, the choice of language and the splash, the back key, and the storing of milestones.
 * Tests of the first screens create the game with emplace alone, while launch takes the others on
 * to the main menu. The milestone tests plant the stored text before the launch, because that is
 * when it is read.
 */
#include "flow/credits_menu.h"
#include "shell/assets.h"
#include "shell/main.h"
#include "shell/main_menu.h"
#include "shell/preloader.h"
#include "support/game_test.h"
#include "support/launch.h"
#include "text/strings.h"
#include "ui/super_quad.h"

#include <gmock/gmock.h>

namespace {

using StartUp = GameTest;
using testing::ElementsAre;

TEST_F(StartUp, TheShorterSideChoosesScaleAndAssetSet) {
    struct Case {
        PixelSize screen;
        double scale;
        int x;
        const char* version;
    };
    // For 1280 by 720 the scale is 720 / 600 = 1.2; the design, 800 wide, takes 960 pixels and
    // leaves 160 on either side. At 1280 by 1000 it is wider than the screen, so x turns negative:
    // -26.67, cut to -26. The asset set changes between a shorter side of 999 and one of 1000.
    for (const Case& expected :
         {Case{{1280, 720}, 1.2, 160, "V.1.5.5SD"}, Case{{720, 1280}, 1.2, 160, "V.1.5.5SD"},
          Case{{1500, 999}, 1.665, 84, "V.1.5.5SD"}, Case{{1280, 1000}, 1000 / 600.0, -26, "V.1.5.5HD"}}) {
        launch("es", {.screen = expected.screen});
        EXPECT_DOUBLE_EQ(Main::gameScale, expected.scale);
        EXPECT_EQ(Main::viewPort.x, expected.x);
        EXPECT_TRUE(game->shows(expected.version));
    }
}

TEST_F(StartUp, AWideScreenShowsWhatLiesRightOfTheDesignButNothingLeftOfIt) {
    launch("es", {.screen = {1280, 720}});
    for (const double x : {-50, 850})
        Preloader::back->add<SuperQuad>(x, 300, 20, 20, false, 1).setColor(0xFF0000);
    // Row 372 crosses the middle of both squares, which start at 1.2 * 300 = 360 and are 24 pixels
    // high.
    game->application().draw();
    // Design x 850 is pixel 160 + 1.2 * 850; design x -50 would be pixel 100.
    EXPECT_EQ(game->device().canvas().pixel(1190, 372), 0xFF0000U);
    EXPECT_EQ(game->device().canvas().pixel(100, 372), 0x000000U);
}

TEST_F(StartUp, OnAWideScreenTheCloudsNeverShowPastTheMainMenusBlackBar) {
    struct Case {
        PixelSize screen;
        /// The first pixel right of the bar.
        int pastTheBar;
    };
    // A desktop window, where the bar ends at 480 + 1.8 * 1000, and a phone, where it ends at 486 + 1.95 * 1000.
    for (const Case& wide : {Case{{2400, 1080}, 2281}, Case{{2532, 1170}, 2437}}) {
        launch("es", {.screen = wide.screen});
        const OffscreenCanvas& canvas = game->device().canvas();
        // Clouds come back at design x 800, as wide as they are.
        for (int frame = 0; frame < 150; ++frame) {
            // Goes one frame at a time, since a cloud might show past the bar for a few frames and
            // be gone again.
            game->frames(1);
            game->application().draw();
            for (const int x : {wide.pastTheBar, wide.screen.width - 1})
                for (int y = 0; y < wide.screen.height; y += 3)
                    ASSERT_EQ(canvas.pixel(x, y), 0x000000U) << "frame " << frame << ", pixel " << x << ", " << y;
        }
    }
}

TEST_F(StartUp, AfterARotationTheGameIsWholeAndTappable) {
    launch("es", {.screen = {1280, 720}});
    game->device().canvas().resize({400, 900});
    // The new size takes effect here. The touches below are in canvas pixels: 346 / 0.5 and (468 -
    // 300) / 0.5 give 692, 336 in the design.
    game->application().canvasChanged();
    // At half size and 300 pixels down, this is the credits button.
    game->application().touch(TouchPhase::began, 346, 468);
    game->application().touch(TouchPhase::ended, 346, 468);
    EXPECT_TRUE(MainMenu::creditsMenu->visible());
}

// The percentage is cut off, not rounded: 0.99999 still gives 99%.
TEST(LoadingProgress, IsShownInWholePercentsThatOnlyTheLastReportMakesAHundred) {
    for (const auto& [ratio, shown] :
         std::map<double, std::string>{{0, "0%"}, {0.5, "50%"}, {0.999, "99%"}, {0.99999, "99%"}, {1, "100%"}})
        EXPECT_EQ(percentText(ratio), shown);
}

TEST_F(StartUp, TheFlagsWaitForATapAndTheSplashLastsSeventyOneFrames) {
    game.emplace(storage);
    // This tap hits no flag, so the language choice has to be there still after 300 frames.
    game->tap({450, 220});
    game->frames(300);
    EXPECT_TRUE(game->shows("SELECT YOUR LANGUAGE"));

    chooseLanguage(*game, "ru");
    // Stops one frame short of the end, where neither text nor music may have begun; the next
    // frame brings both.
    game->frames(splashFrames - 1);
    EXPECT_THAT(game->device().effects, ElementsAre("splashSound"));
    EXPECT_TRUE(game->texts().empty() && game->device().tracks.empty());
    game->frames(1);
    EXPECT_TRUE(game->shows("Играть"));
    EXPECT_THAT(game->device().tracks, ElementsAre("musicMenu"));
}

TEST_F(StartUp, TheBackKeyQuitsOutsideAGameAndAsksInOne) {
    game.emplace(storage);
    game->back();
    EXPECT_TRUE(game->device().hasQuit);

    launch();
    startGame();
    // The key closes the question it opened, so the third press asks again.
    for (const bool asking : {true, false, true}) {
        game->back();
        EXPECT_EQ(MainMenu::pushBlock->visible(), asking);
    }
    game->tapText(Strings::tutorialNoButtonString);
    EXPECT_FALSE(game->device().hasQuit || MainMenu::pushBlock->visible());
    game->back();
    game->tapText(Strings::tutorialYesButtonString);
    EXPECT_TRUE(game->device().hasQuit);
}

TEST_F(StartUp, MilestonesAreStoredWithinASecondWhenTheGameGoesToTheBackgroundAndAtTheEnd) {
    // Breaks off in the middle of a value, so it cannot be parsed; the game warns and begins the
    // record anew.
    storage.records["stat"] = "{\"milestone5done\": tr";
    launch();
    EXPECT_THAT(std::exchange(game->device().warnings, {}), ElementsAre(testing::HasSubstr("stat is damaged")));
    // None of these calls leaves a mark: the record below holds the two milestones that a launch
    // brings by itself.
    for (const int id : {0, 3, 8, 9, 12})
        Preloader::milestoneCheck(id, "a note");
    game->frames(framesPerSecond);
    EXPECT_EQ(storage.records["stat"], R"({"milestone1done":true,"milestone2done":true})");

    // No frame runs before the game goes to the background, so that step itself has to store the
    // milestone.
    Preloader::milestoneCheck(4);
    game->application().applicationDeactivate();
    EXPECT_THAT(storage.records["stat"], testing::HasSubstr("milestone4done"));

    Preloader::milestoneCheck(8);
    quit();
    EXPECT_THAT(storage.records["stat"], testing::HasSubstr("milestone8done"));
}

TEST_F(StartUp, MilestonesReachedWhileTheirRecordCannotBeReadJoinWhatItHoldsOnceItCan) {
    storage.records["stat"] = R"({"milestone4done":true})";
    // Has to be set before the launch, which makes the first attempt to read the record.
    storage.unreadable.insert("stat");
    launch();
    game->frames(2 * framesPerSecond);
    EXPECT_EQ(storage.records["stat"], R"({"milestone4done":true})");
    // Nothing is tried while it cannot be read, which could set it aside as it turns readable.
    EXPECT_THAT(std::exchange(game->device().warnings, {}), ElementsAre(testing::HasSubstr("stat cannot be read")));

    storage.unreadable.clear();
    game->frames(framesPerSecond);
    // Milestones 1 and 2 were reached in the meantime and 4 was in storage; writing without
    // reading first would have lost 4.
    EXPECT_EQ(storage.records["stat"], R"({"milestone1done":true,"milestone2done":true,"milestone4done":true})");
    EXPECT_TRUE(storage.setAsideTexts.empty());
    EXPECT_TRUE(game->device().warnings.empty());
}

} // namespace
