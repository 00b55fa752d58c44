/*
 * Ends a turn in two stages. A tap greys the button, starts a timer and returns to the map; when
 * the timer fires, the button is given back and the next turn is worked out: population, income,
 * technologies, panels, the save and then the events. The gray state of the button doubles as the
 * flag that a wait is running, so both the tap and the cancellation test it.
 */
#include "engine/timer.h"
#include "events/event_manager.h"
#include "flow/profiles_menu.h"
#include "flow/tutorial.h"
#include "platform/platform.h"
#include "research/buildings.h"
#include "research/technologies.h"
#include "shell/main_menu.h"
#include "text/strings.h"
#include "ui/dialog_window.h"
#include "ui/hint.h"
#include "ui/super_button.h"
#include "village/evolution.h"
#include "village/village.h"

#include <algorithm>

namespace {

void showWaiting(bool waiting) {
    Village::endTurnButton->setGray(waiting);
    Village::endTurnButton->setText(waiting ? Strings::endTurnButtonString2 : Strings::endTurnButtonString);
}

} // namespace

void Village::endTurnFunction() {
    if (endTurnButton->gray())
        return;
    endTurnTimer->start();
    showWaiting(true);
    openSettlementMenu();
    if (tutorialMode) {
        Tutorial::hint3->hide();
        Tutorial::hint01->setComplited(true);
    }
    Tutorial::hideMainHints();
}

void Village::endTurnTimeFunc() {
    showWaiting(false);
    nextTurn();
}

void Village::cancelEndTurn() {
    // The timer is null before a village is built and after it is destroyed.
    if (endTurnTimer == nullptr || !endTurnButton->gray())
        return;
    endTurnTimer->stop();
    showWaiting(false);
}

void Village::nextTurn() {
    beforeRisk = correntRisk;
    increase(turnNum, 1);
    drawSeeds();

    // Hunger refreshes the incomes and growth does not, so a newborn earns nothing yet.
    peopleCheck();
    prodSumNum += finalprodGrowNum;
    evolutionPointsNum += finalprodGrowNum;
    cultSumNum += finalcultGrowNum;
    Technologies::checkTeches();
    updateAllPanels();
    Tutorial::showMainHints();

    // Saved with its seeds and before its checks, the turn brings the same events each time it is loaded.
    ProfilesMenu::save();
    EventManager::turnsCheck();
    // While a dialog is open, no event is checked for on this turn.
    if (!MainMenu::dialogWindow->visible())
        EventManager::eventCheck();

    checkAnyAvailAction();
    baseCenterWorkers = whole(workersAtCenterNum);
}

void Village::drawSeeds() {
    rndSeed = randomBetween(1, 1000);
    rndSeed2 = randomBetween(1, 1000);
}

void Village::peopleCheck() {
    if (peopleNum <= 0)
        return;
    const double wholeBefore = whole(peopleNum);
    peopleNum = std::min<double>(peopleNum + peopleGrowNum, maxPeopleNum);

    // Only whole people count: 10.2 growing by 0.5 gives 10.7 and no change, and the next turn's
    // 11.2 adds one. A maximum that fell below the population shows up here as a loss.
    const int change = whole(whole(peopleNum) - wholeBefore);
    if (change < 0) {
        // The population was already lowered above, so this only takes the dead out of the centre
        // and the lands.
        killPeoples(change, lossByHunger);
    } else if (change > 0) {
        addPeopleAtCenterFunction(change, silently);
        Tutorial::checkWindow(Tutorial::firstGrowth);
    }
}

void Village::checkAnyAvailAction() {
    techButton->setSplashed(Technologies::checkAvailAction());
    buildButton->setSplashed(Buildings::checkAvailAction());
    evolButton->setSplashed(Evolution::checkAvailAction());
    Tutorial::tutorialCheck(Tutorial::bottomButtons);
}
