/*
 * Stands in for a device: each frame advances the clock, hands over a few asset files and then
 * runs the game, while sounds, links and warnings are only written down.
 */
#include "support/windowless_platform.h"

#include "platform/sdl/upper_case.h"

#include <iostream>

namespace {
/// Few enough that loading takes some frames, as it does on a device.
constexpr int filesPerFrame = 4;
} // namespace

// Members are built in the order of their declaration, so the program folder must stay ahead of
// the fonts and assets, and the fonts ahead of the canvas.
WindowlessPlatform::WindowlessPlatform(Storage& storage, const Options& options)
    : logs_(options.logs), drawn_(options.drawn), generator_(options.seed),
      programFolder_(options.programFolder.empty() ? programFolder() : options.programFolder), fonts_(programFolder_),
      canvas_(fonts_, options.screen), assets_(programFolder_),
      platform_(*this, canvas_, fonts_, assets_, *this, *this, storage) {}

void WindowlessPlatform::frame(Application& application) {
    ++frames_;
    // Files come before the frame, so the game can use them in that same frame.
    for (int file = 0; file < filesPerFrame; ++file)
        assets_.deliverNext();
    application.frame();
    if (drawn_) {
        canvas_.agePages();
        application.draw();
    }
}

void WindowlessPlatform::forgetRecords() {
    // Swapping with an empty vector gives the memory back, which clearing would not.
    for (auto* record : {&effects, &tracks, &links, &warnings})
        std::vector<std::string>().swap(*record);
}

void WindowlessPlatform::type(Application& application, const std::string& text) {
    if (!line_)
        return;
    line_->append(text);
    // The game gets the whole line, not just the new part.
    application.textEdited(line_->text(), "");
}

std::string WindowlessPlatform::upperCase(const std::string& text) { return unicodeUpperCase(text, language_); }

void WindowlessPlatform::trace(const std::string& line) {
    if (logs_)
        std::cerr << line << '\n';
}

void WindowlessPlatform::warn(const std::string& line) {
    warnings.push_back(line);
    trace(line);
}

void WindowlessPlatform::open(const std::string& text, std::size_t maxLength, const PixelRect& /*field*/) {
    line_.emplace(text, maxLength);
}
