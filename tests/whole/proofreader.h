#pragma once

#include "support/running_game.h"

#include <set>

/// Looks at a screen after every tap, and fails the test for each text that is badly laid out.
class Proofreader {
public:
    void watch(RunningGame& game);
    void read(const RunningGame& game);

    /// The keys of the text table whose texts have not been on any screen read so far.
    std::set<std::string> unseenKeys() const;

private:
    void complain(const std::string& fault, const std::string& text);

    std::set<std::string> seen_;
    std::set<std::string> complaints_;
};
