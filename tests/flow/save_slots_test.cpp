/*
 * Plays the game through its menus and turns and checks what reaches the save slots, what comes
 * back from them and what the player is told when either goes wrong. Most tests make a real save
 * with secondTurn, edit or replace its text in storage.records, and then load it, end a turn or
 * open the slot list. They judge the result by the rows, the notices, the texts set aside and the
 * warnings. The storage flags make reading, writing or setting aside fail until a test clears
 * them. Expected warnings have to be collected with takeWarnings, or they fail the test.
 */
#include "events/event_manager.h"
#include "flow/save_format.h"
#include "flow/slot_test.h"
#include "flow/tutorial.h"
#include "research/buildings.h"
#include "research/technologies.h"
#include "shell/preloader.h"
#include "village/evolution.h"
#include "village/map_manager.h"
#include "village/village.h"
#include "village/whole.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>

using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Launches before each test with working storage, so a test about the state found at launch has to
// change the storage and launch again.
class SaveSlots : public SlotTest {
protected:
    void SetUp() override { launch(); }
};

constexpr double infinity = std::numeric_limits<double>::infinity();
// Long enough for a notice to go by itself; tests run this many frames and then expect it gone, or
// expect that it does not come back.
constexpr int noticeFrames = 30 * framesPerSecond;

/// The notices of a failed save, of which one at most is shown.
const std::string* const failureNotices[] = {&Notices::saveFailed, &Notices::firstSaveFailed, &Notices::lastSaveGone,
                                             &Notices::saveFailedInUse, &Notices::saveFailedUnreadable};

TEST_F(SaveSlots, TheFirstEndedTurnWritesTheWholeGame) {
    startGame();
    // Starting a game writes nothing. The slot gets its first record when a turn ends.
    EXPECT_FALSE(storage.records.contains("Profile1"));
    endTurn();

    EXPECT_EQ(json::parse(storage.records.at("Profile1")).size(), 1);
    const json saved = stored();
    EXPECT_EQ(saved.size(), 136);
    EXPECT_EQ(saved["turnNum"], 2);
    EXPECT_EQ(saved["peopleNum"], 7.6);
    EXPECT_EQ(saved["tribeName"], "");
    // json() is null, the form in which a bonus that is not a number is stored. The next test
    // expects NaN back after loading.
    EXPECT_EQ(saved["goldenAgeBonus"], json());
    EXPECT_EQ(saved["turnToNextEvent"], 5) << "saved before the event check";

    // Each row gives an array's length and its first element, which also fixes the shape of an
    // element. The map's element has a single member, and nlohmann may read a braced single value
    // as that value itself, so json::array spells it out.
    const std::tuple<const char*, std::size_t, json> arrays[] = {
        {"techesArray", 32, {1, 1}},
        {"buildsArray", 12, {1, 0}},
        {"humansArray", 5, {1, true}},
        {"mapManagerArray", 95, json::array({false})},
        {"hintsArray", 28, {1, false, true, false}},
    };
    for (const auto& [key, size, first] : arrays) {
        EXPECT_EQ(saved[key].size(), size) << key;
        EXPECT_EQ(saved[key][0], first) << key;
    }
}

TEST_F(SaveSlots, AGameComesBackExactlyInTheNextRun) {
    startGame(Region::africa, Difficulty::deity);
    // Ten Chinese characters, a quote and a backslash make twelve characters but 32 bytes in
    // UTF-8. This name is accepted while the thirteen letters "Thirteen long" are damage, so
    // length must be counted in characters, not bytes. The quote and the backslash also need
    // escaping in JSON.
    Village::tribeName = "十二个汉字的部落名称\"\\";
    // This sum is not the double nearest to 0.3, so it comes back equal only if enough digits are
    // written.
    Village::prodSumNum = 0.1 + 0.2;
    Village::evolutionPointsNum = 3e15;
    // JSON has no number for infinity. Saves carry it as the text "Infinity", which other tests
    // here put into a record by hand.
    Village::maxWorkersAtWoodModNum = infinity;
    Village::techPointsNum = -1;
    Village::riskDebuff = -0.01;
    Village::prodPriceSandBox = std::numeric_limits<int>::max();
    Technologies::tech19->setLevel(3);
    Buildings::build2->setLevel(1);
    MapManager::building2->setVisible(true);
    Evolution::setBestEvolution();
    Village::correntEvolveLevel = Evolution::stageCount;
    Tutorial::tutorialLimit = true;
    Tutorial::hint28->setComplited(true);
    // The era's dialog keeps the event check from moving anything after the save.
    Village::turnNum = 23;
    endTurn();
    const json saved = stored();

    launch();
    loadGame();
    EXPECT_TRUE(game->shows(Strings::eraTitleDialogString));
    closeDialogs();
    EXPECT_EQ(Village::maxWorkersAtWoodModNum, infinity);
    EXPECT_TRUE(std::isnan(EventManager::goldenAgeBonus));
    // Saving the loaded game at once must give the first record again. That compares each stored
    // field without naming it here, so a new field is covered as soon as it is saved. An empty
    // diff means the two are equal.
    ProfilesMenu::save();
    EXPECT_EQ(json::diff(saved, stored()), json::array());
}

TEST_F(SaveSlots, ShortArraysRestoreWhatTheyCover) {
    json saved = secondTurn();
    saved["techesArray"] = {{1, 1}, {2, 1}};
    saved["buildsArray"] = saved["humansArray"] = saved["hintsArray"] = json::array();
    saved["mapManagerArray"] = json::array({json::array({true})});
    store(saved);
    // Left over on purpose before loading: the saved array ends at the second technology, so the
    // third must drop to 0 and not keep the level of the game before.
    Technologies::tech3->setLevel(1);

    loadGame();
    EXPECT_EQ(Technologies::tech2->level(), 1);
    EXPECT_EQ(Technologies::tech3->level(), 0);
    EXPECT_TRUE(MapManager::building1->visible());
    // The saved map array holds one entry, for building1. What lies beyond its end must not be
    // hidden by that.
    EXPECT_TRUE(MapManager::wave1->visible());
}

TEST_F(SaveSlots, ADamagedRecordShowsAsEmptyAndIsSetAsideBeforeItIsOverwritten) {
    const json good = secondTurn();
    const std::string goodRecord = recordOf(good);
    // Works on a fresh copy each time, so a case holds exactly one fault and its warning can be
    // tied to it. The path is a JSON pointer: /techesArray/4/0 is the first number of the fifth
    // technology.
    const auto with = [&](const std::string& path, const json& value) {
        json changed = good;
        changed[json::json_pointer(path)] = value;
        return recordOf(changed);
    };
    const auto without = [&](const char* key) {
        json changed = good;
        changed.erase(key);
        return recordOf(changed);
    };
    // Several values lie just past a limit. 1LL << 31 is 2147483648, one more than an int holds,
    // and the name has thirteen characters where twelve are accepted. Writing to /techesArray/32
    // appends a 33rd entry, because nlohmann's operator[] grows an array. The second text of each
    // pair must occur in the warning, so it names the field at fault.
    const std::pair<std::string, const char*> cases[] = {
        {goodRecord.substr(0, 900), "cut short"},
        {std::string(100000, '['), "nested"},
        {R"({"game": 1})", "no saved game"},
        {R"({"saveData": [1]})", "not an object"},
        {without("tribeName"), "tribeName is missing"},
        {without("hintsArray"), "hintsArray is missing"},
        {with("/tribeName", "Thirteen long"), "tribeName"},
        {with("/turnNum", 2.5), "turnNum"},
        {with("/techPointsNum", 1LL << 31), "techPointsNum"},
        {with("/won", 1), "won"},
        {with("/foodModNum", "1"), "foodModNum"},
        {with("/powerModNum", nullptr), "powerModNum"},
        {with("/terrType", 7), "terrType"},
        {with("/pointsNeedtoTechLevel", 0), "pointsNeedtoTechLevel"},
        {with("/cultSumNum", 1e300), "cultSumNum"},
        {with("/techesArray/32", {33, 0}), "techesArray is too long"},
        {with("/techesArray/4/0", 6), "techesArray"},
        {with("/buildsArray/0/1", -1), "buildsArray"},
        {with("/humansArray/1", json::array({2})), "humansArray"},
        {with("/mapManagerArray/94/0", 0), "mapManagerArray"},
        {with("/hintsArray/1/0", 2), "hintsArray"},
    };
    // A whole game in another slot leaves three of the four rows empty, provided the damaged
    // record counts as empty and does not spoil its neighbour.
    storage.records["Profile3"] = goodRecord;
    for (const auto& [record, reason] : cases) {
        SCOPED_TRACE(reason);
        storage.records["Profile1"] = record;
        storage.setAsideTexts.clear();
        // The list is opened twice but one warning is expected, so the same damaged text must not
        // be reported again at the second look.
        openSlots();
        game->tapText(Strings::backButtonString);
        openSlots();
        EXPECT_EQ(emptyRows(), 3);
        EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr(reason)));

        game->tapText(Strings::backButtonString);
        // The new game takes the slot of the damaged record, and its save must work as in an empty
        // one. The old text has to turn up set aside exactly as it was, once.
        EXPECT_EQ(secondTurn()["turnNum"], 2);
        EXPECT_THAT(storage.setAsideTexts, ElementsAre(record));
    }
}

// Puts extreme values into a valid save and plays a turn with whatever findDamage accepts. A check
// that lets too much through shows here as a wrong turn number, a warning or a following save that
// is itself damaged.
TEST_F(SaveSlots, WhateverPassesTheCheckCanBePlayed) {
    const json extremes[] = {nullptr, -1, 0, 1000000000, 2147483647, -2147483648LL, 1e12, 1e300, "Infinity"};
    for (const int region : {Region::africa, Region::east}) {
        json good = secondTurn(region);
        // With the countdown at 1 the turn played below also brings an event, so the event code
        // meets the extreme values too.
        good.update({{"turnNum", 30}, {"turnToNextEvent", 1}});
        std::vector<std::string> paths = {"/techesArray/18/1", "/techesArray/31/1", "/buildsArray/0/1",
                                          "/buildsArray/11/1"};
        for (const auto& item : good.items())
            paths.push_back("/" + item.key());

        // With the 136 keys of a save and four array entries there are 140 paths, and nine values
        // for each make 1260 tries in a region. Replacing a whole array by a single value is among
        // them.
        for (const std::string& path : paths)
            for (const json& extreme : extremes) {
                json saved = good;
                saved[json::json_pointer(path)] = extreme;
                if (!findDamage(saved).empty())
                    continue;
                store(saved);
                MainMenu::profilesMenu->panels[0]->update();
                MainMenu::profilesMenu->panels[0]->startProfile();
                if (game->dialogButtons() > 0)
                    game->tapDialogButton(0);
                MainMenu::village->nextTurn();
                MainMenu::village->openTechMenu();
                MainMenu::village->openBuildMenu();
                MainMenu::village->openInfoMenu();
                // The addition is done in double, where 2147483647 + 1 does not overflow, and the
                // result then passes through whole before it is compared.
                ASSERT_EQ(Village::turnNum, whole(saved["turnNum"].get<double>() + 1)) << path << " was " << extreme;
                ScoreWindow::exit();
                // The save written by this turn must pass the same check, or a game that was
                // accepted once could not be loaded the next time.
                ASSERT_EQ(findDamage(stored()), "") << path << " was " << extreme;
                ASSERT_THAT(takeWarnings(), IsEmpty()) << path << " was " << extreme;
            }
    }
}

TEST_F(SaveSlots, AFailedWriteKeepsTheOldGameAndIsToldAtEveryTurnUntilItClears) {
    startGame();
    endTurn();
    storage.refusing = true;
    EventManager::turnToNextEvent = 1;
    endTurn();
    EXPECT_TRUE(game->shows(Notices::saveFailed));
    EXPECT_EQ(EventManager::turnToNextEvent, 7) << "the turn keeps its event";

    closeDialogs();
    game->frames(noticeFrames);
    EXPECT_FALSE(game->shows(Notices::saveFailed)) << "it goes by itself";
    endTurn();
    EXPECT_TRUE(game->shows(Notices::saveFailed)) << "and comes again at the next failed turn";
    EXPECT_EQ(stored()["turnNum"], 2);
    // Two turns have failed by now and the notice came at both, but the warning is expected once.
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("could not be written")));

    closeDialogs();
    storage.refusing = false;
    endTurn();
    // Turns 3 and 4 were never written. The slot goes straight from turn 2 to turn 5, since a save
    // holds the whole game and needs none of those between.
    EXPECT_EQ(stored()["turnNum"], 5);
    EXPECT_FALSE(game->shows(Notices::saveFailed)) << "a save that works again takes it away at once";

    // Storage works here; it is the running game that is made invalid. The save must therefore
    // check its own data by the rules for loading before it writes, and report the field it
    // rejects.
    Village::terrType = 7;
    ProfilesMenu::save();
    EXPECT_TRUE(game->shows(Notices::saveFailed));
    EXPECT_EQ(stored()["terrType"], 1) << "a game that would not load replaces none that does";
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("terrType")));
}

TEST_F(SaveSlots, AFailedSaveClaimsAnEarlierSaveOnlyWhereTheSlotStillHoldsOneOfThisGame) {
    // A record is longer than 900 characters, so this one breaks off inside the JSON.
    const std::string torn = recordOf(secondTurn()).substr(0, 900);
    const auto loaded = [this] {
        secondTurn();
        loadGame();
        closeDialogs();
    };
    // The expected notice depends on what the slot holds for the running game. firstSaveFailed
    // belongs to a game that has not been saved yet, saveFailed to one whose earlier save is still
    // there, and lastSaveGone to one whose save has been torn, replaced or removed since. A
    // restarted game counts the save from before its restart as its own.
    const struct {
        const char* game;
        std::function<void()> start;
        const std::string& notice;
    } cases[] = {
        {"new", [this] { startGame(); }, Notices::firstSaveFailed},
        {"new, over a damaged record",
         [&] {
             storage.records["Profile1"] = torn;
             launch();
             startGame();
             takeWarnings();
         },
         Notices::firstSaveFailed},
        {"loaded", loaded, Notices::saveFailed},
        {"restarted, whose slot holds it as it was before",
         [&] {
             loaded();
             MainMenu::profilesMenu->restartGame();
             closeDialogs();
         },
         Notices::saveFailed},
        {"loaded, whose file another hand tore",
         [&] {
             loaded();
             storage.records["Profile1"] = torn;
         },
         Notices::lastSaveGone},
        {"loaded, whose file another hand replaced with another whole game",
         [&] {
             loaded();
             // The other game is complete and passes the check, so only its differing content
             // tells that it is not the save that was loaded.
             json other = stored();
             other["tribeName"] = "other";
             store(other);
         },
         Notices::lastSaveGone},
        {"new and saved once, whose folder went away",
         [&] {
             startGame();
             endTurn();
             storage.records.clear();
         },
         Notices::lastSaveGone},
    };
    for (const auto& [which, start, notice] : cases) {
        SCOPED_TRACE(which);
        storage.records.clear();
        launch();
        start();
        // Writes are refused for this one turn only, because the start functions above need theirs
        // to succeed.
        storage.refusing = true;
        endTurn();
        storage.refusing = false;
        // notice is a reference to one of the Notices strings, so comparing addresses finds the
        // expected entry. All the other failure notices must be absent.
        for (const std::string* shown : failureNotices)
            EXPECT_EQ(game->shows(*shown), shown == &notice) << *shown;
        takeWarnings();
    }
}

TEST_F(SaveSlots, WhatAnotherHandPutInTheSlotIsKeptAsideBeforeTheSaveTakesItsPlace) {
    json other = secondTurn();
    other["tribeName"] = "other";
    const std::string otherGame = recordOf(other);
    const struct {
        const char* which;
        std::function<void()> start;
        std::string planted;
    } cases[] = {
        {"another game over the loaded one", [this] { loadGame(); }, otherGame},
        {"a torn file over the loaded one", [this] { loadGame(); }, otherGame.substr(0, 900)},
        {"a game where the new one found none", [this] { startGame(); }, otherGame},
    };
    for (const auto& [which, start, planted] : cases) {
        SCOPED_TRACE(which);
        storage.records.clear();
        secondTurn();
        storage.setAsideTexts.clear();
        start();
        closeDialogs();
        // The record changes after the game has loaded or started, so the slot no longer holds
        // what the game knows of it. The next save has to look at the slot again before writing.
        storage.records["Profile1"] = planted;
        endTurn();
        EXPECT_EQ(stored()["tribeName"], "");
        EXPECT_THAT(storage.setAsideTexts, ElementsAre(planted));
        EXPECT_TRUE(game->shows(Notices::otherSaveKept));
        EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("kept aside")));

        closeDialogs();
        game->frames(noticeFrames);
        endTurn();
        EXPECT_EQ(storage.setAsideTexts.size(), 1) << "its own save it replaces";
        EXPECT_FALSE(game->shows(Notices::otherSaveKept));
        ScoreWindow::exit();
    }

    // The stat record gets the same care as a slot: foreign text found there is set aside when the
    // game flushes its own values.
    storage.records["stat"] = R"({"theirs": 1})";
    Preloader::statProfileObject->set("ours", 1);
    Preloader::statProfileObject->flush();
    EXPECT_THAT(storage.setAsideTexts, Contains(R"({"theirs": 1})"));
    EXPECT_EQ(json::parse(storage.records["stat"])["ours"], 1);
    takeWarnings();
}

TEST_F(SaveSlots, AnotherHandsGameThatCannotBeKeptAsideStaysAndTheSaveFails) {
    json other = secondTurn();
    other["tribeName"] = "other";
    loadGame();
    closeDialogs();
    store(other);
    // If the foreign game cannot be set aside, the save has to be given up. Writing all the same
    // would destroy the only copy of it.
    storage.settingAsideFails = true;
    endTurn();
    EXPECT_EQ(stored(), other);
    EXPECT_TRUE(game->shows(Notices::lastSaveGone)) << "the loaded game was saved before";
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("could not be written")));
}

TEST_F(SaveSlots, ASaveThatCannotSeeTheSlotTouchesNothingAndSaysNothingOfItsEarlierTurns) {
    // An unreadable slot gives saveFailedUnreadable to a game that was saved before, but
    // firstSaveFailed to a new one, which has no earlier save to speak of. The field saved selects
    // which of the two kinds of game is set up.
    const struct {
        const char* which;
        bool saved;
        std::function<void()> trouble;
        const std::string& notice;
    } cases[] = {
        {"another copy holds the saves", true, [this] { storage.inUse = storage.refusing = true; },
         Notices::saveFailedInUse},
        {"the slot cannot be read", true, [this] { storage.unreadable.insert("Profile1"); },
         Notices::saveFailedUnreadable},
        {"a new game whose slot cannot be read", false, [this] { storage.unreadable.insert("Profile1"); },
         Notices::firstSaveFailed},
    };
    for (const auto& [which, saved, trouble, notice] : cases) {
        SCOPED_TRACE(which);
        storage.records.clear();
        launch();
        if (saved) {
            secondTurn();
            loadGame();
            closeDialogs();
        } else {
            startGame();
        }
        // Taken before the trouble begins. Comparing the whole map afterwards shows that no record
        // was changed, added or removed.
        const auto before = storage.records;
        trouble();
        endTurn();
        EXPECT_EQ(storage.records, before);
        EXPECT_THAT(storage.setAsideTexts, IsEmpty());
        // A fresh value drops the flags together with the records, so the trouble of one case
        // cannot reach the next. The notices are on the screen already and are not affected.
        storage = {};
        for (const std::string* shown : failureNotices)
            EXPECT_EQ(game->shows(*shown), shown == &notice) << *shown;
        takeWarnings();
    }
}

TEST_F(SaveSlots, ASlotThatCannotBeReadIsShownSoAndNoGameTakesItsPlace) {
    const std::string saved = recordOf(secondTurn());
    storage.unreadable.insert("Profile1");
    openSlots();
    // The unreadable slot has a row of its own kind. It is not among the three empty ones, so no
    // new game is offered there, and it has no delete button.
    EXPECT_EQ(timesShown(Strings::unreadableProfileString), 1);
    EXPECT_EQ(emptyRows(), 3);
    EXPECT_EQ(timesShown(platform().system.upperCase(Strings::deleteButtonString)), 0);
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("cannot be read")));

    // Even a game started there keeps it: untouched while it cannot be read, and aside once it can.
    game->tapText(Strings::backButtonString);
    startGame();
    endTurn();
    EXPECT_EQ(storage.records.at("Profile1"), saved);
    EXPECT_TRUE(game->shows(Notices::firstSaveFailed));
    storage.unreadable.clear();
    closeDialogs();
    endTurn();
    EXPECT_THAT(storage.setAsideTexts, ElementsAre(saved));
    // Turn 2 could not be written, so the first save of the new game is that of turn 3, made only
    // after the old record was set aside.
    EXPECT_EQ(stored()["turnNum"], 3);
    EXPECT_TRUE(game->shows(Notices::otherSaveKept));
    EXPECT_THAT(takeWarnings(), Contains(HasSubstr("could not be read before, and is kept aside")));
}

TEST_F(SaveSlots, ADamagedRecordThatCannotBeKeptGivesWayToTheNewGameAndThePlayerIsTold) {
    storage.records["Profile1"] = "{\"saveData\": {";
    // A record that was damaged at launch is overwritten even if it cannot be set aside, unlike
    // the whole game of another hand two tests above. The player then gets a notice, and the
    // warnings name first the damage and then the loss.
    storage.settingAsideFails = true;
    launch();
    startGame();
    endTurn();
    EXPECT_EQ(stored()["turnNum"], 2);
    EXPECT_TRUE(game->shows(Notices::damagedNotKept));
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("cut short"), HasSubstr("lost")));

    closeDialogs();
    game->frames(noticeFrames);
    endTurn();
    EXPECT_FALSE(game->shows(Notices::damagedNotKept)) << "it is told once";
}

TEST_F(SaveSlots, StorageThatKeepsNothingIsToldOnceBeforeAnyGame) {
    EXPECT_FALSE(game->shows(Notices::storageRefused));
    storage.records.clear();
    // The notice comes with the launch itself, so the refusal must be in place before a new one.
    // It gives way to a game and does not return on the way back to the menu, while the failed
    // save in between has its own notice.
    storage.refusing = true;
    launch();
    EXPECT_TRUE(game->shows(Notices::storageRefused));
    game->frames(noticeFrames);
    startGame();
    EXPECT_FALSE(game->shows(Notices::storageRefused));
    endTurn();
    EXPECT_TRUE(game->shows(Notices::firstSaveFailed));
    takeWarnings();
    ScoreWindow::exit();
    EXPECT_FALSE(game->shows(Notices::storageRefused));
}

TEST_F(SaveSlots, DeleteEmptiesItsOwnRowOrSaysThatItFailed) {
    // Slots 1 and 4 hold the same game, which leaves two empty rows until one of them is deleted.
    storage.records["Profile4"] = recordOf(secondTurn());
    openSlots();
    storage.refusing = true;
    game->tapText(Strings::deleteButtonString);
    EXPECT_TRUE(game->shows(Notices::deleteFailed));
    EXPECT_EQ(emptyRows(), 2);
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("could not be deleted")));

    storage.refusing = false;
    // Two rows offer this button. The tap reaches the one of Profile4, and the checks below make
    // sure that the equal game in Profile1 survives.
    game->tapText(Strings::deleteButtonString);
    EXPECT_EQ(emptyRows(), 3);
    EXPECT_FALSE(storage.records.contains("Profile4"));
    EXPECT_TRUE(storage.records.contains("Profile1"));
}

TEST_F(SaveSlots, DeleteKeepsAsideAndTellsOfASaveThatAnotherHandPutInPlaceOfTheOneShown) {
    secondTurn();
    openSlots();
    // The list is already open and still shows the earlier game, so deleting has to compare the
    // record with the one shown. The foreign text leaves the slot, which is why all four rows are
    // empty, but it is kept aside.
    storage.records["Profile1"] = R"({"theirs": 1})";
    game->tapText(Strings::deleteButtonString);
    EXPECT_THAT(storage.setAsideTexts, ElementsAre(R"({"theirs": 1})"));
    EXPECT_EQ(emptyRows(), 4);
    EXPECT_TRUE(game->shows(Notices::otherKeptNotDeleted));
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("kept aside")));
}

TEST_F(SaveSlots, ADoubleTapOnPlayDeletesNoGame) {
    secondTurn();
    // Filling all four slots gives each row the buttons of a used slot, so a stray tap has
    // something to delete.
    for (const char* name : {"Profile2", "Profile3", "Profile4"})
        storage.records[name] = storage.records["Profile1"];
    const auto before = storage.records;

    // The button's top edge and its bottom edge.
    for (const Point play : {Point{693, 258.5}, Point{693, 306.5}}) {
        game->tap(play);
        ASSERT_TRUE(MainMenu::profilesMenu->visible());
        // The first tap has opened the slot list, and this one lands on whatever the list shows at
        // the same point.
        game->tap(play);
        game->tapText(Strings::backButtonString);
    }
    EXPECT_EQ(storage.records, before);
}

TEST_F(SaveSlots, ARowSumsItsGameUpAndShowsTheNameAsTyped) {
    json saved = secondTurn();
    saved.update({{"turnNum", 1234},
                  {"peopleNum", 25999},
                  {"finalfoodGrowNum", 0},
                  {"finalprodGrowNum", 0},
                  {"finalcultGrowNum", 2.56},
                  {"finalPowerNum", 7},
                  {"tribeName", "a</font>b"}});
    store(saved);
    // The second slot differs in its food yield alone, so texts shared by both rows appear twice
    // and those of the food yield once.
    saved.update({{"finalfoodGrowNum", 3}});
    storage.records["Profile2"] = recordOf(saved);
    openSlots();

    // Numbers are cut and not rounded: 1234 gives 1.2K, 25999 gives 25K and 2.56 gives +2.5. The
    // tag in the name must show as plain text and not act as markup.
    for (const char* text : {"TURNO\n1.2K", "25K", "+0", "+2.5", "7", "a</font>b"})
        EXPECT_EQ(timesShown(text), 2) << text;
    // The food yield of 0 stands without a sign, while the production yield of 0 in both rows
    // reads +0.
    EXPECT_EQ(timesShown("0"), 1);
    EXPECT_EQ(timesShown("+3"), 1);
}

TEST_F(SaveSlots, ARowShowsInfinityAndANameFromAFileOnOneLine) {
    json saved = secondTurn();
    // The line feed, the control character U+0007 and the line separator U+2028 each become one
    // space, so the shown name ends in a space.
    saved.update({{"finalcultGrowNum", "Infinity"},
                  {"finalPowerNum", "Infinity"},
                  {"tribeName", "Los\ndel\u0007r\u00edo\u2028"}});
    store(saved);
    openSlots();

    EXPECT_EQ(timesShown("+\u221e"), 1);
    EXPECT_EQ(timesShown("\u221e"), 1);
    for (const ShownText& shown : game->texts()) {
        if (shown.text.starts_with("Los")) {
            EXPECT_EQ(shown.text, "Los del r\u00edo ");
            EXPECT_FALSE(shown.overflows || shown.lacksGlyph);
        }
    }
    // The loop above passes if it finds no such name at all, so this makes sure that it was shown.
    EXPECT_EQ(timesShown("Los del r\u00edo "), 1);
}

} // namespace
