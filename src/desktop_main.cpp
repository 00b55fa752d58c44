/*
 * Reads the command line, builds the desktop from the options and runs the game in it. An
 * exception derived from std::exception goes to the terminal as one line and into a window as a
 * translated notice, and the program then ends with 1. The usage text and a normal end both give
 * 0.
 */
#include "platform/sdl/command_line.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/failure_window.h"
#include "shell/main.h"
#include "text/strings.h"
#include "text/text_table.h"

#include <algorithm>
#include <iostream>

namespace {

constexpr const char* usage = R"(Kaldermoor: lead a tribe from a camp of eight to a state.

Usage: kaldermoor [OPTION]...
  --window WxH   play in a window of that many pixels instead of full screen
  --data DIR     keep the saved games in DIR instead of the user's data folder
  --help         show this text

Tap or click to play. Escape is the back key.
)";

/// What the window tells, before any language was chosen: the notice in all four, one under the other, and the cause
/// as the terminal gets it.
std::string explained(const std::exception& error) {
    const std::string* const notice =
        dynamic_cast<const FolderInUse*>(&error) != nullptr ? &Notices::gameInUse : &Notices::gameStopped;
    const auto texts = noticeTexts();
    // Notices are matched by the address of their field in Notices, not by their words.
    const auto entry =
        std::find_if(texts.begin(), texts.end(), [notice](const TextEntry& text) { return text.field == notice; });
    std::string text;
    for (const char* translation : entry->translations)
        text += std::string(translation) + "\n\n";
    return text + error.what();
}

} // namespace

int main(int argc, char* argv[]) {
    try {
        DesktopOptions options;
        const auto window = [&options](const std::string& size) { options.window = parseScreenSize(size); };
        const auto data = [&options](const std::string& folder) { options.dataFolder = folder; };
        // The handlers write into `options` while the arguments are read, so the Desktop can only
        // be made after this call.
        if (!readOptions({argv + 1, argv + argc}, {{"--window", window}, {"--data", data}})) {
            std::cout << usage;
            return 0;
        }
        Desktop desktop(options);
        // Declared after the desktop, the game is destroyed before it. Both are gone by the time a
        // catch block shows the failure window.
        Main game;
        desktop.run(game);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "kaldermoor: " << error.what() << '\n';
        showFailureWindow(explained(error));
        return 1;
    }
}
