#include "platform/sdl/data_folder.h"

#include "platform/system.h"

namespace fs = std::filesystem;

namespace {

/// An empty or relative value would put the saves wherever the game happens to be started.
bool usable(const char* value) { return value != nullptr && fs::path(value).is_absolute(); }

} // namespace

fs::path userDataFolder(const char* dataHome, const char* home) {
    fs::path base;
    if (usable(dataHome))
        base = dataHome;
    else if (usable(home))
        base = fs::path(home) / ".local" / "share";
    else
        throw FatalError("there is no home folder to keep the saved games in (--data names a folder)");
    return base / "Ostrakai" / "Kaldermoor";
}
