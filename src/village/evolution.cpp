/*
 * Builds the evolution screen and carries out the step to the next stage. The cards, texts and
 * selection are static, so other code reaches them without the screen object, but only once the
 * constructor has filled them in. Selecting a card sets selectedHuman; evol() then pays for that
 * stage, moves the level on, raises the culture multiplier and clears the selection. Saving and
 * loading rely on the order of the cards in humansArray.
 */
#include "village/evolution.h"

#include "flow/tutorial.h"
#include "research/screen_parts.h"
#include "shell/preloader.h"
#include "text/strings.h"
#include "ui/dialog_window.h"
#include "ui/super_button.h"
#include "ui/super_image.h"
#include "ui/super_quad.h"
#include "ui/super_text.h"
#include "village/const.h"
#include "village/village.h"

#include <algorithm>

namespace {

// Puts the text into statsCont, which must therefore exist before the first call.
SuperText* addText(const std::string& text, Color color, const Box& box) {
    return &Evolution::statsCont->add<SuperText>(text, color, box.x, box.y, TextStyle::Main, box.width, box.height);
}

void announce(const Human& stage) {
    // The bonus is a share, so 0.25 is announced as 25%.
    const std::string percent = std::to_string(whole(stage.cultBonusPointsLogic * 100));
    DialogWindow::base(Strings::evolTitleDialogString, "\n" + Strings::eraStringDialogString1 + stage.evolReq +
                                                           Strings::eraStringDialogString2 + percent + "%.");
}

} // namespace

Evolution::Evolution() {
    selectedHuman = prevHuman = nullptr;
    add<SuperSprite>().add<SuperImage>("evolBackgroundPic", atlas, -1, 56);
    makeCards();
    makeBottomPanel();
    hide();
}

void Evolution::makeCards() {
    auto& cards = add<SuperSprite>();
    // The list is static and holds plain pointers. Without clearing, a second screen would keep
    // the cards of the first and number its own from 6.
    humansArray.clear();
    const auto addCard = [&cards](double x) {
        // The number is taken before the card joins the list, so the first card gets 1 and sits at
        // index 0. getHumanByID() depends on this offset.
        auto& card = cards.add<Human>(static_cast<int>(humansArray.size()) + 1);
        card.moveTo(x, 114);
        return humansArray.emplace_back(&card);
    };
    human1 = addCard(30);
    human2 = addCard(186);
    human3 = addCard(336);
    human4 = addCard(492);
    human5 = addCard(649);

    selectionFrame = &addSelectionFrame(cards, "greenEvol", atlas);
}

void Evolution::makeBottomPanel() {
    // Comes first, as every text, button and tap area below is added to it.
    statsCont = &add<SuperSprite>();
    humanEvolDescText = addText("", Const::BLACK_COLOR, {515, 427, 260, 18});
    humanPointsTitleText = addText(Strings::buildingPointsSting, Const::BLACK_COLOR, {315, 440, 160, 18});
    humanNextLevelText = addText(Strings::evol1String, Const::BLACK_COLOR, {535, 480, 120, 35});
    humanPointsDescText = addText("", Const::GREY_COLOR_TEXT, {Preloader::isHD ? 398.0 : 400.0, 485, 70, 18});

    const TooltipFields fields = addTooltipFields(*statsCont, 22, 265, 265);
    humanAddonTextTitle = fields.title;
    humanAddonTextDesc = fields.description;
    humanAddonTextReq = fields.req;

    // Both callbacks hold a plain pointer to this screen, so the buttons must not outlive it.
    const Callback close = [this] { closeEvol(); };
    const Callback accept = [this] { acceptEvol(); };
    closeButton = &statsCont->add<SuperButton>("", 754, 59, close, ButtonKind::Close);
    evolButton = &statsCont->add<SuperButton>(Strings::evolButtonString, 696, 464, accept);
    // An invisible tap area from 300 to 690 across and 425 to 525 down. It covers the points title
    // and the counter, so that a tap on either explains the points.
    humanPointsCheckBox = &statsCont->add<SuperQuad>(300, 425, 390, 100);
    humanPointsCheckBox->addToolTip({Strings::evolProductPointsTitleString, Strings::evolProductPointsDescString, ""},
                                    TooltipKind::evolution);
}

// Id 2 gives the card at index 1. Ids below 1 and from stageCount up all give the last card, so a
// wrong id never reads outside the list.
Human& Evolution::getHumanByID(int id) { return id >= 1 && id < stageCount ? *humansArray[id - 1] : *human5; }

void Evolution::resetAllHumans() {
    for (Human* stage : humansArray)
        stage->reset();
}

// Only marks the stages as taken: the level, the multiplier and the look of the cards stay as they
// are.
void Evolution::setBestEvolution() {
    for (Human* stage : humansArray)
        stage->took = true;
}

void Evolution::updateGraphAllHumans() {
    for (Human* stage : humansArray) {
        stage->updateGraph();
        stage->splashHold = false;
    }
}

void Evolution::saveAllHumans(SavedArrays& profileData) {
    profileData.humansArray.clear();
    for (const Human* stage : humansArray)
        profileData.humansArray.push_back(stage->savedData());
}

// Entries are matched to cards by position. A shorter list leaves the remaining cards untouched,
// and a longer one makes at() throw.
void Evolution::loadAllEvols(const SavedArrays& profileData) {
    for (std::size_t index = 0; index < profileData.humansArray.size(); ++index)
        humansArray.at(index)->setSavedData(profileData.humansArray[index]);
}

bool Evolution::checkAvailAction() {
    return std::any_of(humansArray.begin(), humansArray.end(), [](const Human* stage) { return stage->canBeTaken(); });
}

// Does nothing without a selected stage that can be taken. The points, the next price and the
// level all change before evolPointsUpdate() shows them, and the stage is marked as taken before
// the cards are redrawn.
void Evolution::evol() {
    if (selectedHuman == nullptr || !selectedHuman->canBeTaken())
        return;
    Human& stage = *selectedHuman;
    Village::evolutionPointsNum -= stage.reqProdPoints;
    // Taking stage 2 sets the price of stage 3. The last stage needs its own case, because
    // getHumanByID() would answer with the last card again and ask for its price once more.
    Village::needEvolvePoints = stage.slotId < stageCount ? getHumanByID(stage.slotId + 1).reqProdPoints : 0;
    ++Village::correntEvolveLevel;
    evolPointsUpdate();
    stage.took = true;
    updateGraphAllHumans();

    // Bonuses add up and do not compound: two of 0.2 make 1.4, not 1.44. The culture panel is
    // refreshed at once, as its income depends on this.
    Village::cultModNum += stage.cultBonusPointsLogic;
    Village::cultUpdate();
    selectionFrame->setVisible(false);
    Village::checkAnyAvailAction();
    if (Village::tutorialMode)
        Tutorial::hint23->setDisable(true);
    Tutorial::tutorialCheck(Tutorial::evolutionScreen);

    announce(stage);
    // Until another card is selected, a further call ends at the check above.
    selectedHuman = nullptr;
}

void Evolution::updateAll() {
    evolPointsUpdate();
    resetToolTips();
    selectionFrame->setVisible(false);
    selectedHuman = prevHuman = nullptr;
    // This changes only the button's look, and a tap still runs its callback. That is why evol()
    // tests the selection itself.
    evolButton->setEnabled(false);
}

void Evolution::closeEvol() { Village::openSettlementMenu(); }

void Evolution::evolPointsUpdate() {
    humanPointsDescText->setText(Village::KCheck(Village::evolutionPointsNum) + "/" +
                                 Village::KCheck(Village::needEvolvePoints));
    // Shows the requirement text of the stage that the current level stands for, so the level must
    // be raised before this runs.
    humanEvolDescText->setText(Strings::evol2String + getHumanByID(Village::correntEvolveLevel).evolReq);
}

// Puts the default hint in place of whatever the last tapped item left in the fields.
void Evolution::resetToolTips() { tooltipFields().show({"", Strings::tooltipEvolDef, ""}); }
