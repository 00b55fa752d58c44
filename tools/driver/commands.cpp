/*
 * Splits a line into a command name and its arguments, runs the matching function from a table on
 * the game, and dumps the reply as one line of JSON. A function refuses a line by throwing
 * BadCommand, which answer() turns into an "error" member. The dialog buttons are read after the
 * command has run, and are reported for refused lines too.
 */
#include "commands.h"

#include "support/running_game.h"
#include "text/text_table.h"

#include <nlohmann/json.hpp>

#include <map>
#include <sstream>

namespace {

using Json = nlohmann::ordered_json;

class BadCommand : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads exactly these values from a command's arguments.
template <class... Values>
void parse(const std::string& arguments, const char* usage, Values&... values) {
    std::istringstream stream(arguments);
    std::string surplus;
    // The fold stops at the first value that fails to read, and is false for no values, so "back"
    // is checked for surplus words alone. "tap 3 4 5" reads 3 and 4, then finds "5" and is
    // refused.
    if (((stream >> values).fail() || ...) || stream >> surplus)
        throw BadCommand(std::string("usage: ") + usage);
}

void tap(RunningGame& game, const std::string& arguments, Json& /*reply*/) {
    Point point;
    parse(arguments, "tap X Y", point.x, point.y);
    game.tap(point);
}

void type(RunningGame& game, const std::string& text, Json& /*reply*/) { game.type(text); }

void back(RunningGame& game, const std::string& arguments, Json& /*reply*/) {
    parse(arguments, "back");
    game.back();
}

void frames(RunningGame& game, const std::string& arguments, Json& /*reply*/) {
    int count = 0;
    parse(arguments, "frames N", count);
    if (count < 0)
        throw BadCommand("the number of frames is negative");
    game.frames(count);
}

void texts(RunningGame& game, const std::string& arguments, Json& reply) {
    parse(arguments, "texts");
    // Made an array before the loop, so that a screen without texts gives [] and not null.
    Json& list = reply["texts"] = Json::array();
    for (const ShownText& shown : game.texts())
        list.push_back({{"text", shown.text},
                        {"x", shown.box.x},
                        {"y", shown.box.y},
                        {"w", shown.box.width},
                        {"h", shown.box.height},
                        {"overflows", shown.overflows}});
}

void strings(RunningGame& /*game*/, const std::string& arguments, Json& reply) {
    parse(arguments, "strings");
    Json& table = reply["strings"];
    for (const TextEntry& entry : gameTexts())
        table[entry.key] = *entry.field;
}

void shot(RunningGame& game, const std::string& path, Json& /*reply*/) {
    if (path.empty())
        throw BadCommand("usage: shot FILE");
    if (!game.shot(path))
        throw BadCommand("cannot write " + path);
}

const std::map<std::string, void (*)(RunningGame&, const std::string&, Json&)> commands = {
    {"tap", tap},     {"type", type},       {"back", back}, {"frames", frames},
    {"texts", texts}, {"strings", strings}, {"shot", shot},
};

} // namespace

std::string answer(RunningGame& game, const std::string& line) {
    const std::size_t blank = line.find(' ');
    const std::string name = line.substr(0, blank);
    Json reply = Json::object();
    try {
        const auto command = commands.find(name);
        if (command == commands.end())
            throw BadCommand("unknown command \"" + name + "\"");
        // Only the first blank separates, so further blanks belong to the arguments. A bare "type"
        // passes the empty text.
        command->second(game, blank == std::string::npos ? "" : line.substr(blank + 1), reply);
    } catch (const BadCommand& error) {
        reply["error"] = error.what();
    }
    reply["dialogButtons"] = RunningGame::dialogButtons();
    // Bytes that are not UTF-8 become U+FFFD. The default handler would throw, and here that is
    // outside the try.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}
