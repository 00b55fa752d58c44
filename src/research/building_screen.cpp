/*
 * Builds the layers, texts and buttons of the building screen and lays its tiles out for the
 * region being played. The constructor has to run first, because it fills the static widget
 * pointers that the static methods here write through. After that genereBuilds() places the tiles
 * for a region and updateAll() readies an opening. The build button leads to build(), which ends
 * in closeBuilds(), just as the close button does.
 */
#include "research/buildings.h"

#include "research/screen_parts.h"
#include "shell/preloader.h"
#include "text/strings.h"
#include "ui/super_button.h"
#include "ui/super_image.h"
#include "ui/super_quad.h"
#include "ui/super_text.h"
#include "village/village.h"

namespace {

/// The tiles fill it row by row; those that do not fit are hidden.
struct Grid {
    std::vector<int> columns;
    std::vector<int> rows;
};

// Four columns by two rows hold eight tiles, so the last four of the twelve slots are hidden in
// Africa; the East's third row makes room for all twelve.
const Grid africaGrid = {.columns = {32, 224, 418, 610}, .rows = {110, 264}};
const Grid eastGrid = {.columns = {36, 224, 412, 602}, .rows = {103, 211, 319}};

constexpr const char* atlas = "BuildMenuAtlas";

} // namespace

Buildings::Buildings() {
    hide();
    selectedBuild = prevBuild = nullptr;
    cloudCounter = 0;
    backCont = &add<SuperSprite>();
    buildsCont = &add<SuperSprite>();
    statsCont = &add<SuperSprite>();

    back0 = &backCont->add<SuperImage>("buildBackgroundPic", atlas, -1, 56);
    buildPointsDescText = &addCounterLabel(*statsCont, Strings::buildingPointsSting, 452);
    buildPointsText = &addCounter(*statsCont, Preloader::isHD ? 540 : 544, 40);
    const TooltipFields fields = addTooltipFields(*statsCont, 21, 335, 338);
    buildAddonTextTitle = fields.title;
    buildAddonTextDesc = fields.description;
    buildAddonTextReq = fields.req;

    const Callback close = [this] { closeBuilds(); };
    const Callback accept = [this] { acceptBuilds(); };
    closeButton = &statsCont->add<SuperButton>("", 754, 59, close, ButtonKind::Close);
    buildButton = &statsCont->add<SuperButton>(Strings::buildGoButtonString, 696, 464, accept);
    buildPointsCheckBox = &statsCont->add<SuperQuad>(420, 432, 207, 85);
    buildPointsCheckBox->addToolTip({Strings::buildProductPointsTitleString, Strings::buildProductPointsDescString, ""},
                                    TooltipKind::building);

    // The tiles go into the middle layer, so the frames added to the top layer afterwards lie
    // above them.
    initBuilds();
    selectedBuildSmall = &addSelectionFrame(*statsCont, "greenBuildSmall", atlas);
    selectedBuildBig = &addSelectionFrame(*statsCont, "greenBuildBig", atlas);
}

void Buildings::genereBuilds() {
    const Grid& grid = Village::isEast() ? eastGrid : africaGrid;
    for (std::size_t index = 0; index < buildsArray.size(); ++index) {
        Build& tile = *buildsArray[index];
        const std::size_t row = index / grid.columns.size();
        // Index 5 gives row 1 and column 1, in Africa (224, 264). Index 8 gives row 2, which
        // africaGrid lacks: the tile is hidden, and the check below keeps rows[2] from being read.
        tile.setVisible(row < grid.rows.size());
        if (tile.visible())
            Village::updateCoords(tile, grid.columns[index % grid.columns.size()], grid.rows[row]);
    }
}

void Buildings::updateAll() {
    buildPointsUpdate();
    resetToolTips();
    hideSelectionFrames();
    selectedBuild = prevBuild = nullptr;
    // Without a selection build() would return at once.
    buildButton->setEnabled(false);
}

void Buildings::closeBuilds() { Village::openSettlementMenu(); }

void Buildings::buildPointsUpdate() { buildPointsText->setText(Village::KCheck(Village::prodSumNum, 2)); }

void Buildings::resetToolTips() { tooltipFields().show({"", Strings::tooltipBuildDef, ""}); }

void Buildings::hideSelectionFrames() {
    selectedBuildSmall->setVisible(false);
    selectedBuildBig->setVisible(false);
}
