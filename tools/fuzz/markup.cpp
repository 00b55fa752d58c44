// Any bytes, as a text with markup, are laid out and upper-cased without a fault.

#include "engine/text_layout.h"
#include "platform/sdl/upper_case.h"

#include <cstdint>
#include <cstdlib>

namespace {

class EvenFonts : public Fonts {
public:
    double advance(Typeface /*typeface*/, char32_t /*character*/) override { return 0.5; }
    bool hasGlyph(Typeface /*typeface*/, char32_t /*character*/) override { return true; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(data, data + size);
    EvenFonts fonts;
    for (const std::string& variant : {text, unicodeUpperCase(text, "")})
        if (layOutText(variant, {.centred = size % 2 == 0, .markup = true}, {60, 40}, fonts).plainText.size() > size)
            std::abort();
    return 0;
}
