/*
 * Reads the options, builds a game on the data folder, then passes it lines from standard input
 * until the input ends or the game quits. Answers go to standard output and a fatal error to
 * standard error, with exit code 1.
 */
#include "commands.h"
#include "platform/sdl/command_line.h"
#include "platform/sdl/file_storage.h"
#include "support/running_game.h"

#include <charconv>
#include <iostream>

namespace {

constexpr const char* usage = R"(Usage: kaldermoor-driver --data DIR [--size WxH] [--seed N]

The game without a window, on a clock that moves only when told. It reads one command a line and answers each with one
line of JSON.
  tap X Y      a touch down and up at that design point
  type TEXT    types into the focused input
  back         the back key
  frames N     runs N frames of 1/30 s
  texts        lists the texts on screen
  strings      gives the chosen language's table
  shot FILE    draws the screen into a PNG
)";

unsigned parseSeed(const std::string& text) {
    long long seed = 0;
    const char* const end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, seed);
    // The second test refuses trailing characters: "12x" parses as 12 but stops at the x.
    if (result.ec != std::errc() || result.ptr != end)
        throw FatalError("the seed " + text + " is not a whole number");
    // Negative seeds are accepted and wrap around, so -1 gives the largest unsigned value.
    return static_cast<unsigned>(seed);
}

} // namespace

int main(int argc, char* argv[]) {
    try {
        std::string dataFolder;
        WindowlessOptions options = {.seed = std::random_device()(), .logs = true};
        const auto data = [&dataFolder](const std::string& folder) { dataFolder = folder; };
        const auto size = [&options](const std::string& text) { options.screen = parseScreenSize(text); };
        const auto seed = [&options](const std::string& text) { options.seed = parseSeed(text); };
        if (!readOptions({argv + 1, argv + argc}, {{"--data", data}, {"--size", size}, {"--seed", seed}})) {
            std::cout << usage;
            return 0;
        }
        if (dataFolder.empty())
            throw FatalError("the option --data is needed");

        // The game holds on to what it is given here, so the storage is declared first and
        // destroyed last.
        FileStorage storage(dataFolder);
        RunningGame game(storage, options);
        // Quitting is tested before reading, so the loop does not wait for another line once a
        // command has ended the game.
        for (std::string line; !game.device().hasQuit && std::getline(std::cin, line);) {
            // getline leaves the \r of a CRLF ending, which would make "back" an unknown command.
            if (line.ends_with('\r'))
                line.pop_back();
            // endl flushes, so a program that waits for this answer before sending its next line
            // gets it.
            std::cout << answer(game, line) << std::endl;
            // Nothing here reads what the game did, and a driver that plays for hours must not keep it all.
            game.device().forgetRecords();
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "kaldermoor-driver: " << error.what() << '\n';
        return 1;
    }
}
