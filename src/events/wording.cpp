/*
 * Puts event texts into coloured markup and picks wordings by tier or region. dangerWord and
 * promiseWord take their words in the same order, from low to high, but colour them the opposite
 * way round.
 */
#include "events/wording.h"

#include "events/rolls.h"
#include "text/strings.h"
#include "village/game_state.h"

namespace {

std::string tinted(const char* colour, const std::string& word) {
    return join("<font color='", colour, "'>", word, "</font>");
}

} // namespace

std::string green(const std::string& word) { return tinted("#006D00", word); }

std::string yellow(const std::string& word) { return tinted("#FFFF00", word); }

std::string red(const std::string& word) { return tinted("#FF0000", word); }

// The tier must be 1 to 3, because byTier indexes without a check. Tier 3 is red here and green in
// promiseWord.
std::string dangerWord(int tier, const std::string& low, const std::string& medium, const std::string& high) {
    return byTier(tier, {green(low), yellow(medium), red(high)});
}

std::string promiseWord(int tier, const std::string& low, const std::string& medium, const std::string& high) {
    return byTier(tier, {red(low), yellow(medium), green(high)});
}

std::string amountWord(int tier) {
    return promiseWord(tier, Strings::event6WindowDescString9, Strings::event6WindowDescString10,
                       Strings::event6WindowDescString11);
}

std::string enemySkillWord(int tier) {
    return dangerWord(tier, Strings::event3WindowDescString15, Strings::event3WindowDescString16,
                      Strings::event3WindowDescString17);
}

// Returns a reference to one of its arguments, so a temporary passed in must not be used beyond
// the full expression.
const std::string& byRegion(const std::string& africa, const std::string& east) {
    return GameState::isEast() ? east : africa;
}
