#pragma once

/// Whether a line may end between two characters: after a blank and next to a Chinese character, but never before
/// closing punctuation, after opening punctuation or inside a number.
bool mayBreakBetween(char32_t before, char32_t after);
