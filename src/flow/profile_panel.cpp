/*
 * Shows one save slot as one of three groups of controls and carries out what the player taps
 * there. The constructor builds all three groups once, and `update` reads the slot and switches
 * between them. Creating and starting hand the row to `ProfilesMenu::chooseSlot` before going on,
 * because the later steps work on the chosen slot and not on this panel. Deleting acts on the
 * panel's own slot and stays on the screen.
 */
#include "flow/profile_panel.h"

#include "flow/profiles_menu.h"
#include "flow/region_select_menu.h"
#include "flow/save_format.h"
#include "shell/main_menu.h"
#include "shell/notice_banner.h"
#include "text/strings.h"
#include "ui/colors.h"
#include "ui/super_button.h"
#include "ui/super_image.h"
#include "ui/super_text.h"
#include "village/village.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* atlas = "CredsAndProfiles";
constexpr double buttonY = 26;

enum class Plus { never, aboveZero, always };

struct Readout {
    const char* key;
    Plus plus;
};

// The keys are names in the save data, so they have to change together with the save format. The
// order is that of the columns from left to right, and the count must match `readouts_`.
constexpr std::array<Readout, 5> readouts = {{
    {"peopleNum", Plus::never},
    {"finalfoodGrowNum", Plus::aboveZero},
    {"finalprodGrowNum", Plus::always},
    {"finalcultGrowNum", Plus::always},
    {"finalPowerNum", Plus::never},
}};

std::string textOf(const Readout& readout, const nlohmann::json& saveData) {
    const double value = readSavedReal(saveData, readout.key);
    // Only the food's sign depends on its value: above zero it gets a plus, while at zero or below
    // `KCheck` alone decides what is shown.
    const bool plus = readout.plus == Plus::always || (readout.plus == Plus::aboveZero && value > 0);
    return (plus ? "+" : "") + Village::KCheck(value);
}

} // namespace

// Records count from 1 and rows from 0, so row 2 opens "Profile3".
ProfilePanel::ProfilePanel(double x, double y, std::size_t row)
    : SuperSprite(x, y), profileData("Profile" + std::to_string(row + 1)), row_(row) {
    add<SuperImage>("profileSlot", atlas);
    // CREATE lies well away from DELETE, so that a double tap does not do both.
    emptyGroup_ = &add<SuperSprite>();
    emptyGroup_->add<SuperButton>(Strings::creatButtonString, 318, buttonY, [this] { createProfile(); });
    makeUsedGroup();
    // A file that cannot be read may hold a game: it offers neither CREATE, whose game would take its place, nor
    // DELETE.
    unreadableGroup_ = &add<SuperSprite>();
    unreadableGroup_->add<SuperText>("", Colors::BLACK_COLOR, 20, 38, TextStyle::Big, 680, 24)
        .setText(Strings::unreadableProfileString);
    update();
}

void ProfilePanel::makeUsedGroup() {
    usedGroup_ = &add<SuperSprite>();
    Node& summary = usedGroup_->add<SuperSprite>(20, 10);
    summary.add<SuperImage>("oldGamePanel", atlas);
    turnText_ = &summary.add<SuperText>("", Colors::GREY_COLOR_TEXT, 30, 8, TextStyle::Main, 54, 32);
    for (std::size_t index = 0; index < readouts_.size(); ++index) {
        // Columns lie 83 apart, from 114 for the people to 446 for the strength.
        const double left = 114 + 83 * static_cast<double>(index);
        readouts_[index] = &summary.add<SuperText>("", Colors::GREY_COLOR_TEXT, left, 15, TextStyle::Main, 50, 17);
    }
    nameText_ = &summary.add<SuperText>("", Colors::BLACK_COLOR, 30, 53, TextStyle::Big, 440, 24);
    nameText_->showAsTyped();
    usedGroup_->add<SuperButton>(Strings::startButtonString, 528, buttonY, [this] { startProfile(); });
    usedGroup_->add<SuperButton>(Strings::deleteButtonString, 617, buttonY, [this] { deleteProfile(); });
}

void ProfilePanel::update() {
    // Every update goes back to the storage, so the row shows what is really there and not what
    // the panel last did.
    profileData.read();
    emptyGroup_->setVisible(!profileData.used() && !profileData.unreadable());
    usedGroup_->setVisible(profileData.used());
    unreadableGroup_->setVisible(profileData.unreadable());
    // An empty or unreadable slot has no fields to show, and the lookups below need them: `at` and
    // `get` throw if `tribeName` is missing or is not a text.
    if (!profileData.used())
        return;

    const nlohmann::json& saveData = profileData.saveData();
    turnText_->setText(Strings::turnProfileString + Village::KCheck(readSavedReal(saveData, "turnNum")));
    for (std::size_t index = 0; index < readouts.size(); ++index)
        readouts_[index]->setText(textOf(readouts[index], saveData));
    nameText_->setText(saveData.at("tribeName").get<std::string>());
}

void ProfilePanel::createProfile() {
    // Choosing writes nothing, so the slot stays empty until the game is first saved. Unlike
    // `startProfile`, this leaves `isNewGame` alone, since the region has still to be picked.
    ProfilesMenu::chooseSlot(row_);
    MainMenu::profilesMenu->hide();
    MainMenu::regionSelectMenu->show();
}

void ProfilePanel::startProfile() {
    ProfilesMenu::chooseSlot(row_);
    // Must be set before `checkStartGame`, which would otherwise begin a new game in a slot that
    // holds one.
    ProfilesMenu::isNewGame = false;
    MainMenu::profilesMenu->checkStartGame();
}

void ProfilePanel::deleteProfile() {
    if (!profileData.clear())
        MainMenu::noticeBanner->show(Notices::deleteFailed);
    else if (profileData.keptOther())
        MainMenu::noticeBanner->show(Notices::otherKeptNotDeleted);
    // Runs after a failure too: if the game is still there, its summary stays next to the notice.
    update();
}
