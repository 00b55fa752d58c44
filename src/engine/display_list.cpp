/*
 * Collects a frame's fills, pictures and texts as items in whole device pixels, finds where two
 * frames differ and draws the items that touch an area. Items keep the order in which they were
 * added, which is also the drawing order, so later ones cover earlier ones. An item holds its page
 * by plain pointer, so the page must live as long as any list that is still drawn or prepared.
 */
#include "engine/display_list.h"

#include <algorithm>
#include <cmath>

namespace {

// Halves go up for negative values too: 2.5 gives 3 and -2.5 gives -2. A shift by a whole pixel
// therefore moves every result by exactly that pixel.
int nearestPixel(double value) { return static_cast<int>(std::floor(value + 0.5)); }

/// The size is rounded apart from the position, so that a moving picture keeps it and is scaled only once.
PixelRect snapped(const Box& box) {
    // A width of 20.3 gives 20 at any x. Rounding the right edge instead would give 21 at x 10.4
    // and 20 at x 10.6.
    return {nearestPixel(box.x), nearestPixel(box.y), nearestPixel(box.width), nearestPixel(box.height)};
}

std::int64_t pixels(const PixelRect& area) { return static_cast<std::int64_t>(area.width) * area.height; }

// Two 10x10 areas with a gap of 2 between them cover 220 pixels joined and 200 apart. They are
// joined if `pixelsPerArea` is 50 and stay apart if it is 0.
void addMerged(std::vector<PixelRect>& areas, PixelRect area, int pixelsPerArea) {
    if (area.empty())
        return;
    const auto joinsIt = [&area, pixelsPerArea](const PixelRect& other) {
        return other.overlaps(area) || pixels(area.joined(other)) < pixels(area) + pixels(other) + pixelsPerArea;
    };
    // A joined area has grown and may now reach areas that it missed before, so the search starts
    // again from the beginning. Each round removes one area, which ends the loop.
    for (auto other = areas.begin(); (other = std::find_if(areas.begin(), areas.end(), joinsIt)) != areas.end();) {
        area = area.joined(*other);
        areas.erase(other);
    }
    areas.push_back(area);
}

} // namespace

void DisplayList::add(Item item) {
    // Bounds are already rounded here, so a fill 0.4 pixels wide is dropped. Leaving out what
    // cannot be seen also keeps it from counting as a change.
    if (item.alpha > 0 && !item.bounds.empty())
        items_.push_back(std::move(item));
}

void DisplayList::addFill(const Box& box, Color color, const Placement& placement) {
    add({.bounds = snapped(placement.place(box)), .alpha = placement.alpha, .color = color});
}

void DisplayList::addPicture(const Texture& texture, const Placement& placement) {
    if (texture.page)
        add({.bounds = snapped(placement.place(texture.painted)),
             .alpha = placement.alpha,
             .page = texture.page.get(),
             .source = texture.region,
             .mirrored = placement.scaleX < 0});
}

// The run's size and outline are used as device pixels, while `width` is scaled from points. At
// size 20 without an outline the margin is 9, so the bounds reach from 29 above the baseline to 9
// below. Ink outside the bounds would be missed when the text changes or goes.
void DisplayList::addText(std::shared_ptr<const TextRun> run, Point pen, double width, const Placement& placement) {
    const Point start = placement.place(pen);
    // Generous enough for accents on capitals, descenders and glyphs that lean out of their advance.
    const double margin = 0.4 * run->size + run->outline + 1;
    const Box bounds = {start.x - margin, start.y - run->size - margin, width * placement.scaleY + 2 * margin,
                        run->size + 2 * margin};
    add({.bounds = snapped(bounds),
         .alpha = placement.alpha,
         .run = std::move(run),
         .penX = nearestPixel(start.x),
         .baseline = nearestPixel(start.y)});
}

std::vector<PixelRect> DisplayList::changesSince(const DisplayList& earlier, const PixelRect& visibleArea,
                                                 int pixelsPerArea) const {
    const bool grew = items_.size() > earlier.items_.size();
    const std::vector<Item>& longer = grew ? items_ : earlier.items_;
    const std::vector<Item>& shorter = grew ? earlier.items_ : items_;

    // The surplus items are taken to begin where the lists last differ when laid end to end. Any pairing that keeps
    // the order is correct; this one finds the least to redraw in the usual case of one widget coming or going.
    const std::size_t surplus = longer.size() - shorter.size();
    // Compares from the back. With A B C against A X B C, the tail B C is equal and one pair is
    // left: A matches A, and the surplus item is X, the only one redrawn.
    const auto sameEnd = std::mismatch(shorter.rbegin(), shorter.rend(), longer.rbegin()).first;
    const auto pairs = static_cast<std::size_t>(shorter.rend() - sameEnd);

    std::vector<PixelRect> areas;
    const auto redraw = [&](const Item& item) {
        addMerged(areas, item.bounds.intersection(visibleArea), pixelsPerArea);
    };
    for (std::size_t index = 0; index < pairs; ++index) {
        // Both bounds are needed: the old one to uncover what lay beneath, the new one to paint.
        // Runs are compared by pointer, so a new run with the same text counts as a change.
        if (shorter[index] != longer[index]) {
            redraw(shorter[index]);
            redraw(longer[index]);
        }
    }
    for (std::size_t index = pairs; index < pairs + surplus; ++index)
        redraw(longer[index]);
    return areas;
}

void DisplayList::draw(Canvas& canvas, const PixelRect& area) const {
    for (const Item& item : items_) {
        if (!item.bounds.overlaps(area))
            continue;
        if (item.page != nullptr)
            canvas.drawPicture(*item.page, item.source, item.bounds, item.mirrored, item.alpha);
        else if (item.run)
            canvas.drawText(*item.run, item.penX, item.baseline, item.alpha);
        else
            canvas.fill(item.bounds, item.color, item.alpha);
    }
}

void DisplayList::prepare(Canvas& canvas) const {
    for (const Item& item : items_) {
        if (item.page != nullptr)
            canvas.prepare(*item.page, item.source, item.bounds, item.mirrored);
    }
}
