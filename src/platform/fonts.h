#pragma once

enum class Typeface { game, title };

/// From the program's folder.
inline constexpr struct {
    const char* game = "ast/fonts/game.ttf";
    const char* title = "ast/fonts/title.otf";
    const char* chinese = "ast/fonts/chinese.otf";
} fontFiles;

/// Glyph measures. Each typeface falls back on the Chinese font, so callers never choose that one.
class Fonts {
public:
    virtual ~Fonts() = default;

    /// How far a character moves the pen, in em. There is no hinting or kerning: a text wraps alike at every scale.
    virtual double advance(Typeface typeface, char32_t character) = 0;
    virtual bool hasGlyph(Typeface typeface, char32_t character) = 0;
};
