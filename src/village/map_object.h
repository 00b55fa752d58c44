#pragma once

#include "ui/super_sprite.h"

#include <string>

/// A picture or looping animation on the map. It shows nothing, whatever its visibility, unless it is drawn.
class MapObject : public SuperSprite {
public:
    /// All kinds but the first are animations.
    enum Kind { still = 1, africanAnimation, easternAnimation, cloud };

    MapObject(Kind atlasID, std::string assetName, bool flip);

    const std::string assetName;
    const bool anim;
    /// Mirrored.
    const bool flip;
    /// The x given to `draw`; a mirrored object's own x is its right edge.
    double baseX = 0;

    void draw(double x, double y, bool visible = false);
    bool drawn() const { return !children().empty(); }
    /// Frees what was drawn. Unlike other nodes, the object itself stays on the map to be drawn again.
    void dispose() { disposeChildren(); }

    bool savedData() const { return visible(); }
    void setSavedData(bool visible) { setVisible(visible); }

private:
    using Node::draw;

    Node& addPicture();
};
