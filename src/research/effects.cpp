/*
 * Turns the words of the technology and building tables into stored changes to the game state. The
 * functions in the effects namespace change nothing themselves: they return an Effect, whose
 * function does the work when applyEffects() calls it with the level held. Numeric fields are
 * captured by reference, so they have to outlive the table.
 */
#include "research/effects.h"

#include "flow/tutorial.h"
#include "flow/victory_screen.h"
#include "village/lands.h"
#include "village/village.h"
#include "village/whole.h"

namespace {

// Multiplied as doubles, since an int product could overflow before whole() receives it.
int gain(int perLevel, int level) { return whole(static_cast<double>(perLevel) * level); }

} // namespace

void applyEffects(const Effects& effects, int level) {
    for (const Effect& effect : effects)
        effect.apply(level);
}

std::string quotedGain(const Effects& effects, int level) {
    // Only the first effect with a gain is quoted: 2000 per level at level 2 gives "4000.".
    for (const Effect& effect : effects)
        if (effect.gainPerLevel != 0)
            return std::to_string(gain(effect.gainPerLevel, level)) + ".";
    return "";
}

namespace effects {

Effect add(int& field, int amount) {
    return {[&field, amount](int) { increase(field, amount); }};
}

Effect add(double& field, double amount) {
    return {[&field, amount](int) { field += amount; }};
}

Effect addPerLevel(int& field, int amount) {
    // The amount is stored as gainPerLevel too, so the text quotes what the purchase adds.
    return {[&field, amount](int level) { increase(field, gain(amount, level)); }, amount};
}

Effect multiply(int& field, double factor) {
    return {[&field, factor](int) { field = whole(field * factor); }};
}

Effect multiply(double& field, double factor) {
    return {[&field, factor](int) { field *= factor; }};
}

Effect strengthen(double share) {
    return {[share](int) { Village::changeModRes("Power", "+", share); }};
}

Effect showPanel(const Land& land) {
    return {[&land](int) { land.panel->setVisible(true); }};
}

Effect openLand(const Land& land, int capacity) {
    return {[&land, capacity](int) {
        land.capacity = land.effectiveCapacity = capacity;
        land.panel->setVisible(true);
    }};
}

Effect explainNewLand() {
    return {[](int) { Tutorial::checkWindow(Tutorial::newWorkArea); }};
}

Effect victory() {
    return {[](int) { VictoryScreen::genere(); }};
}

} // namespace effects
