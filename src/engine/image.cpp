/*
 * Resizes a picture through its node's scale, which stretches its children too.
 */
#include "engine/image.h"

#include "engine/display_list.h"

void Image::setWidth(double width) {
    // A 200 wide texture set to 50 gets scale 0.25.
    if (texture_.size.width > 0)
        setScaleX(width / texture_.size.width);
}

void Image::setHeight(double height) {
    if (texture_.size.height > 0)
        setScaleY(height / texture_.size.height);
}

void Image::draw(DisplayList& list, const Placement& placement) const { list.addPicture(texture_, placement); }
