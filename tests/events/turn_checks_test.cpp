/*
 * Checks what the end-of-turn checks announce and when they declare the game lost. Dialogs come
 * one after another: the loss may have to wait until the player has closed an earlier message, so
 * the tests look at the lost flag both before and after the tap.
 */
#include "events/event_fixture.h"
#include "flow/tutorial.h"

using TurnChecks = EventTest;

// Every turn up to 130 is tried in both regions, won and not won, so a message on a wrong turn
// fails as surely as a missing one.
TEST_F(TurnChecks, AnnounceErasAndTheDeadlineAtTheirTurnsOnly) {
    struct News {
        int region, turn;
        const std::string& text;
        bool alsoWhenWon;
    };
    const News calendar[] = {
        {Region::africa, 24, Strings::eraStringDialogString3, true},
        {Region::africa, 61, Strings::eraStringDialogString4, true},
        {Region::africa, 81, Strings::eraStringDialogString5, false},
        {Region::africa, 101, Strings::lose2DescDialogString, false},
        {Region::east, 40, Strings::eraStringDialogString42, true},
        {Region::east, 80, Strings::eraStringDialogString52, true},
        {Region::east, 100, Strings::eraStringDialogString5, false},
        {Region::east, 121, Strings::lose2DescDialogString2, false},
    };
    for (const int region : {Region::africa, Region::east})
        for (const bool won : {false, true})
            for (int turn = 1; turn <= 130; ++turn) {
                SCOPED_TRACE(testing::Message() << "region " << region << ", turn " << turn << ", won " << won);
                become({region, turn});
                Village::won = won;
                EventManager::turnsCheck();
                // A won game skips the entries about the deadline, and for those turns no dialog
                // at all is expected.
                const News* due = std::find_if(std::begin(calendar), std::end(calendar), [&](const News& news) {
                    return news.region == region && news.turn == turn && (news.alsoWhenWon || !won);
                });
                if (due == std::end(calendar))
                    EXPECT_EQ(game->dialogButtons(), 0);
                else
                    EXPECT_TRUE(reads(due->text));
            }
}

// The first answer opens the sandbox text, and from then on the same turn no longer counts as
// lost.
TEST_F(TurnChecks, RunningOutOfTimeLosesOnceAndOffersToGoOn) {
    become({.turn = 101});
    EXPECT_TRUE(EventManager::isLost());
    EXPECT_TRUE(Village::lost);
    game->tapDialogButton(0);
    EXPECT_TRUE(reads(Strings::sandBoxDescString));
    EXPECT_FALSE(EventManager::isLost());
}

// The omen takes the last person, but its result is still on screen, so the loss comes with the
// first tap and the way out of the game with the second.
TEST_F(TurnChecks, DyingOutEndsEvenAWonGameOnceThePlayerHasReadWhy) {
    become({.region = Region::east, .people = 1});
    Village::won = true;
    play(EventId::omen, 3);
    EXPECT_EQ(Village::peopleNum, 0);
    EXPECT_FALSE(Village::lost);

    game->tapDialogButton(0);
    EXPECT_TRUE(Village::lost);
    EXPECT_TRUE(reads(Strings::lose1DescDialogString));

    game->tapDialogButton(0);
    EXPECT_FALSE(Village::inGame);
    EXPECT_EQ(game->dialogButtons(), 0);
}

// Both messages are due on turn 15 with nobody left, and the tutorial's goes first.
TEST_F(TurnChecks, TheTutorialSaysGoodbyeBeforeTheTribeIsFoundDead) {
    become({.turn = 15, .people = 0});
    Village::tutorialMode = true;
    Tutorial::tutorialTurn15Help = false;
    EventManager::turnsCheck();
    EXPECT_TRUE(reads(Strings::tut4TextDesc));
    EXPECT_FALSE(Village::lost);

    game->tapDialogButton(0);
    EXPECT_TRUE(Village::lost);
    EXPECT_TRUE(reads(Strings::lose1DescDialogString));
}
