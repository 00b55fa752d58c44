/*
 * Runs the rows of an event table against the game's static state. For a row, the tribe is set up,
 * the watched fields are copied, the event is played and the fields are read again. Whatever a row
 * does not list must have kept its value, so an unexpected side effect fails the test too.
 */
#include "events/event_case.h"

#include <regex>

namespace {

// The values are copied at the moment of the call, so one call before the event and one after it
// can be compared.
std::map<std::string, double> watchedFields() {
    return {
        {"people", Village::peopleNum},
        {"limit", Village::maxPeopleNum},
        {"appetite", Village::foodEatingBonus},
        {"food", Village::foodModNum},
        {"production", Village::prodModNum},
        {"culture", Village::cultModNum},
        {"strength", Village::powerModNum},
        {"stock", Village::prodSumNum},
        {"points", Village::techPointsNum},
        {"level", Village::techLevelNum},
        {"threshold", Village::pointsNeedtoTechLevel},
        {"woodYield", Village::foodFromWoodNum},
        {"riverYield", Village::foodFromRiverNum},
        {"woodShare", Village::maxWorkersAtWoodModNum},
        {"riskDebuff", Village::riskDebuff},
        {"setback", EventManager::wasNegative},
        {"exp", EventManager::exp},
        {"raidPause", EventManager::raidCD},
        {"ice", EventManager::iceAge},
        {"iceAge", EventManager::iceAgeLengthy},
        {"dry", EventManager::dryAge},
        {"dryAge", EventManager::dryAgeLengthy},
        {"golden", EventManager::goldenAge},
        {"war", EventManager::war},
        {"warLength", EventManager::warLength},
        {"riskMod", EventManager::riskMod},
        {"reign", EventManager::dynLength},
        {"dynasties", EventManager::dynastyNum},
        {"assimilation", EventManager::assimilation},
        {"assimilationLength", EventManager::assimtoEnd},
        {"cultDebuff", EventManager::cultDebuff},
        {"granary", EventManager::saranchaAntiMode},
        {"rung", EventManager::debuffPopLvlGot},
    };
}

std::vector<std::string> matches(const std::string& text, const std::regex& pattern) {
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern), {}};
}

std::string coloursOf(const GameEvent& event) {
    static const std::regex tint("#[0-9A-F]{6}");
    static const std::map<std::string, char> letters = {{"#006D00", 'g'}, {"#FFFF00", 'y'}, {"#FF0000", 'r'}};
    std::string colours = event.getColor(GameEvent::startDialog) == Const::RED_COLOR_TITLE ? "R" : "G";
    // The letters follow the order of the tints in the text, so a red title with a red and then a
    // green word gives "Rrg". A tint outside the table makes at() throw.
    for (const std::string& colour : matches(event.descriptionEvent, tint))
        colours += letters.at(colour);
    return colours;
}

std::vector<double> numbersIn(const std::string& text) {
    static const std::regex number("-?[0-9]+(,[0-9]+)?");
    std::vector<double> numbers;
    for (std::string digits : matches(text, number)) {
        // Spanish writes a decimal comma, while stod is given a point here: "0,3" becomes 0.3
        // instead of stopping at 0.
        std::replace(digits.begin(), digits.end(), ',', '.');
        numbers.push_back(std::stod(digits));
    }
    return numbers;
}

} // namespace

void EventOutcomes::expectOutcomes(const Tribe& tribe, const std::vector<EventCase>& cases, void (*prepare)()) {
    for (const EventCase& test : cases) {
        SCOPED_TRACE(testing::Message() << "row " << &test - cases.data() << ": event " << test.id << ", choice "
                                        << test.choice);
        become(tribe);
        // This has to follow become, which would overwrite fields set earlier, and precede the
        // copy in expectOutcome, so that prepared values count as the starting point.
        prepare();
        expectOutcome(test);
    }
}

void EventOutcomes::expectOutcome(const EventCase& test) {
    std::map<std::string, double> expected = watchedFields();
    for (const auto& [name, value] : test.changes)
        expected.at(name) = value;

    const GameEvent& event = play(test.id, test.choice, test.rolls, test.luck);

    if (!test.colours.empty()) {
        EXPECT_EQ(coloursOf(event), test.colours);
    }
    EXPECT_EQ(event.eventTypeResult, test.kind);
    EXPECT_EQ(numbersIn(event.resultEvent), test.told) << event.resultEvent;
    // A seed moves on with each draw, so one draw too many or too few ends in another state. With
    // no rolls listed, the seed must not have moved.
    EXPECT_EQ(Village::rndSeed, stateAfter(seedFor(test.rolls), test.rolls.size()));
    EXPECT_EQ(Village::rndSeed2, stateAfter(seedFor(test.luck), test.luck.size()));
    EXPECT_EQ(Village::workersAtCenterNum, whole(Village::peopleNum));
    for (const auto& [name, value] : watchedFields())
        EXPECT_NEAR(value, expected.at(name), 1e-9) << name;
}
