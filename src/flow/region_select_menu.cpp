/*
 * Lets the player pick the region of a new game from two cards and look up what each region
 * offers. The cards come from one table, and `addCard` turns an entry into pictures, dates and a
 * launch button. Tapping a picture describes it in the three texts below the cards, which both
 * cards share. A launch stores the region in `GameState` and passes on to the new-game menu, while
 * the back button returns to the save slots.
 */
#include "flow/region_select_menu.h"

#include "flow/create_game_menu.h"
#include "flow/menu_parts.h"
#include "flow/profiles_menu.h"
#include "shell/main_menu.h"
#include "shell/preloader.h"
#include "text/strings.h"
#include "ui/colors.h"
#include "ui/super_button.h"
#include "ui/super_image.h"
#include "ui/super_text.h"
#include "village/game_state.h"

#include <array>

namespace {

constexpr const char* atlas = "CreateGameAtlas";
constexpr double iconSide = 50;
// The shifts from `offCentre` are measured on an icon of 40, but the icons here are 50 wide, so
// each shift grows by 1.25.
constexpr double iconScale = iconSide / 40;

/// A picture that describes itself when tapped.
struct Exhibit {
    const char* picture;
    // Pointers and not copies, so the texts are read when a card is built and not when the table
    // is initialised, which may be before the strings are ready.
    const std::string *title, *description, *req;
};

struct Card {
    double x;
    Color color;
    const std::string *name, *start, *finish;
    Exhibit land;
    /// Two rows of three.
    std::array<Exhibit, 6> technologies;
    // A member function, so that one table can serve both cards; `addCard` binds it to the menu.
    void (RegionSelectMenu::*launch)();
};

// The number picks the three strings, so `TECHNOLOGY("Tech011", 11)` points to
// `tech11TitleTooltipString` and its two companions. The picture is given separately because its
// name is padded with zeros.
#define TECHNOLOGY(picture, number)                                                                                    \
    {                                                                                                                  \
        picture, &Strings::tech##number##TitleTooltipString, &Strings::tech##number##DescTooltipString,                \
            &Strings::tech##number##ReqTooltipString                                                                   \
    }

const std::array<Card, 2> cards = {{
    {.x = 28,
     .color = 0xEFDE0C,
     .name = &Strings::regionTitle1String,
     .start = &Strings::regionAfricaStartNumString,
     .finish = &Strings::regionAfricaFinishNumString,
     .land = {"regAfrica", &Strings::regionTitle1String, &Strings::regionDesc1String12,
              &Strings::regionAfricaReqString},
     .technologies = {{TECHNOLOGY("Tech001", 1), TECHNOLOGY("Tech011", 11), TECHNOLOGY("Tech004", 4),
                       TECHNOLOGY("Tech005", 5), TECHNOLOGY("Tech007", 7), TECHNOLOGY("Tech008", 8)}},
     .launch = &RegionSelectMenu::launchAfricaGame},
    {.x = 412,
     .color = 0xED4545,
     .name = &Strings::regionTitle2String,
     .start = &Strings::regionEastStartNumString,
     .finish = &Strings::regionEastFinishNumString,
     .land = {"regEast", &Strings::regionTitle2String2, &Strings::regionDesc1String22, &Strings::regionEastReqString},
     .technologies = {{TECHNOLOGY("Tech101", 101), TECHNOLOGY("Tech103", 103), TECHNOLOGY("Tech121", 121),
                       TECHNOLOGY("Tech116", 116), TECHNOLOGY("Tech119", 119), TECHNOLOGY("Tech124", 124)}},
     .launch = &RegionSelectMenu::launchFEastGame},
}};

#undef TECHNOLOGY

/// Three icons are painted off their centre, to fit the research screen's frames. In a grid that would show.
Point offCentre(std::string_view picture) {
    // The answer is how far the picture lies off its centre, and `addCard` subtracts it. Some
    // shifts hold for only one of the two picture sets, so a redrawn icon needs checking with
    // `isHD` both on and off.
    if (picture == "Tech004")
        return {-1, Preloader::isHD ? 0.0 : -2.0};
    if (picture == "Tech008")
        return {-1, 0};
    return {picture == "Tech011" && Preloader::isHD ? 4.0 : 0.0, 0};
}

void addExhibit(Node& card, const Exhibit& exhibit, const char* atlasName, const Box& box) {
    card.add<SuperImage>(exhibit.picture, atlasName, box.x, box.y, box.width, box.height)
        .addToolTip({*exhibit.title, *exhibit.description, *exhibit.req}, TooltipKind::region);
}

void addDate(Node& card, Point place, const std::string& title, Color color, const std::string& date) {
    Node& plate = card.add<SuperSprite>(place.x, place.y);
    plate.add<SuperImage>("regionsMiniBack", atlas);
    plate.add<SuperText>(title, color, 0, 3, TextStyle::MiniColor, 110, 17);
    plate.add<SuperText>(date, Colors::BLACK_COLOR, 0, 25, TextStyle::MainM, 110, 30);
}

void addCard(RegionSelectMenu& menu, const Card& rule) {
    Node& card = menu.add<SuperSprite>(rule.x, 80);
    addExhibit(card, rule.land, atlas, {10, 70, 0, 0});
    // Both layouts are centred on the same height: 3 + 58 / 2 and 17 + 30 / 2 are both 32. A name
    // with a line break would not fit the lower, shorter box.
    const bool twoLines = rule.name->find('\n') != std::string::npos;
    card.add<SuperText>(*rule.name, rule.color, 10, twoLines ? 3 : 17, TextStyle::Color, 340, twoLines ? 58 : 30);
    addDate(card, {240, 70}, Strings::regionStartTitleString, rule.color, *rule.start);
    addDate(card, {240, 140}, Strings::regionFinishTitleString, rule.color, *rule.finish);
    for (int index = 0; index < 6; ++index) {
        const int column = index % 3;
        const int row = index / 3;
        const Exhibit& icon = rule.technologies[index];
        // Tech004 stands at index 2, so column 2, row 0 puts it at (132, 230). Without HD its
        // shift of (-1, -2) moves it to (133.25, 232.5).
        const Point shift = offCentre(icon.picture);
        addExhibit(card, icon, "IconsAtlas",
                   {20 + 56 * column - shift.x * iconScale, 230 + 56 * row - shift.y * iconScale, iconSide, iconSide});
    }
    // The button keeps a reference to the table entry and calls through it long after this
    // function has returned. That holds because `cards` lives as long as the program; a temporary
    // `Card` must not be passed in.
    card.add<SuperButton>(*rule.name, 250, 260, [&menu, &rule] { (menu.*rule.launch)(); });
}

} // namespace

RegionSelectMenu::RegionSelectMenu() {
    add<SuperImage>("regionsBack", atlas);
    addMenuTitle(*this, Strings::regionTitleMainString);
    for (const Card& card : cards)
        addCard(*this, card);

    const TooltipFields fields = addMenuTooltipFields(*this, {130, 470, 620, 100});
    regionAddonTextTitle = fields.title;
    regionAddonTextDesc = fields.description;
    regionAddonTextReq = fields.req;

    addBackButton(*this, [this] { backToProfiles(); });
    hide();
}

void RegionSelectMenu::show() {
    setVisible(true);
    // Replaces what the last tapped picture left in the shared texts with a general prompt, and
    // empties the title and the requirement.
    uiHost().tooltipFields(TooltipKind::region).show({"", Strings::tooltipRegDef, ""});
}

void RegionSelectMenu::hide() { setVisible(false); }

void RegionSelectMenu::backToProfiles() {
    // The slot stays chosen, which does no harm because CREATE and START each choose again.
    hide();
    MainMenu::profilesMenu->show();
}

void RegionSelectMenu::goAfrica() { launch(Region::africa); }

void RegionSelectMenu::launchFEastGame() { launch(Region::east); }

void RegionSelectMenu::launch(int region) {
    // The region has to be stored before the next menu opens, since the start of the game asks for
    // it and not for the card that was tapped.
    GameState::terrType = region;
    hide();
    MainMenu::createGameMenu->show();
}
