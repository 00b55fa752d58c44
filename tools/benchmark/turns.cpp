// Times taps and turns, and weighs the heap, in the game without a window. It answers with one line of JSON.

#include "flow/profiles_menu.h"
#include "platform/sdl/command_line.h"
#include "platform/sdl/file_storage.h"
#include "shell/main_menu.h"
#include "support/bot.h"
#include "support/late_game.h"
#include "support/launch.h"
#include "support/memory_storage.h"
#include "ui/super_button.h"
#include "village/village.h"

#include <nlohmann/json.hpp>

#include <malloc.h>

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>

namespace {

constexpr int lateTurn = 130;

template <class Action>
double milliseconds(const Action& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

/// Over the next hundred turns: the slowest of the taps that open a screen, and the turn itself with its save.
nlohmann::json timeTurns(RunningGame& game) {
    std::map<const SuperButton*, std::vector<double>> taps;
    std::vector<double> turns;
    while (turns.size() < 100) {
        endureTurns(game, 1);
        for (const SuperButton* tab :
             {Village::techButton, Village::buildButton, Village::infoopenButton, Village::settlementButton})
            taps[tab].push_back(milliseconds([&] { game.tap(*tab); }));
        turns.push_back(milliseconds([] { MainMenu::village->nextTurn(); }));
    }
    double slowestTap = 0;
    for (const auto& tap : taps)
        slowestTap = std::max(slowestTap, median(tap.second));
    return {{"tap", slowestTap}, {"turn", median(turns)}};
}

/// Restarts, and weighs the heap on the first screen of the new game.
std::size_t heapAfterRestart(RunningGame& game) {
    MainMenu::profilesMenu->restartGame();
    game.frames(1);
    game.texts();
    game.device().forgetRecords();
    return mallinfo2().uordblks + mallinfo2().hblkhd;
}

/// Plays 5,000 turns and restarts 100 times.
nlohmann::json measureRound(RunningGame& game) {
    nlohmann::json figures;
    Village::sandboxMode = Village::won = true;
    endureTurns(game, lateTurn);
    figures["early"] = timeTurns(game);
    endureTurns(game, 4000 - Village::turnNum);
    figures["late"] = timeTurns(game);
    endureTurns(game, 5000 - Village::turnNum);
    for (int restart = 0; restart < 100; ++restart)
        figures["heap"] = heapAfterRestart(game);
    return figures;
}

std::size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0;
    std::size_t resident = 0;
    statm >> size >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

/// The resident size after a thousand turns, and after five thousand more, of a game drawn after every frame as a
/// window draws it.
nlohmann::json residentSizes(Storage& storage) {
    RunningGame game(storage, {.screen = {1280, 720}, .drawn = true});
    reachMainMenu(game, "es");
    Bot(game).loadGame();
    Village::sandboxMode = Village::won = true;
    nlohmann::json sizes = nlohmann::json::array();
    for (const int turns : {1000, 5000}) {
        for (int turn = 0; turn < turns; ++turn) {
            endureTurns(game, 1);
            game.device().forgetRecords();
        }
        sizes.push_back(residentBytes());
    }
    return sizes;
}

void measure() {
    MemoryStorage storage;
    storage.records["Profile1"] = recordOfTurn(Region::east, lateTurn);
    nlohmann::json rounds;
    {
        RunningGame game(storage);
        reachMainMenu(game, "es");
        Bot(game).loadGame();
        // The first round also fills every buffer that is kept for good; only what the second adds is growth.
        const nlohmann::json first = measureRound(game);
        rounds = {first, measureRound(game)};
    }
    storage.records["Profile1"] = recordOfTurn(Region::east, lateTurn);
    std::cout << nlohmann::json({{"rounds", rounds}, {"resident", residentSizes(storage)}}) << '\n';
}

void writeLateGames(const std::string& folder) {
    FileStorage storage(folder);
    if (!storage.write("Profile1", recordOfTurn(Region::africa, lateTurn)) ||
        !storage.write("Profile2", recordOfTurn(Region::east, lateTurn)))
        throw FatalError("cannot write into " + folder);
}

} // namespace

int main(int argc, char* argv[]) {
    try {
        if (!readOptions({argv + 1, argv + argc}, {{"--late-games", writeLateGames}}))
            std::cout << "Usage: kaldermoor-turns [--late-games DIR]\n"
                         "Measures taps and turns, or only saves a late game of each region in DIR.\n";
        else if (argc == 1)
            measure();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "kaldermoor-turns: " << error.what() << '\n';
        return 1;
    }
}
