/*
 * Looks at the village screen as a whole: which view is open, which button is lit, what stands on
 * each region's map, when the picture is redrawn, and how map objects are saved. The views and
 * buttons are shared static objects, so each tap starts from the state the previous one left. Map
 * contents are read from the one array that holds the objects in their saved order.
 */
#include "village/village_test.h"

#include "engine/movie_clip.h"
#include "flow/game_menu.h"
#include "flow/help_menu.h"
#include "flow/info_menu.h"
#include "flow/profiles_menu.h"
#include "flow/tutorial.h"
#include "research/buildings.h"
#include "research/technologies.h"
#include "shell/main_menu.h"
#include "text/strings.h"
#include "ui/super_quad.h"
#include "village/evolution.h"
#include "village/map_manager.h"

#include <map>

namespace {

using Counts = std::map<std::string, int>;

Counts objectsOnTheMap() {
    Counts counts;
    for (const MapObject* object : MapManager::mapManagerArray)
        if (object->drawn() && object->onScreen())
            counts[object->assetName] += static_cast<int>(object->children().size());
    return counts;
}

} // namespace

using VillageScreenTest = VillageTest;

TEST_F(VillageScreenTest, OneViewIsOpenAtATime) {
    const std::vector<std::pair<SuperButton*, Node*>> views = {
        {Village::techButton, MainMenu::technologies}, {Village::buildButton, MainMenu::buildings},
        {Village::evolButton, MainMenu::evolution},    {Village::infoopenButton, MainMenu::infoMenu},
        {Village::helpMenuButton, MainMenu::helpMenu}, {Village::settlementButton, Village::mapCont},
    };
    for (const auto& [tapped, unused] : views) {
        game->tap(*tapped);
        // Every view is checked after every tap, which catches one left open as well as one that
        // failed to open. The info button never turns yellow, even while its view is open.
        for (const auto& [button, view] : views) {
            EXPECT_EQ(view->visible(), button == tapped);
            EXPECT_EQ(button->yellow(), button == tapped && button != Village::infoopenButton);
        }
    }

    game->tap(*Village::techButton);
    game->tap(*Village::gameMenuButton);
    // The game menu lies over the map, so opening it from technologies closes that view and shows
    // the map, without lighting the settlement button.
    EXPECT_TRUE(MainMenu::gameMenu->visible() && MainMenu::block->visible() && Village::mapCont->visible());
    EXPECT_TRUE(Village::gameMenuButton->yellow());
    EXPECT_FALSE(Village::settlementButton->yellow() || MainMenu::technologies->visible());
}

TEST_F(VillageScreenTest, TheTopBarLetsTapsThroughToTheTopOfACloseButton) {
    game->tap(*Village::evolButton);
    game->tap(Point{772, 62});
    EXPECT_FALSE(Village::isAnyMenuOpened());
}

TEST_F(VillageScreenTest, EachRegionShowsItsOwnMapAndButtons) {
    tapPlus(lands::wood);
    tapPlus(lands::wood);
    EXPECT_EQ(objectsOnTheMap(), (Counts{{"wave", 23}, {"manCenter", 3}, {"manWood", 2}}));
    const Node& mirrored = *MapManager::manWoodB->children().front();
    // Compares the box as placed on the screen, so that whatever mirroring and the parents do to
    // the position is included.
    EXPECT_DOUBLE_EQ(mirrored.placementOnScreen().place(mirrored.box()).x, MapManager::manWoodB->baseX - 5);

    // The region is set before the restart, which has to start the new game from it.
    Village::terrType = Region::east;
    MainMenu::profilesMenu->restartGame();
    tapPlus(lands::wood);
    EXPECT_EQ(objectsOnTheMap(),
              (Counts{{"wave", 14}, {"sheep1", 6}, {"sheep2", 3}, {"man2Center", 3}, {"man2Agra", 1}}));
    EXPECT_EQ(Village::mapCont->children().size(), 1U);
    game->tap(Point{300, 570});
    EXPECT_TRUE(MainMenu::helpMenu->visible()) << "help takes the place of evolution";
}

TEST_F(VillageScreenTest, TheMapAndItsBobbingBubbleChangeOnlyInTheFramesInWhichTheFiguresStep) {
    launch("es", {.drawn = true});
    startGame();
    closeDialogs();
    // Without the open hint the frame count would say nothing about the bubble.
    ASSERT_TRUE(Tutorial::hint19->drawn() && game->shows(::Strings::hint14));
    // A reference, so it follows the running total; the copy taken before each frame is what it is
    // compared with.
    const long long& presented = game->device().canvas().pixelsPresented;
    int changedFrames = 0;
    for (int frame = 0; frame < 2 * framesPerSecond; ++frame) {
        const long long before = presented;
        game->frames(1);
        changedFrames += static_cast<int>(presented != before);
    }
    // A bubble moving in frames of its own would raise the count above the figures' steps.
    EXPECT_EQ(changedFrames, 2 * MovieClip::rate);
}

// A save knows an object only by its index, so an object inserted into the array shifts all that
// follow and changes what existing saves show. One flag is set at a time, and the round trip
// proves that loading also hides the rest.
TEST_F(VillageScreenTest, TheSavedMapKeepsItsOrder) {
    const std::vector<std::pair<std::size_t, MapObject*>> places = {
        {4, MapManager::building6},        {8, MapManager::building99}, {19, MapManager::building108},
        {21, MapManager::wave1},           {59, MapManager::manMountA}, {77, MapManager::manWoodA2},
        {94, MapManager::constractCloud3},
    };
    for (const auto& [index, object] : places) {
        SavedArrays saved;
        saved.mapManagerArray.resize(MapManager::objectCount);
        saved.mapManagerArray[index] = true;
        MapManager::loadAllObjects(saved);
        EXPECT_TRUE(object->visible()) << index;

        SavedArrays again;
        MapManager::saveAllObjects(again);
        EXPECT_EQ(again.mapManagerArray, saved.mapManagerArray);
    }
}
