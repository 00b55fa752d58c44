#include "events/event_fixture.h"

#include <array>
#include <map>

namespace {

/// The letters of the figures that a full refresh would change: food, production, culture and threat.
std::string staleFigures() {
    const auto figures = [] {
        return std::array{Village::peopleGrowNum, Village::finalprodGrowNum, Village::finalcultGrowNum,
                          Village::correntRisk};
    };
    const auto before = figures();
    Village::updateAllPanels();
    std::string stale;
    for (std::size_t index = 0; index < before.size(); ++index)
        if (before[index] != figures()[index])
            stale += "fpct"[index];
    return stale;
}

} // namespace

// The end of a turn takes the figures as it finds them, so one refresh more or less changes how a game goes on.
TEST_F(EventTest, ResultsRefreshWhatTheyChangeButForKnownOmissions) {
    const std::map<std::pair<int, int>, std::string> omissions = {
        {{EventId::newResource, 1}, "f"},      {{EventId::greatHunt, 1}, "fpc"}, {{EventId::greatHunt, 2}, "fpc"},
        {{EventId::friendlyNomads, 1}, "fpc"}, {{EventId::ourAttack, 1}, "pc"},  {{EventId::refugees, 1}, "p"},
        {{EventId::raidOnEnemy, 3}, "t"},
    };
    for (int id = EventId::coldWave; id <= EventId::yearZero; ++id)
        for (int choice = 1, choices = 1; choice <= choices; ++choice) {
            become({});
            Village::workersAtWoodNum = Village::workersAtRiverNum = Village::maxWorkersAtRiverNum = 10;
            Village::workersAtCenterNum = 80;
            EventManager::riskMod = 1.5;
            Village::updateAllPanels();

            raiseEvent(id, 1, seedFor({{10, 10}}));
            choices = game->dialogButtons();
            game->tapDialogButton(choice - 1);
            const auto omission = omissions.find({id, choice});
            EXPECT_EQ(staleFigures(), omission == omissions.end() ? "" : omission->second)
                << "event " << id << ", choice " << choice;
        }
}
