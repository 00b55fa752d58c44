/*
 * Turns the village's current figures into six boxes of text, one for each subject. The
 * constructor creates the boxes with their titles and keeps pointers to the empty descriptions.
 * `update` then has one function for each box put its text together from the static fields of
 * `Village`. Showing and updating are separate steps, so a caller that wants fresh numbers has to
 * call `update` as well as `show`.
 */
#include "flow/info_menu.h"

#include "flow/tutorial.h"
#include "shell/main_menu.h"
#include "text/strings.h"
#include "ui/colors.h"
#include "ui/hint.h"
#include "ui/super_button.h"
#include "ui/super_image.h"
#include "ui/super_text.h"
#include "village/village.h"

namespace {

// The labels bring their own spacing and line breaks, if any; nothing is put between a label and
// its number, here or in `plain`.
std::string amount(const std::string& label, double value) { return label + Village::KCheck(value); }

std::string plain(const std::string& label, int value) { return label + std::to_string(value); }

/// Each line break, with the blanks around it, becomes one blank.
std::string onOneLine(const std::string& text) {
    // A blank is added only if the line does not end in one already, so "a \n b" becomes "a b". An
    // empty line does not end in a blank, so a leading break survives as one blank and keeps the
    // year's suffix apart from its number. Runs of plain blanks shrink too.
    std::string line;
    for (const char character : text)
        if (character != ' ' && character != '\n')
            line += character;
        else if (!line.ends_with(' '))
            line += ' ';
    return line;
}

std::string peopleText() {
    return amount(Strings::peopleStatTitleTooltipString2, Village::peopleNum) +
           amount(Strings::peopleStatTitleTooltipString3, Village::maxPeopleNum) +
           amount(Strings::peopleStatTitleTooltipString4, Village::peopleGrowNum);
}

std::string foodText() {
    // What the people eat is counted from `whole(peopleNum)`, so it moves in steps of
    // `foodEatingBonus` and not with every fraction of a person.
    const std::string balance =
        amount(Strings::foodStatTitleTooltipString2, Village::finalfoodGrowNum) +
        amount(Strings::foodStatTitleTooltipString3, whole(Village::peopleNum) * Village::foodEatingBonus);
    // Each source yields its modifier times its amount: a modifier of 1.5 on 4 gives 6.
    const double wood = Village::foodAtWoodModNum * Village::foodFromWoodNum;
    // The labels do not keep to one source: `foodStatTitleTooltipString5` goes before the wood in
    // the East but before the plants elsewhere, where the wood has `foodStatTitleTooltipString9`.
    // A changed label therefore has to suit both branches. The plants' share is listed outside the
    // East only.
    const double savanna = Village::foodAtSavannaModNum * Village::foodFromSavannaNum;
    const double river = Village::foodAtRiverModNum * Village::foodFromRiverNum;
    const double plant = Village::foodAtPlantModNum * Village::foodFromPlantNum;
    // In the East the wood stands for the fields and the savanna for the meadows.
    if (Village::isEast())
        return balance + amount(Strings::foodStatTitleTooltipString5, wood) +
               amount(Strings::foodStatTitleTooltipString6, savanna) +
               amount(Strings::foodStatTitleTooltipString7, river);
    return balance + amount(Strings::foodStatTitleTooltipString9, wood) +
           amount(Strings::foodStatTitleTooltipString8, savanna) + amount(Strings::foodStatTitleTooltipString7, river) +
           amount(Strings::foodStatTitleTooltipString5, plant);
}

std::string productionText() {
    // What the people yield without being put to work: 20 people at a bonus of 0.1 and a modifier
    // of 1.5 give 3. Here `peopleNum` keeps its fraction, unlike in the food's balance.
    const double passive = Village::peopleNum * Village::passiveProdBonus * Village::prodModNum;
    return amount(Strings::prodStatTitleTooltipString2, Village::finalprodGrowNum) +
           amount(Strings::prodStatTitleTooltipString3, Village::prodSumNum) +
           amount(Strings::peopleStatTitleTooltipString8, passive) +
           amount(Strings::peopleStatTitleTooltipString9, Village::finalprodAtMountNum);
}

std::string cultureText() {
    const double passive = Village::peopleNum * Village::passiveCultBonus * Village::cultModNum;
    return amount(Strings::cultStatTitleTooltipString2, Village::finalcultGrowNum) +
           amount(Strings::cultStatTitleTooltipString3, Village::cultSumNum) +
           amount(Strings::cultStatTitleTooltipString4, Village::pointsNeedtoTechLevel) +
           plain(Strings::cultStatTitleTooltipString5, Village::techLevelNum) +
           amount(Strings::peopleStatTitleTooltipString7, passive) +
           amount(Strings::cultStatTitleTooltipString6, Village::finalcultAtDesertNum);
}

std::string strengthText() {
    // The risk is printed as it is stored, while the modifier is a factor around 1 and is turned
    // into a change in percent: 1.25 reads as 25, and 1 as 0.
    return amount(Strings::powerStatTitleTooltipString2, Village::finalPowerNum) +
           amount(Strings::powerStatTitleTooltipString3, Village::correntRisk) + "%" +
           amount(Strings::powerStatTitleTooltipString4, (Village::powerModNum - 1) * 100) + "%";
}

std::string turnsText() {
    return plain(Strings::turnStatTitleTooltipString2, Village::turnNum) +
           plain(Strings::turnStatTitleTooltipString3, whole(Village::yearNum)) + onOneLine(Village::yearSuffix());
}

/// Writes a box's title and answers its description.
SuperText* addBox(Node& screen, int row, int column, const std::string& title) {
    // Rows and columns count from 0, so row 1, column 2 puts the box at (536, 314). The two texts
    // are placed relative to the box and not to the screen.
    auto& box = screen.add<SuperSprite>(8 + 264 * column, 92 + 222 * row);
    box.add<SuperText>(title, Colors::GREEN_COLOR_TITLE, 40, 5, TextStyle::Color, 200, 30);
    return &box.add<SuperText>("", Colors::BLACK_COLOR, 15, 48, TextStyle::MainM, 228, 164,
                               TextOptions{.centred = false, .spacing = 2});
}

} // namespace

InfoMenu::InfoMenu() {
    add<SuperImage>("infoBackgroundPic", "OtherMenu1Atlas", -1, 56);
    infoDescPeople = addBox(*this, 0, 0, Strings::peopleStatTitleTooltipString1);
    infoDescFood = addBox(*this, 0, 1, Strings::foodStatTitleTooltipString1);
    infoDescProduction = addBox(*this, 0, 2, Strings::prodStatTitleTooltipString1);
    infoDescCulture = addBox(*this, 1, 0, Strings::cultStatTitleTooltipString1);
    infoDescPower = addBox(*this, 1, 1, Strings::powerStatTitleTooltipString1);
    infoDescTurns = addBox(*this, 1, 2, Strings::turnStatTitleTooltipString1);
    closeButton = &add<SuperButton>(
        "", 754, 59, [this] { close(); }, ButtonKind::Close);
    setVisible(false);
}

void InfoMenu::update() {
    // Comes before the texts, so that the boxes are put together from the same figures as the top
    // bar.
    Village::updateAllTopPanels();
    infoDescPeople->setText(peopleText());
    infoDescFood->setText(foodText());
    infoDescProduction->setText(productionText());
    infoDescCulture->setText(cultureText());
    infoDescPower->setText(strengthText());
    infoDescTurns->setText(turnsText());
}

// Leaves the texts alone: they are those of the last `update`, or empty if there was none.
void InfoMenu::show() { setVisible(true); }

void InfoMenu::hide() {
    setVisible(false);
    // Hiding also lifts the block on the screen, although `show` does not set one.
    MainMenu::blockScreenOFF();
}

void InfoMenu::close() {
    // Leaving the statistics is what completes this hint. It has to be done with before the threat
    // warning is checked below, since the warning gives way to it.
    Tutorial::hint28->setComplited(true);
    Tutorial::hint28->hide();
    Village::openSettlementMenu();
    // The threat warning has kept out of the statistics hint's way until now.
    Tutorial::warningCheck(Tutorial::threatWarning);
}
