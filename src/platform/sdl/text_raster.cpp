/*
 * Turns a run of text into a picture with transparency. The advances are summed into pen
 * positions, the glyphs are stamped onto a coverage mask enlarged by a whole zoom, and a grown
 * copy of that mask becomes the outline. Each square of zoom by zoom values is then averaged into
 * one pixel and coloured.
 */
#include "platform/sdl/text_raster.h"

#include <cmath>
#include <vector>

namespace {

/// Small text is drawn at a multiple of its size, at least this large, and then averaged down. That places glyphs
/// between pixels, so that the spacing is even.
constexpr double smallestDrawnSize = 40;

int roundedUp(double value) { return static_cast<int>(std::ceil(value)); }
int rounded(double value) { return static_cast<int>(std::lround(value)); }

class Coverage {
public:
    Coverage(int width, int height)
        : width_(width), height_(height), values_(static_cast<std::size_t>(width) * height) {}

    // What reaches beyond the mask is cut off. Where glyphs overlap, the larger value stays, so
    // close letters cannot overflow a byte.
    void stamp(const SDL_Surface& glyph, int left, int top) {
        const PixelRect area = PixelRect{left, top, glyph.w, glyph.h}.intersection({0, 0, width_, height_});
        for (int y = area.y; y < area.bottom(); ++y)
            for (int x = area.x; x < area.right(); ++x)
                raise(x, y, rowOf(glyph, y - top)[x - left]);
    }

    // Lays a shifted copy of the mask over the result for each offset in reach, keeping the larger
    // values. The edge fades over the last pixel: at a radius of 1.5, an offset of 2 across has a
    // strength of 0.5, and one of 2 across and 2 down, 2.83 away, has none.
    Coverage grownBy(double radius) const {
        Coverage grown(width_, height_);
        const int reach = roundedUp(radius);
        for (int down = -reach; down <= reach; ++down)
            for (int across = -reach; across <= reach; ++across)
                grown.overlay(*this, across, down, std::min(1.0, radius + 1 - std::hypot(across, down)));
        return grown;
    }

    /// From 0 to 1, over the square that makes one pixel.
    double average(int x, int y, int side) const {
        int sum = 0;
        for (int down = 0; down < side; ++down)
            for (int across = 0; across < side; ++across)
                sum += values_[indexOf(x * side + across, y * side + down)];
        return sum / (255.0 * side * side);
    }

private:
    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
    void raise(int x, int y, Uint8 value) { values_[indexOf(x, y)] = std::max(values_[indexOf(x, y)], value); }

    void overlay(const Coverage& other, int across, int down, double strength) {
        if (strength <= 0)
            return;
        // With 256 as full strength, a value of 255 stays 255 after the division.
        const int weight = rounded(256 * strength);
        const PixelRect area = PixelRect{across, down, width_, height_}.intersection({0, 0, width_, height_});
        for (int y = area.y; y < area.bottom(); ++y)
            for (int x = area.x; x < area.right(); ++x)
                raise(x, y, other.values_[indexOf(x - across, y - down)] * weight / 256);
    }

    int width_;
    int height_;
    std::vector<Uint8> values_;
};

/// The letters' colour laid over the outline's.
void paint(Uint8* pixel, Color color, double letter, double outline) {
    const double alpha = std::max(letter, outline);
    // A new surface is already transparent, and the share below would divide by zero.
    if (alpha == 0)
        return;
    // The root mixes them as light mixes. Without it, thin bright strokes drown in their dark edge.
    const double share = std::sqrt(letter / alpha);
    // A letter coverage of 0.25 on a full outline gives a share of 0.5. The loop writes blue,
    // green and red, the byte order of newSurface, and leaves the pointer at alpha.
    for (const auto channelOf : {blueOf, greenOf, redOf})
        *pixel++ = rounded(share * channelOf(color) + (1 - share) * channelOf(TextRun::outlineColor));
    *pixel = rounded(255 * alpha);
}

} // namespace

TextPicture rasterise(const TextRun& run, SdlFonts& fonts) {
    // There is one pen more than there are characters; the last marks the end of the run and gives
    // the width.
    std::vector<double> pens = {0};
    for (const char32_t character : run.text)
        pens.push_back(pens.back() + fonts.advance(run.typeface, character) * run.size + run.letterSpacing);

    // At size 30 with an outline of 2 this is 6.5, rounded up to 7 pixels on each side. The
    // outline and overhanging glyphs need that room, or they would be cut off.
    const int margin = roundedUp(0.15 * run.size + run.outline);
    const int ascent = roundedUp(run.size) + margin;
    const PixelSize size = {roundedUp(pens.back()) + 2 * margin, ascent + roundedUp(0.15 * run.size) + margin};
    // Size 16 gives 40 / 16 = 2.5 and so a zoom of 3; from size 40 on it is 1. The lower bound of
    // 4 keeps it from passing 10.
    const int zoom = roundedUp(smallestDrawnSize / std::max(run.size, 4.0));

    Coverage letters(size.width * zoom, size.height * zoom);
    for (std::size_t index = 0; index < run.text.size(); ++index) {
        const auto glyph = fonts.render(run.typeface, run.text[index], std::max(1, rounded(run.size * zoom)));
        if (glyph.coverage)
            letters.stamp(*glyph.coverage, rounded((margin + pens[index]) * zoom) + glyph.left,
                          ascent * zoom + glyph.top);
    }

    const bool outlined = run.outline > 0;
    // The radius is enlarged like the mask. Without an outline the mask is empty and must not be
    // averaged.
    const Coverage outline = outlined ? letters.grownBy(run.outline * zoom) : Coverage(0, 0);
    Surface surface = newSurface(size.width, size.height);
    for (int y = 0; y < size.height; ++y) {
        Uint8* pixel = rowOf(*surface, y);
        for (int x = 0; x < size.width; ++x, pixel += 4)
            paint(pixel, run.color, letters.average(x, y, zoom), outlined ? outline.average(x, y, zoom) : 0);
    }
    return {std::move(surface), -margin, -ascent};
}
