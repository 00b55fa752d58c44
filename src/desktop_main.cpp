#include "platform/sdl/command_line.h"
#include "platform/sdl/desktop.h"
#include "shell/main.h"

#include <iostream>

namespace {

constexpr const char* usage = R"(Kaldermoor: lead a tribe from a camp of eight to a state.

Usage: kaldermoor [OPTION]...
  --window WxH   play in a window of that many pixels instead of full screen
  --data DIR     keep the saved games in DIR instead of the user's data folder
  --help         show this text

Tap or click to play. Escape is the back key.
)";

} // namespace

int main(int argc, char* argv[]) {
    try {
        DesktopOptions options;
        const auto window = [&options](const std::string& size) { options.window = parseScreenSize(size); };
        const auto data = [&options](const std::string& folder) { options.dataFolder = folder; };
        if (!readOptions({argv + 1, argv + argc}, {{"--window", window}, {"--data", data}})) {
            std::cout << usage;
            return 0;
        }
        Desktop desktop(options);
        Main game;
        desktop.run(game);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "kaldermoor: " << error.what() << '\n';
        return 1;
    }
}
