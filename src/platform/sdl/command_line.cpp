/*
 * Reads the program's options as pairs of name and value, handing each value to its reader, and
 * parses a screen size; bad input ends in a FatalError.
 */
#include "platform/sdl/command_line.h"

#include "platform/system.h"

#include <sstream>

bool readOptions(const std::vector<std::string>& arguments,
                 const std::map<std::string, std::function<void(const std::string&)>>& readers) {
    // Looked for before any reader runs, so a request for help has no side effects wherever it
    // stands.
    if (std::find(arguments.begin(), arguments.end(), "--help") != arguments.end())
        return false;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const auto reader = readers.find(*argument);
        if (reader == readers.end())
            throw FatalError("unknown option " + *argument + " (--help lists the options)");
        // Steps on to the value, whatever it looks like; the loop then steps past it.
        if (++argument == arguments.end() || argument->empty())
            throw FatalError("the option " + reader->first + " needs a value");
        reader->second(*argument);
    }
    return true;
}

PixelSize parseScreenSize(const std::string& text) {
    constexpr int smallest = 100;
    constexpr int largest = 8192;
    std::istringstream stream(text);
    PixelSize size;
    char between = 0;
    // Reaching the end of the text is required, so "800x600" passes and "800x600px" fails.
    const bool whole = stream >> size.width >> between >> size.height && between == 'x' && stream.eof();
    if (!whole || std::min(size.width, size.height) < smallest || std::max(size.width, size.height) > largest)
        throw FatalError("the size " + text + " is not WIDTHxHEIGHT with sides from " + std::to_string(smallest) +
                         " to " + std::to_string(largest));
    return size;
}
