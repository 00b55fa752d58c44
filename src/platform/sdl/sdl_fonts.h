#pragma once

#include "platform/fonts.h"
#include "platform/sdl/sdl_handles.h"

#include <SDL_ttf.h>

#include <unordered_map>

/// The game's three font files. A missing or damaged one ends in a FatalError.
class SdlFonts : public Fonts {
public:
    /// One byte of coverage a pixel, and where its corner lies from the pen on the baseline.
    struct Glyph {
        Surface coverage;
        int left = 0;
        int top = 0;
    };

    explicit SdlFonts(const std::string& programFolder);

    double advance(Typeface typeface, char32_t character) override;
    bool hasGlyph(Typeface typeface, char32_t character) override;
    /// A character without ink may have no coverage.
    Glyph render(Typeface typeface, char32_t character, int pixelsPerEm);

private:
    struct Library {
        Library();
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        ~Library() { TTF_Quit(); }
    };

    struct Face {
        explicit Face(const std::string& path);
        bool has(char32_t character) const { return TTF_GlyphIsProvided32(font.get(), character) != 0; }
        TTF_Font* atSize(int pixelsPerEm);

        Handle<TTF_Font, TTF_CloseFont> font;
        int size;
        std::unordered_map<char32_t, double> advances;
    };

    Face& faceFor(Typeface typeface, char32_t character);

    Library library_;
    Face game_;
    Face title_;
    Face chinese_;
};
