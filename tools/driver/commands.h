#pragma once

#include <string>

class RunningGame;

/// Carries out one line of the driver's protocol, and gives the line of JSON that answers it.
std::string answer(RunningGame& game, const std::string& line);
