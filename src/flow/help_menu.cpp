/*
 * Lays out six tips over one painted background and fits the sixth to the region each time the
 * screen is shown. The constructor places everything once and leaves the screen hidden. `show`
 * must therefore run after the region is known, and `close` leaves the way back to
 * `Village::openSettlementMenu`.
 */
#include "flow/help_menu.h"

#include "text/strings.h"
#include "ui/colors.h"
#include "ui/super_button.h"
#include "ui/super_image.h"
#include "ui/super_text.h"
#include "village/village.h"

namespace {

/// The corner of a tip's scene; the tips count from 1.
constexpr Point sceneOf(int tip) {
    // Rows of three, counted from 0: tip 5 gives row 4 / 3 = 1 and column 4 % 3 = 1, so its corner
    // is (275, 313).
    const int row = (tip - 1) / 3;
    const int column = (tip - 1) % 3;
    return {13.0 + 262 * column, 83.0 + 230 * row};
}

SuperText* addTip(Node& screen, int tip, const std::string& text) {
    const Point scene = sceneOf(tip);
    return &screen.add<SuperText>(text, Colors::BLACK_COLOR, scene.x + 2, scene.y + 162, TextStyle::MainM, 246, 58,
                                  TextOptions{.spacing = 2});
}

} // namespace

HelpMenu::HelpMenu() {
    add<SuperImage>("helpBackgroundPic", "OtherMenu2Atlas", -1, 56);
    helpAddon = &add<SuperImage>("helpAddon", "OtherMenu2Atlas", sceneOf(6).x, sceneOf(6).y);
    addTip(*this, 1, Strings::help1String);
    addTip(*this, 2, Strings::help2String);
    addTip(*this, 3, Strings::help3String);
    addTip(*this, 4, Strings::help4String);
    addTip(*this, 5, Strings::help52String);
    // Empty for now, because the text depends on the region, which can change between two
    // showings. `show` fills it.
    help6Text = addTip(*this, 6, "");
    // The caption of the button that the third scene shows.
    add<SuperText>(Strings::endTurnButtonString, Colors::BLACK_COLOR, sceneOf(3).x + 39, sceneOf(3).y + 103,
                   TextStyle::Big, 168, 25);
    closeButton = &add<SuperButton>(
        "", 754, 59, [this] { close(); }, ButtonKind::Close);
    setVisible(false);
}

void HelpMenu::show() {
    const bool east = Village::isEast();
    help6Text->setText(east ? Strings::help6String2 : Strings::help6String);
    helpAddon->setVisible(east);
    setVisible(true);
}

void HelpMenu::hide() { setVisible(false); }

void HelpMenu::close() { Village::openSettlementMenu(); }
