#pragma once

#include "platform/canvas.h"
#include "platform/sdl/sprite_cache.h"

class SdlFonts;

/// Draws with an SDL renderer. What the renderer draws into is the business of the derived class.
class SdlCanvas : public Canvas {
public:
    explicit SdlCanvas(SdlFonts& fonts);

    PixelSize size() const override { return size_; }
    void clip(const PixelRect& area) override;
    void fill(const PixelRect& area, Color color, double alpha) override;
    void drawPicture(const AtlasPage& page, const PixelRect& source, const PixelRect& target, bool mirrored,
                     double alpha) override;
    void drawText(const TextRun& run, int x, int baseline, double alpha) override;

    /// Counts a frame, frees the pixels of the pages from which no sprite has been cut for a while, and now and then
    /// hands the heap's free pages back to the system.
    void agePages();

protected:
    SDL_Renderer* renderer() const { return renderer_.get(); }
    /// Takes over a new renderer; if SDL could not make it, that is a FatalError.
    void useRenderer(SDL_Renderer* renderer);
    /// Must come before what the renderer draws into is freed.
    void dropRenderer();
    /// Measures the renderer's target anew, and forgets the sprites made for the old size.
    void measure();

private:
    struct DecodedPage {
        Surface pixels;
        int idleFrames = 0;
    };

    const SDL_Surface& pixelsOf(const AtlasPage& page);
    Sprite upload(SDL_Surface& surface, int left, int top) const;
    void copy(const Sprite& sprite, int x, int y, double alpha) const;

    SdlFonts& fonts_;
    PixelSize size_;
    Renderer renderer_;
    SpriteCache sprites_;
    std::map<const AtlasPage*, DecodedPage> pages_;
    int framesSinceTrim_ = 0;
};

inline SDL_Rect toSdl(const PixelRect& area) { return {area.x, area.y, area.width, area.height}; }
