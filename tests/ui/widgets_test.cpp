/*
 * Places single widgets on a launched but unstarted game and drives them with taps, typed text and
 * counted frames. Widgets are judged from outside: by their text, by which of their child parts
 * are visible, by their position, and by the sounds the test device records. Time passes only
 * through the game's frames, so blinking and bobbing can be checked to the frame.
 */
#include "shell/preloader.h"
#include "support/game_test.h"
#include "ui/hint.h"
#include "ui/super_button.h"
#include "ui/super_text.h"

#include <gmock/gmock.h>

namespace {

class Widgets : public GameTest {
protected:
    void SetUp() override {
        launch();
        // Sounds recorded during the launch would otherwise be counted with those of the test.
        game->device().effects.clear();
    }

    template <class Widget, class... Arguments>
    static Widget& add(Arguments&&... arguments) {
        return Preloader::back->add<Widget>(std::forward<Arguments>(arguments)...);
    }

    /// Which of a widget's parts are visible, bottom to top.
    static std::string look(const Node& widget) {
        // One mark for each direct child, so two looks can be compared without knowing what the
        // parts are.
        std::string parts;
        for (const auto& part : widget.children())
            parts += part->visible() ? '#' : '-';
        return parts;
    }
};

// In "2050" both zeros are runs of one, so the second stays a digit. "1000 2000" changes
// completely, which fits one replacement per length: 000 takes the first run, then 00 and 0 share
// the second.
TEST(ZeroRule, ReachesTheFirstRunOfEachLength) {
    for (const auto& [text, shown] : std::map<std::string, std::string>{
             {"0", "O"}, {"100000", "1OOOOO"}, {"2050", "2O50"}, {"1000 2000", "1OOO 2OOO"}, {"10 20", "1O 20"}})
        EXPECT_EQ(withZerosAsLetters(text), shown);
}

TEST_F(Widgets, OnlyTheTextGivenAtCreationIsUpperCased) {
    auto& text = add<SuperText>("año ёж ı 汉", 0, 0, 0, TextStyle::Main, 200, 20);
    EXPECT_EQ(text.text(), "AÑO ЁЖ I 汉");
    text.setText("año");
    EXPECT_EQ(text.text(), "año");
}

// The tab is dropped without using up a place: two Chinese and five Russian letters leave room for
// five digits. Characters count, not bytes. A tap elsewhere ends the typing.
TEST_F(Widgets, TheInputTakesTwelveCharactersOfAnyScriptOnceTapped) {
    const auto& input = add<SuperText>("name", 0, 100, 100, TextStyle::TextInput, 400, 40);
    game->type("early");
    game->tap(input);
    game->type("部落\tплемя0123456789");
    game->tap({5, 300});
    game->type("late");
    EXPECT_EQ(input.text(), "部落племя01234");
}

TEST_F(Widgets, AButtonThatDisablesItselfComesUpAgainAndStillRunsInSilence) {
    int taps = 0;
    auto& button = add<SuperButton>("go", 100, 100, Callback());
    const std::string up = look(button);
    button.setFunc([&] { taps += 100; });
    // This callback replaces the first; had both been kept, the count would pass 100.
    button.setFunc([&] {
        ++taps;
        button.setEnabled(false);
    });
    game->tap(button);
    game->tap(button);
    button.setEnabled(true);
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(look(button), up);
    EXPECT_THAT(game->device().effects, testing::ElementsAre("soundClick1"));

    game->touch(TouchPhase::began, {120, 120});
    EXPECT_NE(look(button), up);
    game->touch(TouchPhase::moved, {300, 300});
    EXPECT_EQ(look(button), up);
}

// The five frames switched off do not count: 12 + 17 makes 29, still in the changed look, and the
// thirtieth frame brings the plain one back.
TEST_F(Widgets, BlinkingResumesItsCount) {
    auto& button = add<SuperButton>("", 100, 100, Callback(), ButtonKind::Normal, ButtonOptions{.isSplashble = true});
    const std::string plain = look(button);
    button.setSplashed(true);
    game->frames(12);
    button.setSplashed(false);
    game->frames(5);
    button.setSplashed(true);
    game->frames(17);
    EXPECT_NE(look(button), plain);
    game->frames(1);
    EXPECT_EQ(look(button), plain);
}

TEST_F(Widgets, AHintBobsTwoPointsAroundItsPlaceAboutOnceIn0Point7Seconds) {
    auto& hint = add<Hint>(3, "here", 0, 12, 1, 100, 100);
    hint.show();
    // Three seconds: about four cycles, each turning at the top and at the bottom.
    double highest = 100;
    double lowest = 100;
    double lastStep = 0;
    int turns = 0;
    for (int frame = 0; frame < 3 * framesPerSecond; ++frame) {
        const double before = hint.y();
        game->frames(1);
        const double step = hint.y() - before;
        // A turn is a frame whose step has the opposite sign to the one before. Three seconds at
        // 0.7 each hold about 4.3 cycles, so 8 or 9 turns.
        turns += static_cast<int>(frame > 0 && step * lastStep < 0);
        lastStep = step;
        highest = std::max(highest, hint.y());
        lowest = std::min(lowest, hint.y());
    }
    EXPECT_NEAR(highest, 102, 0.05);
    EXPECT_NEAR(lowest, 98, 0.05);
    EXPECT_NEAR(turns, 8, 1);
}

TEST_F(Widgets, AHintIsDrawnOnceEnabledAndClosesOnEveryTap) {
    auto& hint = add<Hint>(3, "here", 0, 12, 1, 100, 100);
    hint.setDisable(true);
    hint.show();
    EXPECT_TRUE(hint.showed());
    EXPECT_FALSE(hint.drawn());

    // Moving the hint also lifts the disabling, since the next show() draws it. The second round
    // proves that a tap closes the hint without preventing it from opening again.
    hint.updateCoords(200, 200, 3);
    for (int round = 0; round < 2; ++round) {
        hint.show();
        game->frames(7);
        EXPECT_TRUE(game->shows("HERE"));
        EXPECT_NEAR(hint.y(), 200, 2);
        game->tap(hint);
        EXPECT_FALSE(hint.drawn() || hint.showed());
    }
}

} // namespace
