/*
 * Builds the card of one stage of evolution, fills it from a table of costs and bonuses, and keeps
 * its pictures in step with the evolution points and the stages already taken. A click puts the
 * shared selection frame on the card, makes it the selected one and shows its tooltip. updateGraph
 * starts or stops the blinking of a card that can be taken, and a frame callback does the blinking
 * while the card is on screen and not held by a selection.
 */
#include "village/human.h"

#include "flow/tutorial.h"
#include "shell/sound_system.h"
#include "text/strings.h"
#include "ui/super_button.h"
#include "ui/super_image.h"
#include "ui/super_text.h"
#include "village/const.h"
#include "village/evolution.h"
#include "village/village.h"

#include <array>

namespace {

struct Stage {
    int cost;
    double cultureBonus;
    int percentSoFar;
    const std::string *name, *title, *description, *requirement;
};

// Indexed by slotId - 1, so the rows must follow the ids. A changed cultureBonus must be carried
// into percentSoFar of its own row and of those after it: the last row shows 20 + 20 + 20 + 40 =
// 100.
constexpr std::array<Stage, Evolution::stageCount> stages = {{
    {.cost = 0,
     .cultureBonus = 0,
     .percentSoFar = 0,
     .name = &Strings::human1String,
     .title = &Strings::human1TitleTooltipString,
     .description = &Strings::human1DescTooltipString,
     .requirement = &Strings::human1ReqTooltipString},
    {.cost = 25,
     .cultureBonus = 0.2,
     .percentSoFar = 20,
     .name = &Strings::human2String,
     .title = &Strings::human2TitleTooltipString,
     .description = &Strings::human2DescTooltipString,
     .requirement = &Strings::human2ReqTooltipString},
    {.cost = 1000,
     .cultureBonus = 0.2,
     .percentSoFar = 40,
     .name = &Strings::human3String,
     .title = &Strings::human3TitleTooltipString,
     .description = &Strings::human3DescTooltipString,
     .requirement = &Strings::human3ReqTooltipString},
    {.cost = 2500,
     .cultureBonus = 0.2,
     .percentSoFar = 60,
     .name = &Strings::human4String,
     .title = &Strings::human4TitleTooltipString,
     .description = &Strings::human4DescTooltipString,
     .requirement = &Strings::human4ReqTooltipString},
    {.cost = 12000,
     .cultureBonus = 0.4,
     .percentSoFar = 100,
     .name = &Strings::human5String,
     .title = &Strings::human5TitleTooltipString,
     .description = &Strings::human5DescTooltipString,
     .requirement = &Strings::human5ReqTooltipString},
}};

constexpr int framesPerBlink = 30;
/// A frame stands out from its card by this much.
constexpr double frameMargin = 4;

Node* addHidden(Node& card, const std::string& picture, double margin = 0) {
    auto& image = card.add<SuperImage>(picture, Evolution::atlas, -margin, -margin);
    image.setVisible(false);
    return &image;
}

} // namespace

Human::Human(int slotId) : slotId(slotId) {
    // Must come first: the percentage written on the card below is one of the values it sets.
    setProps();
    const std::string picture = "human" + std::to_string(slotId);
    normalPicture_ = addHidden(*this, picture + "N");
    greyPicture_ = addHidden(*this, picture + "G");
    takenFrame_ = addHidden(*this, "yellowEvol", frameMargin);
    availableFrame_ = addHidden(*this, "redEvol", frameMargin);
    add<SuperText>(std::to_string(cultBonusPointsDesc) + "%", Const::GREY_COLOR_TEXT, 82, 218, TextStyle::Main, 41, 15);
    setUseHandCursor(true);
    addEvent([this] { humanClick(); });
}

void Human::setProps() {
    const Stage& stage = stages.at(slotId - 1);
    reqProdPoints = stage.cost;
    cultBonusPointsLogic = stage.cultureBonus;
    cultBonusPointsDesc = stage.percentSoFar;
    evolReq = *stage.name;
    tooltip_ = {*stage.title, *stage.description, *stage.requirement};
    if (stage.cost > 0)
        tooltip_.req += Village::KCheck(stage.cost) + ".";
}

// Stage 1 asks for id 0, which no stage has, so the last stage answers for it. While stage 1 is
// taken, canBeTaken is false whatever the answer.
bool Human::isAvail() const {
    return Village::evolutionPointsNum >= reqProdPoints && Evolution::getHumanByID(slotId - 1).took;
}

void Human::updateGraph() {
    const bool inColour = isAvail() || took;
    normalPicture_->setVisible(inColour);
    greyPicture_->setVisible(!inColour);
    takenFrame_->setVisible(took);
    setSplash(canBeTaken());
}

void Human::toolTipsUpdate() const { Evolution::tooltipFields().show(tooltip_); }

void Human::setSavedData(const SavedStage& saved) {
    slotId = saved.id;
    took = saved.taken;
}

void Human::humanClick() {
    SoundSystem::soundPlay(SoundSystem::soundClick2);
    Evolution::selectionFrame->moveTo(x() - frameMargin, y() - frameMargin);
    Evolution::selectionFrame->setVisible(true);
    availableFrame_->setVisible(false);
    toolTipsUpdate();

    // The old hold is released before the new one is set, so a second click on the same card
    // leaves it held.
    if (Evolution::prevHuman != nullptr)
        Evolution::prevHuman->splashHold = false;
    Evolution::selectedHuman = Evolution::prevHuman = this;
    splashHold = true;

    if (Village::tutorialMode && !Tutorial::hint23->disable())
        Tutorial::hint23->show();
    Tutorial::tutorialCheck(Tutorial::evolutionScreen);
    Evolution::evolButton->setEnabled(isAvail());
}

// The early return keeps the callback from being added twice when updateGraph repeats the same
// state.
void Human::setSplash(bool splash) {
    if (std::exchange(splash_, splash) == splash)
        return;
    if (splash) {
        addFrameCallback(splashing_);
    } else {
        removeFrameCallback(splashing_);
        availableFrame_->setVisible(false);
    }
}

// With framesPerBlink at 30 the frame flips on every 30th counted call, so one round of on and off
// takes 60. A held card does not count. A card off screen stops itself and drops its hold, so a
// later updateGraph can start it again.
void Human::splashing() {
    if (!onScreen()) {
        setSplash(false);
        splashHold = false;
    } else if (!splashHold && ++blinkCounter_ == framesPerBlink) {
        blinkCounter_ = 0;
        availableFrame_->setVisible(!availableFrame_->visible());
    }
}
