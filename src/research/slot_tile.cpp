/*
 * Builds the picture tile that slots share and runs its blinking. `makeParts` creates the pieces
 * hidden, and `showLook` then picks the visible ones from the level and `isAvail`. It also
 * switches the blinking through `setSplash`, which registers the frame callback that leads to the
 * derived class's `blink`. `makeParts` has to run first, because the other drawing methods use the
 * pointers it sets.
 */
#include "research/slot_tile.h"

#include "ui/colors.h"
#include "ui/super_image.h"
#include "ui/super_text.h"
#include "village/whole.h"

namespace {

constexpr int blinkFrames = 30;

} // namespace

SlotTile::SlotTile(int slotId) : _slotId(slotId) { setUseHandCursor(true); }

void SlotTile::levelUp() { increase(_level, 1); }

void SlotTile::makeParts(const std::string& picture, const std::string& frameKind, const std::string& atlas,
                         const Box& levelBox) {
    // The old parts go first, so a second call leaves no duplicates. Every part pointer is then
    // set anew, and pointers to the old parts must not be kept.
    disposeChildren();
    _normalBack = &add<SuperImage>(picture, atlas);
    _grayBack = &add<SuperImage>(picture + "g", atlas);
    levelText = &add<SuperText>("", Colors::YELLOW_COLOR_TITLE, levelBox.x, levelBox.y, TextStyle::Color,
                                levelBox.width, levelBox.height);
    _ramkaLernt = &add<SuperImage>("yellow" + frameKind, atlas);
    _ramkaAvail = &add<SuperImage>("red" + frameKind, atlas);
    for (const auto& part : children())
        part->setVisible(false);
}

void SlotTile::showLook(bool withLevel) {
    const bool available = isAvail();
    const bool owned = _level > 0;
    _normalBack->setVisible(available || owned);
    // Gray means neither owned nor available: an owned tile keeps its normal picture even when no
    // further level can be bought.
    _grayBack->setVisible(!available && !owned);
    setSplash(available);
    _ramkaLernt->setVisible(owned);
    levelText->setText(std::to_string(_level));
    levelText->setVisible(owned && withLevel);
}

void SlotTile::markWith(SuperImage& selectionFrame) const {
    // The yellow frame's position is relative to the tile, so the tile's own position is added.
    // The selection frame must use the same coordinates as the tile itself.
    selectionFrame.moveTo(x() + _ramkaLernt->x(), y() + _ramkaLernt->y());
    selectionFrame.setVisible(true);
}

void SlotTile::setSplash(bool splash) {
    // Without this check, repeated redraws of an available tile would add the callback again each
    // time.
    if (splash == _splash)
        return;
    _splash = splash;
    if (splash) {
        addFrameCallback(splashing_);
    } else {
        removeFrameCallback(splashing_);
        _ramkaAvail->setVisible(false);
    }
}

void SlotTile::stopBlinking() {
    setSplash(false);
    splashHold = false;
}

bool SlotTile::blinkIsDue() {
    // Runs 1 to 29 and back to 0, so one call in 30 returns true.
    selectionCounter_ = (selectionCounter_ + 1) % blinkFrames;
    return selectionCounter_ == 0;
}

// The leading 1 keeps the zeros and is then cut off: slot 7 gives 1007 and "007", or 1107 and
// "107" in the East.
std::string pictureNumber(int slotId, bool east) { return std::to_string((east ? 1100 : 1000) + slotId).substr(1); }
