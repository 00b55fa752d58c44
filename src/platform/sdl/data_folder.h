#pragma once

#include <filesystem>

/// Where the saved games go unless the player names a folder: under the data home of the base-directory rules, which
/// is XDG_DATA_HOME where that is an absolute path and ~/.local/share otherwise. Takes the two variables' values, or
/// null for an unset one. A FatalError where there is no home to go by.
std::filesystem::path userDataFolder(const char* dataHome, const char* home);
