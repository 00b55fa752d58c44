// Any bytes in a save slot show as an empty row, or as a game that loads, plays a turn and saves it.

#include "flow/profiles_menu.h"
#include "flow/save_slot.h"
#include "flow/score_window.h"
#include "shell/main_menu.h"
#include "support/launch.h"
#include "support/memory_storage.h"
#include "village/village.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The storage must stay declared before the game, which is built from it. The constructor's body
// runs after both exist.
struct Launched {
    Launched() { reachMainMenu(game, "es"); }

    MemoryStorage storage;
    RunningGame game{storage};
};

void closeDialogs(RunningGame& game) {
    // The limit keeps a dialog that comes back after each tap from looping forever.
    for (int dialogs = 0; dialogs < 5 && RunningGame::dialogButtons() > 0; ++dialogs)
        game.tapDialogButton(0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Launched once and kept for all later inputs, so the records and the device's lists are reset
    // by hand below.
    static Launched launched;
    launched.storage.records = {{"Profile1", std::string(data, data + size)}};
    launched.storage.setAsideTexts.clear();
    WindowlessPlatform& device = launched.game.device();
    device.warnings = device.effects = device.tracks = device.links = {};

    SaveSlot slot("Profile1");
    slot.read();
    // Bytes that do not make a used slot end here, before the menus are touched.
    if (!slot.used())
        return 0;

    MainMenu::hide();
    MainMenu::profilesMenu->show();
    ProfilesMenu::chooseSlot(0);
    ProfilesMenu::isNewGame = false;
    MainMenu::profilesMenu->checkStartGame();
    while (!Village::inGame)
        launched.game.frames(1);
    closeDialogs(launched.game);
    // Tested again, because closing the dialogs may have ended the game.
    if (Village::inGame)
        MainMenu::village->nextTurn();
    // The list was emptied above, so a match comes from this input.
    for (const std::string& warning : device.warnings)
        if (warning.starts_with("the game was not saved")) {
            std::fprintf(stderr, "a game that loaded was not saved: %s\n", warning.c_str());
            std::abort();
        }
    closeDialogs(launched.game);
    ScoreWindow::exit();
    return 0;
}
