/*
 * Plays a raid brought by the end of a turn, then loads the saved slot under other device seeds
 * and plays it again. Texts, people and both random states must match, so none of them may depend
 * on the seed of the launch.
 */
#include "events/event_fixture.h"
#include "flow/profiles_menu.h"
#include "shell/main_menu.h"
#include "support/launch.h"

#include <limits>
#include <tuple>

TEST_F(EventTest, ALoadedSlotBringsTheSameEventValuesAndOutcome) {
    // Each call answers the open dialog, so it needs a raid on screen and can run once per load.
    const auto fight = [&] {
        game->tapDialogButton(0);
        const GameEvent& raid = EventManager::getEventByID(EventId::raid);
        return std::tuple(raid.descriptionEvent, raid.resultEvent, Village::peopleNum, Village::maxWorkersAtWoodModNum,
                          Village::rndSeed, Village::rndSeed2);
    };
    become({.turn = 30});
    // As large as new territories can make it.
    Village::maxWorkersAtWoodModNum = std::numeric_limits<double>::infinity();
    Village::correntRisk = 100;
    MainMenu::village->nextTurn();
    ASSERT_EQ(game->dialogButtons(), 4);
    const auto played = fight();

    for (const unsigned deviceSeed : {2, 3}) {
        launch("es", {.seed = deviceSeed});
        MainMenu::hide();
        ProfilesMenu::chooseSlot(0);
        ProfilesMenu::isNewGame = false;
        MainMenu::profilesMenu->checkStartGame();
        game->frames(loadingFrames);
        EXPECT_EQ(fight(), played);
    }
}
