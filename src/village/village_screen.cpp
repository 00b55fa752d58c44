/*
 * Builds the nodes of the village screen and lays them out for the region. The constructor makes
 * the layers first and then fills them, since the builders reach the containers through static
 * pointers. A table joins each land to its two button handlers and its places, so that
 * construction and placement run over the same entries. After that, genereWorld picks the map
 * picture and the positions, buttonsConfig arranges the bottom buttons, and the visibility update
 * shows or hides panels by capacity.
 */
#include "engine/timer.h"
#include "shell/preloader.h"
#include "text/strings.h"
#include "ui/super_button.h"
#include "ui/super_image.h"
#include "ui/super_quad.h"
#include "ui/super_text.h"
#include "village/const.h"
#include "village/lands.h"
#include "village/map_manager.h"

namespace {

constexpr const char* atlas = "CityGraphic1Atlas";
constexpr double endTurnMilliseconds = 1333;

// Ties a land to the handlers of its buttons and to the place of its panel in each region. Left
// out, `east` repeats `africa`, as it does for the plant, whose panel genereWorld hides in the
// East.
struct LandPanel {
    const Land& land;
    void (Village::*plus)();
    void (Village::*minus)();
    Point africa;
    Point east = africa;
};

constexpr std::array<LandPanel, 6> landPanels = {{
    {lands::wood, &Village::addAtWoodFunction, &Village::removeFromWoodFunction, {285, 165}, {557, 491}},
    {lands::savanna, &Village::addAtSavannaFunction, &Village::removeFromSavannaFunction, {290, 378}, {557, 219}},
    {lands::river, &Village::addAtRiverFunction, &Village::removeFromRiverFunction, {564, 280}, {18, 491}},
    {lands::plant, &Village::addAtPlantFunction, &Village::removeFromPlantFunction, {564, 200}},
    {lands::mount, &Village::addAtMountFunction, &Village::removeFromMountFunction, {2, 262}, {16, 254}},
    {lands::desert, &Village::addAtDesertFunction, &Village::removeFromDesertFunction, {2, 410}, {286, 491}},
}};

const char* panelPicture(Resource resource) {
    if (resource == Resource::food)
        return "foodPanel";
    return resource == Resource::production ? "prodPanel" : "cultPanel";
}

// Shifts a coordinate only when the HD flag is set: 436 + inHD(2) is 438 then and 436 otherwise.
double inHD(double nudge) { return Preloader::isHD ? nudge : 0; }

SuperText* addReadout(Node& parent, const Box& box, TextStyle style = TextStyle::Main,
                      Color color = Const::GREY_COLOR_TEXT) {
    return &parent.add<SuperText>("", color, box.x, box.y, style, box.width, box.height);
}

// The callback keeps a reference to the village, so it must not be called once the village is
// gone. The buttons and the timer that get such callbacks are nodes inside that same village.
Callback bound(Village& village, void (Village::*operation)()) {
    return [&village, operation] { (village.*operation)(); };
}

/// The x of the nth screen button of the bottom bar, from 0.
double buttonX(int place) { return 5 + 85 * place; }

SuperButton* addScreenButton(const std::string& caption, int place, const Callback& open, bool blinks = false) {
    return &Village::interfaceCont->add<SuperButton>(caption, buttonX(place), 546, open, ButtonKind::Normal,
                                                     ButtonOptions{.isActivable = true, .isSplashble = blinks});
}

} // namespace

Village::Village() {
    mapCont = &add<SuperSprite>();
    mapManager = &add<MapManager>();
    miniPanelsCont = &add<SuperSprite>();
    interfaceCont = &add<SuperSprite>();
    makePanels();
    makeTopBar();
    makeBottomBar();
    endTurnTimer = &add<Timer>(endTurnMilliseconds, bound(*this, &Village::endTurnTimeFunc));
    hide();
}

// The static pointers outlive the object. With back0 cleared, clearWorld does not dispose a
// picture that is already gone when the next village is set up, and with endTurnTimer cleared,
// cancelEndTurn returns at once.
Village::~Village() {
    inGame = false;
    back0 = nullptr;
    endTurnTimer = nullptr;
}

void Village::makePanels() {
    centerPanel = &miniPanelsCont->add<SuperSprite>();
    centerPanel->add<SuperImage>("centerPanel", atlas);
    workersAtCenterText = addReadout(*centerPanel, {5, 13, 50, 15});
    powerAtCenterText = addReadout(*centerPanel, {92, 13, 58, 15});

    for (const LandPanel& entry : landPanels) {
        auto& panel = miniPanelsCont->add<SuperSprite>();
        // The lands are shared objects that outlive the screen, and building a village points them
        // at its own panel and texts. This has to happen before genereWorld or the visibility
        // update runs, as both go through `panel`.
        entry.land.panel = &panel;
        panel.add<SuperImage>(panelPicture(entry.land.resource), atlas);
        entry.land.workersText = addReadout(panel, {37, 13, 74, 15});
        entry.land.yieldText = addReadout(panel, {180, 13, 50, 15});
        // The buttons come last, or the box of the text between them would take taps meant for them.
        panel.add<SuperButton>("", 1, 3, bound(*this, entry.plus), ButtonKind::Plus);
        panel.add<SuperButton>("", 108, 1, bound(*this, entry.minus), ButtonKind::Minus);
    }
}

void Village::makeTopBar() {
    Node& bar = *interfaceCont;
    topPanel = &bar.add<SuperImage>("topPanel", atlas, -5, -4, 820, 76);
    // Only the beam takes taps. The rest of the picture hangs over the close buttons of the screens below.
    topPanel->setTouchable(false);
    bar.add<SuperQuad>(-5, -4, 820, 60);

    yearNumText = addReadout(bar, {20, 13, 90, 36}, TextStyle::Main, Const::BLACK_COLOR);
    infoDescPeople = addReadout(bar, {175, 9, 74, 36});
    infoDescFood = addReadout(bar, {302, 16, 50, 17});
    infoDescProduction = addReadout(bar, {436 + inHD(2), 9, 50, 36});
    infoDescCulture = addReadout(bar, {562 + inHD(4), 9, 50, 36});
    infoDescPower = addReadout(bar, {675 + inHD(6), 14, 65, 25}, TextStyle::Big);
    infoopenButton = &bar.add<SuperButton>("", 754, 7, bound(*this, &Village::openInfoMenu), ButtonKind::Plus);
    infoopenButton->setClicks(true);
}

void Village::makeBottomBar() {
    Node& bar = *interfaceCont;
    lowPanel = &bar.add<SuperImage>("lowPanel", atlas, -5, 538, 820, 73);
    settlementButton = addScreenButton(Strings::settlementButtonString, 0, openSettlementMenu);
    techButton = addScreenButton(Strings::techButtonString, 1, bound(*this, &Village::openTechMenu), true);
    buildButton = addScreenButton(Strings::buildButtonString, 2, bound(*this, &Village::openBuildMenu), true);
    evolButton = addScreenButton(Strings::evolButtonString, 3, bound(*this, &Village::openEvolMenu), true);
    helpMenuButton = addScreenButton(Strings::helpButtonString, 4, bound(*this, &Village::openHelpMenu));
    gameMenuButton = addScreenButton(Strings::menuButtonString, 5, bound(*this, &Village::openGameMenu));
    settlementButton->setYellow(true);

    infoDescTurns = addReadout(bar, {540 + inHD(5), 549, 50, 36});
    endTurnButton = &bar.add<SuperButton>(Strings::endTurnButtonString, 617, 542,
                                          bound(*this, &Village::endTurnFunction), ButtonKind::Big);
}

void Village::genereWorld() {
    // Drops the previous picture first, so that setting up a world again does not stack two maps.
    clearWorld();
    if (isEast()) {
        back0 = &mapCont->add<SuperImage>("mapEast", atlas, -1, 51);
        centerPanel->moveTo(333, 265 - inHD(6));
        // The branch for Africa does not show the panel again. That is left to
        // allMiniPanelsVisibilityUpdate, which goes by the land's capacity.
        plantPanel->setVisible(false);
    } else {
        back0 = &mapCont->add<SuperImage>("mapAfrica", atlas, -1, 53);
        centerPanel->moveTo(315, 270);
    }
    for (const LandPanel& entry : landPanels) {
        const Point place = isEast() ? entry.east : entry.africa;
        entry.land.panel->moveTo(place.x, place.y);
    }
}

void Village::clearWorld() {
    // The pointer is emptied as the picture is disposed, so a second call finds null and does
    // nothing.
    if (back0 != nullptr)
        std::exchange(back0, nullptr)->dispose();
}

void Village::buttonsConfig() {
    gameMenuButton->setYellow(false);
    settlementButton->setYellow(true);
    evolButton->setVisible(!isEast());
    // Without the evolution button the two after it close the gap: help moves from place 4 to 3,
    // which is from x 345 to 260, and the menu button from 430 to 345.
    const int helpPlace = isEast() ? 3 : 4;
    helpMenuButton->setX(buttonX(helpPlace));
    gameMenuButton->setX(buttonX(helpPlace + 1));
}

void Village::allMiniPanelsVisibilityUpdate() {
    // The wood's panel stays in view even at a capacity of 0.
    for (const Land* land : lands::all)
        land->panel->setVisible(land == &lands::wood || land->capacity > 0);
}
