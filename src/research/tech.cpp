/*
 * Applies a region's technology rules to one slot: whether it can be bought, what buying does,
 * which texts it shows and how its tile reacts. `genereTech` fetches the rule and rebuilds the
 * tile, and `updateGraph` then makes it visible. A tap goes through `techClick`, which records the
 * selection in the statics of `Technologies`, where `research` picks it up. The rule depends on
 * the region, so it has to be fetched again when the region changes.
 */
#include "research/tech.h"

#include "flow/tutorial.h"
#include "research/slots.h"
#include "research/tech_places.h"
#include "research/tech_rule.h"
#include "research/technologies.h"
#include "shell/sound_system.h"
#include "ui/super_button.h"
#include "ui/super_image.h"
#include "village/const.h"
#include "village/village.h"
#include "village/whole.h"

#include <algorithm>

namespace {

/// The technology that leads to the winning building has the one big tile.
constexpr int bigSlot = 28;
constexpr Box levelBox{-4, 8, 45, 23};

const TechRule* ruleOf(int slot) {
    // Africa's table ends at slot 31, so slot 32 gets no rule there.
    return rowOfSlot(Village::isEast() ? eastTechnologies() : africaTechnologies(), slot);
}

} // namespace

Tech::Tech(int slotId) : SlotTile(slotId) {
    addEvent([this] { techClick(); });
}

void Tech::genereTech() {
    // The rule comes first because the picture name depends on it. The coordinates come last
    // because they are set on the newly made parts.
    setProps();
    makeParts(getTextureNames(), isBig() ? "TechBig" : "TechSmall", "IconsAtlas", levelBox);
    fixCoords();
}

std::string Tech::getTextureNames() const {
    // The slot that Africa does not use keeps the East's picture.
    return "Tech" + pictureNumber(slotId(), Village::isEast() || rule_ == nullptr);
}

void Tech::fixCoords() {
    const TechPlace place = techPlace(slotId());
    for (SuperImage* const picture : {_normalBack, _grayBack})
        picture->moveTo(place.picture.x, place.picture.y);
    for (SuperImage* const frame : {_ramkaLernt, _ramkaAvail})
        frame->moveTo(place.frame.x, place.frame.y);
}

// Has to run again after each change of level, since the texts describe the next purchase. Without
// a rule the earlier tooltip stays.
void Tech::setProps() {
    rule_ = ruleOf(slotId());
    if (rule_ == nullptr)
        return;
    if (level() == 0 || !upgrateble()) {
        tooltip_ = rule_->texts.tooltip();
        return;
    }
    const Tooltip heads = rule_->upgradeTexts.tooltip();
    // At level 2 the title is built with 3, the level on offer, while the requirement line ends in
    // 2, the level already owned.
    tooltip_ = {upgradeTitle(heads.title, whole(level() + 1.0)),
                heads.description + quotedGain(rule_->upgrade, level()) + rule_->ending,
                heads.req + std::to_string(level())};
}

void Tech::setSavedData(const SavedSlot& saved) {
    // The level is set before the rebuild because `setProps` chooses the texts by it.
    setLevel(saved.level);
    genereTech();
}

bool Tech::isAvail() const {
    if (rule_ == nullptr || Village::techPointsNum <= 0 || rule_->gate > Village::turnNum)
        return false;
    const auto isMissing = [](int slot) { return Technologies::getTechbyId(slot).level() == 0; };
    // All needs must be owned, and level 1 is enough for each.
    if (std::any_of(rule_->needs.begin(), rule_->needs.end(), isMissing))
        return false;
    // Age closes only the upgrades. A technology still at level 0 can be bought in a later era.
    return level() == 0 || (upgrateble() && !isOverAged());
}

bool Tech::isOverAged() const {
    if (rule_ == nullptr || rule_->outlastsEra)
        return false;
    // Africa's first era has the same gate as the East's, but nothing in it can be upgraded.
    return (rule_->gate == Const::ERA_4_TURN && Village::turnNum >= Const::ERA_5_TURN) ||
           (rule_->gate == Const::ERA_5_TURN && Village::turnNum >= Const::ERA_6_TURN);
}

bool Tech::upgrateble() const { return rule_ != nullptr && !rule_->upgrade.empty(); }

// Must be called before `levelUp`: level 0 selects the first effects, and raising the level
// earlier would apply the upgrade instead.
void Tech::effectFunc() const { applyEffects(level() == 0 ? rule_->first : rule_->upgrade, level()); }

bool Tech::isBig() const { return slotId() == bigSlot; }

void Tech::updateGraph() {
    // Redrawing ends the hold, so a tile that stays selected after a purchase can blink again if
    // its next level is available.
    splashHold = false;
    showLook(upgrateble());
}

void Tech::blink() {
    if (!onScreen())
        stopBlinking();
    // While the tile is held, both of its own frames stay hidden so that only the green one shows.
    if (splashHold) {
        _ramkaAvail->setVisible(false);
        _ramkaLernt->setVisible(false);
    } else if (blinkIsDue()) {
        // The frame in which the blinking stops still counts, but must not leave the red frame showing.
        const bool red = splash() && !_ramkaAvail->visible();
        // The frames take turns: red for one period, then yellow if the technology is owned, or no
        // frame if it is not.
        _ramkaAvail->setVisible(red);
        _ramkaLernt->setVisible(!red && level() > 0);
    }
}

void Tech::toolTipsUpdate() const { Technologies::tooltipFields().show(tooltip_); }

void Tech::techClick() {
    SoundSystem::soundPlay(SoundSystem::soundClick2);
    Technologies::hideSelectionFrames();
    markWith(isBig() ? *Technologies::selectedTechBig : *Technologies::selectedTechSmall);
    toolTipsUpdate();

    // On a second tap of the same tile, `previous` is this tile. Its hold must therefore be
    // released before `splashHold` is set below, or the tap would end its own hold.
    Technologies::prevTech = std::exchange(Technologies::selectedTech, this);
    if (Tech* const previous = Technologies::prevTech) {
        previous->splashHold = false;
        if (previous->level() > 0)
            previous->_ramkaLernt->setVisible(true);
    }
    splashHold = true;

    if (Village::tutorialMode && !Tutorial::hint9->disable())
        Tutorial::hint9->show();
    Tutorial::tutorialCheck(Tutorial::researchScreen);
    Technologies::researchButton->setEnabled(isAvail());
    // The green frame lies in the same place. Hiding the yellow one here also covers an owned tile
    // that is not blinking, for which `blink` does not run.
    _ramkaLernt->setVisible(false);
}
