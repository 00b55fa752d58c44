#pragma once

#include "platform/application.h"
#include "platform/platform.h"
#include "platform/sdl/file_assets.h"
#include "platform/sdl/offscreen_canvas.h"
#include "platform/sdl/sdl_fonts.h"
#include "platform/typed_line.h"

#include <optional>
#include <random>
#include <vector>

struct WindowlessOptions {
    PixelSize screen = {800, 600};
    unsigned seed = 1;
    /// Writes traces and warnings to stderr.
    bool logs = false;
    /// Draws after every frame, letting unused pictures go, as a window does.
    bool drawn = false;
    /// Where the asset folder lies; beside the program if empty.
    std::string programFolder = {};
};

/// A device with the real assets and fonts but no window, whose clock moves only when told. It writes down what a real
/// one would have done.
class WindowlessPlatform : private System, private Audio, private Keyboard {
public:
    using Options = WindowlessOptions;

    WindowlessPlatform(Storage& storage, const Options& options);

    /// Moves the clock on by one frame, delivers some assets and runs the frame.
    void frame(Application& application);
    /// Does nothing unless the keyboard is open.
    void type(Application& application, const std::string& text);
    OffscreenCanvas& canvas() { return canvas_; }

    std::vector<std::string> effects;
    /// Every track started so far; the last one is playing.
    std::vector<std::string> tracks;
    double musicVolume = 1;
    std::vector<std::string> links;
    std::vector<std::string> warnings;
    bool hasQuit = false;
    /// Empties the records above, for a long run that reads none of them.
    void forgetRecords();

private:
    double now() override { return static_cast<double>(frames_) * 1000 / framesPerSecond; }
    double random() override { return static_cast<double>(generator_()) / (generator_.max() + 1.0); }
    std::string upperCase(const std::string& text) override;
    void setLanguage(const std::string& code) override { language_ = code; }
    void keepAwake() override {}
    void openLink(const std::string& address) override { links.push_back(address); }
    void quit() override { hasQuit = true; }
    void trace(const std::string& line) override;
    void warn(const std::string& line) override;

    void playEffect(const std::string& name) override { effects.push_back(name); }
    void playMusic(const std::string& name) override { tracks.push_back(name); }
    void setMusicVolume(double volume) override { musicVolume = volume; }

    void open(const std::string& text, std::size_t maxLength, const PixelRect& field) override;
    void close() override { line_.reset(); }

    bool logs_;
    bool drawn_;
    long long frames_ = 0;
    std::mt19937 generator_;
    std::optional<TypedLine> line_;
    std::string programFolder_;
    std::string language_;
    SdlFonts fonts_;
    OffscreenCanvas canvas_;
    FileAssets assets_;
    Platform platform_;
};
