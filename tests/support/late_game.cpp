/*
 * Brings a game to a late turn, either by letting the bot play there from the start or by ending
 * turn after turn with a tribe that is topped up each time.
 */
#include "support/late_game.h"

#include "support/bot.h"
#include "support/launch.h"
#include "support/memory_storage.h"
#include "ui/super_button.h"
#include "village/village.h"

#include <stdexcept>

namespace {

void replenishTribe() {
    constexpr int fewest = 1000;
    Village::foodEatingBonus = 0.01;
    Village::maxPeopleNum = std::max(Village::maxPeopleNum, fewest);
    // With 940 people 60 join, with 1200 none. They enter both counts, so that the total and the
    // workers rise together.
    const int newcomers = std::max(0, fewest - whole(Village::peopleNum));
    Village::peopleNum += newcomers;
    Village::workersAtCenterNum += newcomers;
    Village::updateAllPanels();
}

} // namespace

std::string recordOfTurn(int region, int turn) {
    // A bot's game can end before the turn, so up to 50 seeds are tried, each on empty storage of
    // its own.
    for (unsigned seed = 1; seed <= 50; ++seed) {
        MemoryStorage storage;
        RunningGame game(storage, {.seed = seed});
        reachMainMenu(game, "es");
        Bot bot(game);
        bot.createGame({.region = region});
        if (bot.playUntil(turn) == Bot::Outcome::won)
            bot.goOnEndlessly();
        if (bot.playUntil(turn) == Bot::Outcome::playing)
            return storage.records.at("Profile1");
    }
    throw std::runtime_error("the bot never reached turn " + std::to_string(turn));
}

void endureTurns(RunningGame& game, int turns) {
    // Dialogs still open after the last turn are answered too, so the caller gets a game with none
    // open.
    for (const int last = Village::turnNum + turns; Village::turnNum < last || RunningGame::dialogButtons() > 0;) {
        if (!Village::inGame)
            throw std::runtime_error("the tribe died in turn " + std::to_string(Village::turnNum));
        replenishTribe();
        if (RunningGame::dialogButtons() > 0) {
            game.tapDialogButton(0);
            continue;
        }
        game.tap(*Village::endTurnButton);
        while (Village::endTurnButton->gray())
            game.frames(1);
    }
}
