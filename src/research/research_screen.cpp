/*
 * Builds the technology screen and fits its background, eras and tiles to the region being played.
 * The constructor makes the widgets but leaves the era labels empty; genereTeches() fills them for
 * a region and can be called again for another. updateAll() readies an opening, with current
 * counters and no selection. The widget pointers are static members, so the static methods need
 * the constructor to have run.
 */
#include "research/technologies.h"

#include "research/screen_parts.h"
#include "research/tech_places.h"
#include "shell/preloader.h"
#include "text/strings.h"
#include "ui/colors.h"
#include "ui/super_button.h"
#include "ui/super_image.h"
#include "ui/super_quad.h"
#include "ui/super_text.h"
#include "village/village.h"

#include <array>

namespace {

struct Era {
    const std::string* years;
    const std::string* title;
    const std::string* description;
};

constexpr std::array<Era, 3> africaEras = {{
    {&Strings::era1String, &Strings::era1TitleString, &Strings::era1DescString},
    {&Strings::era2String, &Strings::era2TitleString, &Strings::era2DescString},
    {&Strings::era3String, &Strings::era3TitleString, &Strings::era3DescString},
}};

constexpr std::array<Era, 3> eastEras = {{
    {&Strings::era4String, &Strings::era4TitleString, &Strings::era4DescString},
    {&Strings::era5String, &Strings::era5TitleString, &Strings::era5DescString},
    {&Strings::era6String, &Strings::era6TitleString, &Strings::era6DescString},
}};

// Holds references to the static pointers of Technologies, not their values, so the constructor
// can set those pointers through a constant table.
struct EraBand {
    double top;
    SuperText*& label;
    SuperQuad*& tapArea;
};

constexpr double bandLeft = 28;
// The tap areas are 100 high, so they cover 77 to 177, 194 to 294 and 310 to 410 and do not
// overlap.
constexpr std::array<EraBand, 3> eraBands = {{
    {77, Technologies::era1Text, Technologies::era1CheckBox},
    {194, Technologies::era2Text, Technologies::era2CheckBox},
    {310, Technologies::era3Text, Technologies::era3CheckBox},
}};

} // namespace

Technologies::Technologies() {
    hide();
    selectedTech = prevTech = nullptr;
    // The background depends on the region, so there is none until genereTeches() runs.
    back0 = nullptr;
    backCont = &add<SuperSprite>();
    techesCont = &add<SuperSprite>();
    statsCont = &add<SuperSprite>();

    culturePointsDescText = &addCounterLabel(*statsCont, Strings::tech1String, 375);
    techPointsDescText = &addCounterLabel(*statsCont, Strings::tech2String, 538);
    culturePointsText = &addCounter(*statsCont, Preloader::isHD ? 417 : 420, 85);
    techPointsText = &addCounter(*statsCont, 610, 30);
    const TooltipFields fields = addTooltipFields(*statsCont, 22, 330, 330);
    techAddonTextTitle = fields.title;
    techAddonTextDesc = fields.description;
    techAddonTextReq = fields.req;

    for (const EraBand& band : eraBands)
        band.label = &statsCont->add<SuperText>("", Colors::BLACK_COLOR, bandLeft, band.top, TextStyle::Mini, 79, 27);
    const Callback close = [this] { closeTeches(); };
    const Callback accept = [this] { acceptTeches(); };
    closeButton = &statsCont->add<SuperButton>("", 754, 59, close, ButtonKind::Close);
    researchButton = &statsCont->add<SuperButton>(Strings::newBuildsString4, 696, 464, accept);
    // A second loop, so that the tap areas are added after the labels they cover.
    for (const EraBand& band : eraBands)
        band.tapArea = &statsCont->add<SuperQuad>(bandLeft, band.top, 80, 100);
    techPointsCheckBox = &statsCont->add<SuperQuad>(360, 432, 327, 85);
    techPointsCheckBox->addToolTip({Strings::techPointsTitleString, Strings::techPointsDescString, ""},
                                   TooltipKind::technology);

    initTeches();
    selectedTechSmall = &addSelectionFrame(*statsCont, "greenTechSmall", "IconsAtlas");
    selectedTechBig = &addSelectionFrame(*statsCont, "greenTechBig", "IconsAtlas");
}

void Technologies::genereTeches() {
    // Without this, each call would leave the previous region's background under the new one.
    backCont->disposeChildren();
    back0 = &backCont->add<SuperImage>(Village::isEast() ? "techBackgroundPic2" : "techBackgroundPic1",
                                       "CityGraphic2Atlas", -1, 56);

    for (std::size_t band = 0; band < eraBands.size(); ++band) {
        // The same three bands serve both regions: in the East the fourth to sixth eras take the
        // places of the first to third.
        const Era& era = (Village::isEast() ? eastEras : africaEras)[band];
        eraBands[band].label->setText(*era.years);
        eraBands[band].tapArea->addToolTip({*era.title, *era.description, ""}, TooltipKind::technology);
    }
    for (Tech* const tech : techesArray) {
        // A tile whose place is not used is hidden but still moved, so its corner is read as well.
        const TechPlace place = techPlace(tech->slotId());
        tech->setVisible(place.used);
        Village::updateCoords(*tech, whole(place.corner.x), whole(place.corner.y));
    }
}

void Technologies::updateAll() {
    techPointsUpdate();
    resetToolTips();
    hideSelectionFrames();
    selectedTech = prevTech = nullptr;
    // With the selection cleared above, there is nothing to research yet.
    researchButton->setEnabled(false);
}

void Technologies::closeTeches() { Village::openSettlementMenu(); }

// The first counter reads as the culture held, a slash, and the culture needed for a technology
// level; the second shows the points left to spend.
void Technologies::techPointsUpdate() {
    culturePointsText->setText(Village::KCheck(Village::cultSumNum) + "/" +
                               Village::KCheck(Village::pointsNeedtoTechLevel));
    techPointsText->setText(Village::KCheck(Village::techPointsNum));
}

void Technologies::resetToolTips() { tooltipFields().show({"", Strings::tooltipTechDef, ""}); }

// Hides both sizes, so the caller need not know which one was showing.
void Technologies::hideSelectionFrames() {
    selectedTechSmall->setVisible(false);
    selectedTechBig->setVisible(false);
}
