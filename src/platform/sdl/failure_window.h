#pragma once

#include <string>

/// Shows why the game cannot go on in a window of its own, for a player who started it from a menu and sees no
/// terminal. Returns once the player has closed it, or at once where there is no display to show it on.
void showFailureWindow(const std::string& text);
