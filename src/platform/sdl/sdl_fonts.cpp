#include "platform/sdl/sdl_fonts.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

namespace {
/// SDL_ttf measures in whole pixels; at this size that is exact enough.
constexpr int measuringSize = 2000;

/// The big-endian words of a font file are made to add up to one fixed number.
bool matchesItsChecksum(const std::string& path) {
    constexpr Uint32 sumOfEveryFont = 0xB1B0AFBA;
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    const std::string bytes = content.str();
    Uint32 sum = 0;
    for (std::size_t index = 0; index < bytes.size(); ++index)
        sum += Uint32{static_cast<Uint8>(bytes[index])} << (24 - index % 4 * 8);
    return sum == sumOfEveryFont;
}

} // namespace

SdlFonts::Library::Library() {
    if (TTF_Init() != 0)
        throw FatalError(std::string("cannot draw text: ") + TTF_GetError());
}

SdlFonts::Face::Face(const std::string& path)
    : font(required(TTF_OpenFont(path.c_str(), measuringSize), "the font " + path + " is missing or damaged")),
      size(measuringSize) {
    // Opening reads only the first tables: damaged glyphs would leave blanks in the texts and no word of why.
    if (!matchesItsChecksum(path))
        throw FatalError("the font " + path + " is damaged");
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
}

TTF_Font* SdlFonts::Face::atSize(int pixelsPerEm) {
    if (std::exchange(size, pixelsPerEm) != pixelsPerEm)
        TTF_SetFontSize(font.get(), size);
    return font.get();
}

SdlFonts::SdlFonts(const std::string& programFolder)
    : game_(programFolder + fontFiles.game), title_(programFolder + fontFiles.title),
      chinese_(programFolder + fontFiles.chinese) {}

SdlFonts::Face& SdlFonts::faceFor(Typeface typeface, char32_t character) {
    Face& own = typeface == Typeface::title ? title_ : game_;
    return own.advances.contains(character) || own.has(character) || !chinese_.has(character) ? own : chinese_;
}

double SdlFonts::advance(Typeface typeface, char32_t character) {
    Face& face = faceFor(typeface, character);
    const auto [known, isNew] = face.advances.try_emplace(character);
    if (isNew) {
        int pixels = 0;
        TTF_GlyphMetrics32(face.atSize(measuringSize), character, nullptr, nullptr, nullptr, nullptr, &pixels);
        known->second = static_cast<double>(pixels) / measuringSize;
    }
    return known->second;
}

bool SdlFonts::hasGlyph(Typeface typeface, char32_t character) { return faceFor(typeface, character).has(character); }

SdlFonts::Glyph SdlFonts::render(Typeface typeface, char32_t character, int pixelsPerEm) {
    TTF_Font* const font = faceFor(typeface, character).atSize(pixelsPerEm);
    int left = 0;
    int height = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &height, nullptr);
    // The surface begins at the pen and at the font's ascent, unless the glyph reaches beyond them.
    return {Surface(TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255})), std::min(0, left),
            -std::max(TTF_FontAscent(font), height)};
}
