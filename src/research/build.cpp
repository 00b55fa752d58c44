/*
 * Runs a building's tile: its rule, price and tooltip, whether it can be bought, and what buying
 * it does to the game and the map. `setProps` derives everything from the region, the difficulty
 * and the level, so it has to run again when one of them changes. A click makes the tile the
 * selected one, which the shared build button and tooltip fields then reflect.
 */
#include "research/build.h"

#include "flow/tutorial.h"
#include "research/building_rule.h"
#include "research/buildings.h"
#include "research/slots.h"
#include "research/technologies.h"
#include "shell/sound_system.h"
#include "ui/super_button.h"
#include "ui/super_image.h"
#include "village/map_manager.h"
#include "village/village.h"
#include "village/whole.h"

#include <algorithm>

namespace {

constexpr Box levelBox{-2, 8, 41, 23};
constexpr double frameOffset = -4;

const BuildingRule* ruleOf(int slot) {
    return rowOfSlot(Village::isEast() ? eastBuildings() : africaBuildings(), slot);
}

// The prices are listed from settler upwards, so settler's is at index 0; `at` throws if the rule
// has no price for the difficulty.
int firstPrice(const BuildingRule& rule) {
    return rule.cost.byDifficulty.at(static_cast<std::size_t>(Village::difficultID - Difficulty::settler));
}

/// The texts up to the price.
Tooltip upgradeTooltip(const BuildingRule& rule, int level) {
    // The title and the requirement name the level to be reached, while the gain is quoted from
    // the present one: at level 2 they speak of 3.
    const int next = whole(level + 1.0);
    return {upgradeTitle(*rule.texts.title, next), *rule.upgradeText + quotedGain(rule.upgrade, level) + rule.ending,
            Strings::techReqStr1 + *rule.capName + " " + Strings::evol2String + std::to_string(next) + ". " +
                Strings::techReqStr2};
}

} // namespace

Build::Build(int slotId) : SlotTile(slotId) {
    addEvent([this] { buildClick(); });
}

void Build::genereBuild() {
    // The rule has to be set first, as the picture's name depends on it, and the frames are moved
    // last.
    setProps();
    makeParts(getTextureNames(), Village::isEast() ? "BuildSmall" : "BuildBig", "BuildMenuAtlas", levelBox);
    fixCoords();
}

std::string Build::getTextureNames() const {
    // The slots that Africa does not use keep the East's pictures.
    return "Build" + pictureNumber(slotId(), Village::isEast() || rule_ == nullptr);
}

void Build::fixCoords() {
    _ramkaLernt->moveTo(frameOffset, frameOffset);
    _ramkaAvail->moveTo(frameOffset, Village::isEast() ? frameOffset - 1 : frameOffset);
}

void Build::setProps() {
    rule_ = ruleOf(slotId());
    // A slot without a rule keeps its previous price and tooltip; `isAvail` refuses it before
    // looking at the price.
    if (rule_ == nullptr)
        return;
    if (level() == 0) {
        reqProdPoints_ = firstPrice(*rule_);
        tooltip_ = rule_->texts.tooltip();
    } else {
        // The step is shared by all buildings and is only ever raised here, to the region's
        // minimum. With a factor of 3, an upgrade in Africa costs 30000 at the step of 10000; in
        // the East the step becomes at least 500000, and the price 1500000.
        Village::prodPriceSandBox = std::max(Village::prodPriceSandBox, Village::isEast() ? buildStep2 : buildStep1);
        reqProdPoints_ = whole(static_cast<double>(rule_->priceFactor) * Village::prodPriceSandBox);
        tooltip_ = upgradeTooltip(*rule_, level());
    }
    // Appending is right only because both branches have just assigned the tooltip anew; otherwise
    // the prices would pile up.
    tooltip_.req += Village::KCheck(reqProdPoints_);
}

void Build::setSavedData(const SavedSlot& saved) {
    // The level comes first, since the price and the texts are chosen by it.
    setLevel(saved.level);
    genereBuild();
}

bool Build::isAvail() const {
    if (rule_ == nullptr || Village::prodSumNum < reqProdPoints_ ||
        Technologies::getTechbyId(rule_->needs).level() == 0)
        return false;
    // The first level needs only the technology checked above. Later ones must stay within the
    // capping technology: with both at level 2, the building waits until the technology reaches 3.
    return level() == 0 || level() < Technologies::getTechbyId(rule_->cappedBy).level();
}

// Reads the level as it stands, so it must run before the level is raised: at 0 it applies the
// first effects, afterwards those of an upgrade. The slot must have a rule.
void Build::effectFunc() const { applyEffects(level() == 0 ? rule_->first : rule_->upgrade, level()); }

void Build::showOnMap() const {
    for (MapObject* const* const picture : rule_->pictures)
        (*picture)->setVisible(true);
}

void Build::cloudFunc() const {
    const MapObject& picture = **rule_->pictures.front();
    // Clouds are placed from the middle of the picture's first child only if the rule asks for it
    // and the picture is drawn; otherwise the offsets start from a default box.
    const Box box = rule_->cloudsFromMiddle && picture.drawn() ? picture.children().front()->box() : Box();
    std::vector<Point> offsets;
    for (const Point cloud : rule_->clouds)
        offsets.push_back({std::trunc(box.width / 2 + cloud.x), std::trunc(box.height / 2 + cloud.y)});
    Buildings::showClouds(picture, offsets);
}

void Build::updateGraph() { showLook(true); }

void Build::blink() {
    if (!onScreen())
        stopBlinking();
    // The frame in which the blinking stops still counts, but must not leave the red frame showing.
    if (!splashHold && blinkIsDue())
        _ramkaAvail->setVisible(splash() && !_ramkaAvail->visible());
}

void Build::toolTipsUpdate() const { Buildings::tooltipFields().show(tooltip_); }

void Build::buildClick() {
    SoundSystem::soundPlay(SoundSystem::soundClick2);
    markWith(Village::isEast() ? *Buildings::selectedBuildSmall : *Buildings::selectedBuildBig);
    _ramkaAvail->setVisible(false);
    toolTipsUpdate();

    Buildings::selectedBuild = this;
    // The exchange records this tile and yields the one clicked before. Its hold is released
    // before this tile's is set, so a second click on the same tile leaves it held.
    if (Build* const previous = std::exchange(Buildings::prevBuild, this)) {
        updateGraph();
        previous->splashHold = false;
    }
    splashHold = true;

    if (Village::tutorialMode && !Tutorial::hint4->disable())
        Tutorial::hint4->show();
    Buildings::buildButton->setEnabled(isAvail());
    Tutorial::tutorialCheck(Tutorial::buildingScreen);
}
