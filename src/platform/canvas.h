#pragma once

#include "platform/fonts.h"
#include "platform/pixels.h"

#include <string>
#include <vector>

/// One loaded picture file of an atlas. Only the backend that loaded it can look inside.
class AtlasPage {
public:
    virtual ~AtlasPage() = default;
};

/// A stretch of one line in one colour. Lengths are in device pixels.
struct TextRun {
    static constexpr Color outlineColor = 0x1E0F08;

    std::u32string text;
    Typeface typeface = Typeface::game;
    double size = 0;
    Color color = 0;
    double outline = 0;
    double letterSpacing = 0;
};

/// The screen, in device pixels.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual PixelSize size() const = 0;
    /// Whether the last frame is still there to be drawn over. If not, every frame is drawn whole.
    virtual bool keepsFrame() const = 0;
    /// What one more area to draw costs beyond its pixels, in pixels. Areas that would cost less joined are joined.
    virtual int pixelsPerArea() const { return 0; }

    virtual void clip(const PixelRect& area) = 0;
    virtual void fill(const PixelRect& area, Color color, double alpha) = 0;
    virtual void drawPicture(const AtlasPage& page, const PixelRect& source, const PixelRect& target, bool mirrored,
                             double alpha) = 0;
    virtual void drawText(const TextRun& run, int x, int baseline, double alpha) = 0;
    /// Readies a picture that a tap may show, such as a pressed button, for a canvas that cannot always cut a picture
    /// from its page at once. Drawn later, the picture is the same.
    virtual void prepare(const AtlasPage& /*page*/, const PixelRect& /*source*/, const PixelRect& /*target*/,
                         bool /*mirrored*/) {}
    /// Changes whenever the canvas lets go of what it prepared, which is then to be prepared again.
    virtual int preparedRound() const { return 0; }
    virtual void present(const std::vector<PixelRect>& changed) = 0;
};
