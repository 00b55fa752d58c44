#pragma once

#include "engine/texture.h"

#include <memory>
#include <vector>

/// One frame as a flat list of things to draw, in device pixels. Comparing two frames tells what must be redrawn, so
/// no node has to report its changes.
class DisplayList {
public:
    void clear() { items_.clear(); }
    void addFill(const Box& box, Color color, const Placement& placement);
    void addPicture(const Texture& texture, const Placement& placement);
    /// `pen` is the left end of the baseline and `width` the run's length, both in points.
    void addText(std::shared_ptr<const TextRun> run, Point pen, double width, const Placement& placement);

    /// The areas, inside `visibleArea`, in which this frame differs from an earlier one. They do not overlap, and no
    /// two of them would cover fewer than `pixelsPerArea` more pixels joined than apart.
    std::vector<PixelRect> changesSince(const DisplayList& earlier, const PixelRect& visibleArea,
                                        int pixelsPerArea = 0) const;
    void draw(Canvas& canvas, const PixelRect& area) const;
    /// Readies each picture of the list, to be drawn later.
    void prepare(Canvas& canvas) const;

    bool operator==(const DisplayList&) const = default;

private:
    /// A picture if it has a page, a text if it has a run, else a fill.
    struct Item {
        PixelRect bounds;
        double alpha = 1;
        Color color = 0;
        const AtlasPage* page = nullptr;
        PixelRect source = {};
        bool mirrored = false;
        std::shared_ptr<const TextRun> run = nullptr;
        int penX = 0;
        int baseline = 0;

        bool operator==(const Item&) const = default;
    };

    void add(Item item);

    std::vector<Item> items_;
};
