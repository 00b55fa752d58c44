// Whatever slot the game agrees to load, play from it is saved at every turn.

#include "events/event_fixture.h"
#include "flow/save_format.h"
#include "flow/saved_fields.h"
#include "shell/main_menu.h"
#include "support/bot.h"
#include "support/game_test.h"
#include "support/late_game.h"
#include "support/monkey.h"
#include "ui/super_button.h"
#include "village/evolution.h"
#include "village/human.h"
#include "village/village.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <random>

using nlohmann::json;

namespace {

int setting(const char* name, int usual) {
    const char* const value = std::getenv(name);
    return value != nullptr ? std::stoi(value) : usual;
}

enum GoodGame { earlyAfrica, earlyEast, lateAfrica, lateEast, endlessAfrica };

/// Games as the game writes them: early and late, in both regions, one of them endless.
const std::vector<json>& goodGames() {
    static const std::vector<json> games = [] {
        std::vector<json> made;
        for (const auto& [region, turn] : {std::pair{Region::africa, 3},
                                           {Region::east, 3},
                                           {Region::africa, 88},
                                           {Region::east, 105},
                                           {Region::africa, 130}})
            made.push_back(json::parse(recordOfTurn(region, turn)).at("saveData"));
        return made;
    }();
    return games;
}

json changed(GoodGame base, const std::vector<std::pair<const char*, json>>& changes) {
    json game = goodGames()[base];
    for (const auto& [place, value] : changes)
        game[json::json_pointer(place)] = value;
    return game;
}

/// Spoils good games the way a damaged or edited file might, and keeps only what the load accepts.
class Spoiler {
public:
    explicit Spoiler(unsigned seed) : random_(seed) {}

    /// A spoilt game, and what was changed in it.
    std::pair<json, std::string> next() {
        for (;;) {
            json game = goodGames()[below(goodGames().size())];
            std::string changes;
            const int count = below(2) == 0 ? 1 : 5 + below(30);
            for (int change = 0; change < count; ++change)
                changes += spoil(game) + "; ";
            if (findDamage(game).empty())
                return {game, changes};
        }
    }

private:
    int below(std::size_t limit) { return static_cast<int>(random_() % limit); }

    std::string spoil(json& game) {
        if (below(20) == 0)
            return cutAnArray(game);
        auto key = game.begin();
        std::advance(key, below(game.size()));
        std::string place = "/" + key.key();
        if (key->is_array() && !key->empty()) {
            const std::size_t index = below(key->size());
            // Past the id, which only breaks the array.
            const std::size_t parts = (*key)[index].size();
            place += "/" + std::to_string(index) + "/" + std::to_string(parts == 1 ? 0 : 1 + below(parts - 1));
        }
        const json::json_pointer pointer(place);
        const std::vector<json> edges = edgesOf(key.key());
        game[pointer] = !edges.empty() && below(2) == 0 ? edges[below(edges.size())] : oddValueFor(game[pointer]);
        return place + " = " + game[pointer].dump();
    }

    std::string cutAnArray(json& game) {
        static constexpr const char* arrays[] = {"techesArray", "buildsArray", "humansArray", "mapManagerArray",
                                                 "hintsArray"};
        json& array = game[arrays[below(std::size(arrays))]];
        // An earlier change may have put another value in its place.
        if (!array.is_array())
            return "no array to cut";
        array.erase(array.begin() + below(array.size() + 1), array.end());
        return std::string("an array cut to ") + std::to_string(array.size());
    }

    /// The edges of what the load accepts for a key, from where a step of play may go over.
    static std::vector<json> edgesOf(const std::string& key) {
        for (const SavedField& saved : savedFields()) {
            if (key != saved.key)
                continue;
            const bool whole = std::holds_alternative<int*>(saved.field);
            const auto stored = [whole](double edge) -> json {
                using Limits = std::numeric_limits<int>;
                if (whole)
                    return std::clamp<double>(edge, Limits::min(), Limits::max());
                return std::isinf(edge) ? json(edge > 0 ? "Infinity" : "-Infinity") : json(edge);
            };
            return {stored(saved.range.lowest), stored(saved.range.highest)};
        }
        return {};
    }

    json oddValueFor(const json& value) {
        if (value.is_boolean())
            return !value.get<bool>();
        if (value.is_string()) {
            static const char* const names[] = {"", "a\nb", "部落", "\t\x7f"};
            return names[below(std::size(names))];
        }
        const double now = value.is_number() ? value.get<double>() : 0;
        using Limits = std::numeric_limits<int>;
        const json odd[] = {nullptr,
                            "Infinity",
                            "-Infinity",
                            Limits::min(),
                            Limits::max(),
                            -1e9,
                            1e9,
                            1e12,
                            -1e300,
                            1e300,
                            -1,
                            0,
                            1,
                            2,
                            0.5,
                            5e-324,
                            now + 1,
                            now - 1,
                            now * 2,
                            -now,
                            now * 1000,
                            now / 3,
                            below(30)};
        return odd[below(std::size(odd))];
    }

    std::mt19937 random_;
};

struct Play {
    /// What went wrong, if anything.
    std::string fault;
    int turnsEnded = 0;
};

/// Plays a game from this slot for a while, ending a turn now and then as a player does, whose save is checked.
Play playFrom(const json& game, unsigned seed, int actions) {
    constexpr int actionsInATurn = 30;
    std::optional<Monkey> monkey;
    try {
        monkey.emplace(std::map<std::string, std::string>{{"Profile1", json{{"saveData", game}}.dump()}}, seed);
        monkey->loadFirstGame();
        for (int action = 1; action <= actions; ++action) {
            monkey->act();
            if (action % actionsInATurn == 0)
                monkey->endTurn();
        }
        return {"", monkey->turns};
    } catch (const std::exception& fault) {
        return {fault.what(), monkey ? monkey->turns : 0};
    }
}

TEST(LoadedGames, AnySlotThatLoadsKeepsSaving) {
    const unsigned seed = setting("KALDERMOOR_MONKEY_SEED", 1);
    const int slots = setting("KALDERMOOR_ODD_SLOTS", 60);
    constexpr int actionsInEach = 300;
    Spoiler spoiler(seed);
    for (int slot = 0; slot < slots; ++slot) {
        const auto [game, changes] = spoiler.next();
        const Play play = playFrom(game, seed + slot, actionsInEach);
        EXPECT_EQ(play.fault, "") << "slot " << slot << ": " << changes;
        EXPECT_GE(play.turnsEnded, 3) << "slot " << slot << " saved too few turns to tell: " << changes;
    }
}

using LoadedGame = GameTest;

// Each of these once loaded and then could not be saved again, which lost all play after the load.
TEST_F(LoadedGame, KeepsSavingWhereItOnceStopped) {
    const std::pair<const char*, json> cases[] = {
        {"an East field of infinite yield makes the people not-a-number",
         changed(lateEast, {{"/foodFromPlantNum", "Infinity"}})},
        {"an empty land of infinite yield makes the stocks not-a-number",
         changed(lateAfrica, {{"/prodAtMountModNum", "Infinity"},
                              {"/cultAtDesertModNum", "Infinity"},
                              {"/workersAtMountNum", 0},
                              {"/workersAtDesertNum", 0}})},
        {"not-a-number people", changed(earlyAfrica, {{"/peopleNum", nullptr}})},
        {"a trillion idle people", changed(earlyAfrica, {{"/workersAtCenterNum", 1e12}})},
        {"the countdown to an event far below 0", changed(lateAfrica, {{"/turnToNextEvent", -1e9}})},
        {"a dynasty counting down from far below 0", changed(earlyAfrica, {{"/dynLength", -1e9}})},
        {"an ice age a billion checks long", changed(lateAfrica, {{"/iceAgeLengthy", 1e9}, {"/iceAge", 1}})},
        {"a billion turns", changed(endlessAfrica, {{"/turnNum", 1e9}})},
        {"the last turn there is", changed(endlessAfrica, {{"/turnNum", std::numeric_limits<int>::max()}})},
    };
    for (const auto& [name, game] : cases) {
        SCOPED_TRACE(name);
        const std::string damage = findDamage(game);
        if (!damage.empty()) {
            ADD_FAILURE() << "refused: " << damage;
            continue;
        }
        quit();
        storage.records = {{"Profile1", json{{"saveData", game}}.dump()}};
        launch();
        Bot(*this->game).loadGame();
        for (int turn = 0; turn < 3 && Village::inGame; ++turn) {
            closeDialogs();
            // Evolving was the way to one of these faults.
            for (Human* stage : Evolution::humansArray) {
                if (!Village::evolButton->visible())
                    break;
                this->game->tap(*Village::evolButton);
                this->game->tap(*stage);
                this->game->tap(*Evolution::evolButton);
                closeDialogs();
            }
            Village::openSettlementMenu();
            // And calling people home, to the idle ones.
            MainMenu::village->removeFromWoodFunction();
            endTurn();
            if (json::parse(storage.records.at("Profile1"))["saveData"]["turnNum"] != Village::turnNum) {
                ADD_FAILURE() << "not saved in turn " << Village::turnNum;
                break;
            }
        }
        // Here, to tell which game warned.
        quit();
    }
}

using UncountedPeople = EventTest;

// People made not-a-number by an infinite land that nobody works: refugees weighed against them once spoilt the
// culture's multiplier and the debuff of their assimilation, and no turn after was saved.
TEST_F(UncountedPeople, TakeInRefugeesAndTheGameStillSaves) {
    become({Region::east, 50, std::numeric_limits<double>::quiet_NaN(), 200});
    play(21, 1, {{2, 3}, {1, 3}});
    ASSERT_EQ(EventManager::assimilation, 1);
    closeDialogs();
    endTurn();
    EXPECT_EQ(json::parse(storage.records.at("Profile1"))["saveData"]["turnNum"], Village::turnNum);
}

TEST(LoadedGames, StagesMustAgreeWithTheLevelReached) {
    ASSERT_EQ(goodGames()[endlessAfrica]["correntEvolveLevel"], Evolution::stageCount);
    // Once loaded, evolving into the first stage again went past the last.
    const json firstNotTaken = changed(endlessAfrica, {{"/humansArray/0/1", false}});
    const json noneListed = changed(endlessAfrica, {{"/humansArray", json::array()}});
    const json levelBehind = changed(lateAfrica, {{"/correntEvolveLevel", 1}});
    for (const json& game : {firstNotTaken, noneListed, levelBehind})
        EXPECT_EQ(findDamage(game), "humansArray does not agree with correntEvolveLevel");
    // As the game writes them, after evolving, and in the East, which begins with every stage taken.
    for (const GoodGame game : {lateAfrica, endlessAfrica, earlyEast})
        EXPECT_EQ(findDamage(goodGames()[game]), "") << game;
}

} // namespace
