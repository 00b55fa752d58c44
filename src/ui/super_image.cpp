/*
 * Builds a picture at a place and size, and lets it open links and show tooltips.
 */
#include "ui/super_image.h"

SuperImage::SuperImage(const std::string& texture, const std::string& atlas, double x, double y, double width,
                       double height)
    : Describable(uiHost().picture(texture, atlas)) {
    moveTo(x, y);
    if (width != 0)
        setWidth(width);
    if (height != 0)
        setHeight(height);
}

void SuperImage::addLink(Callback open) {
    addEvent(std::move(open));
    setUseHandCursor(true);
}

// Describable asks this at each tap; for the other kinds nothing is shown.
bool SuperImage::offers(TooltipKind kind) const {
    return kind == TooltipKind::region || kind == TooltipKind::difficulty;
}
