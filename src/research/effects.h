#pragma once

#include <functional>
#include <string>
#include <vector>

struct Land;

/// One change that a purchase makes to the game state.
struct Effect {
    /// Takes the level held before the purchase.
    std::function<void(int level)> apply;
    /// What it adds for each level held; 0 where the level makes no difference.
    int gainPerLevel = 0;
};

using Effects = std::vector<Effect>;

void applyEffects(const Effects& effects, int level);
/// How the description of an upgrade ends if its gain grows with the level: the gain and a full stop. Else empty.
std::string quotedGain(const Effects& effects, int level);

/// The words that the technology and building tables are written in.
namespace effects {

Effect add(int& field, int amount);
Effect add(double& field, double amount);
Effect addPerLevel(int& field, int amount);
Effect multiply(int& field, double factor);
Effect multiply(double& field, double factor);
/// Multiplies the strength by 1 + share.
Effect strengthen(double share);
Effect showPanel(const Land& land);
/// Shows the land's panel and sets its capacity, whatever it was.
Effect openLand(const Land& land, int capacity);
/// The tutorial's lesson on a new work area.
Effect explainNewLand();
Effect victory();

} // namespace effects
