/*
 * Takes a fresh launch past the flags and the splash with fixed waits and one tap; a language
 * without a flag throws.
 */
#include "support/launch.h"

#include <map>

void chooseLanguage(RunningGame& game, const std::string& language) {
    static const std::map<std::string, double> flagX = {{"eu", 200}, {"es", 325}, {"ru", 450}, {"tr", 580}};
    game.frames(loadingFrames);
    game.tap({flagX.at(language), 220});
}

void reachMainMenu(RunningGame& game, const std::string& language) {
    chooseLanguage(game, language);
    game.frames(splashFrames);
}
