#pragma once

#include "platform/platform.h"

#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <map>
#include <set>
#include <tuple>
#include <utility>

/// One service of the platform that hands its work to an object of the page (see page/).
template <class Service>
class PageService : public Service {
public:
    explicit PageService(emscripten::val object) : object_(std::move(object)) {}

protected:
    template <class Result = void, class... Arguments>
    Result call(const char* method, Arguments&&... arguments) const {
        return object_.call<Result>(method, std::forward<Arguments>(arguments)...);
    }

private:
    emscripten::val object_;
};

class WebSystem : public PageService<System> {
public:
    using PageService::PageService;

    /// The page's own clock, read without a call through the page, as some screens read it several times a frame.
    double now() override { return emscripten_get_now(); }
    double random() override { return call<double>("random"); }
    std::string upperCase(const std::string& text) override { return call<std::string>("upperCase", text); }
    void setLanguage(const std::string& code) override { call("setLanguage", code); }
    void keepAwake() override { call("keepAwake"); }
    void openLink(const std::string& address) override { call("openLink", address); }
    void quit() override { call("quit"); }
    void trace(const std::string& line) override { call("trace", line); }
    void warn(const std::string& line) override { call("warn", line); }
};

/// The kinds of command in a frame, each followed by its numbers. The page reads them in `Screen.paint`, by the names
/// that the program gives them.
enum class FrameCommand { clip, fill, picture, text };

/// Sends a frame's clips, fills, pictures and texts to the page in one call, since each call between the two costs more
/// than the drawing. A text is described to the page once, under a number, as its description is long.
class WebCanvas : public PageService<Canvas> {
public:
    using PageService::PageService;

    PixelSize size() const override { return {call<int>("width"), call<int>("height")}; }
    bool keepsFrame() const override { return true; }
    /// Each area costs the page a clip, a copy of every picture under it and a call to the browser for each: nearby
    /// areas are cheaper drawn as one.
    int pixelsPerArea() const override { return 100 * 100; }
    void clip(const PixelRect& area) override;
    void fill(const PixelRect& area, Color color, double alpha) override;
    void drawPicture(const AtlasPage& page, const PixelRect& source, const PixelRect& target, bool mirrored,
                     double alpha) override;
    void drawText(const TextRun& run, int x, int baseline, double alpha) override;
    /// The page decodes an atlas page only while it cuts pictures from it, and a browser decodes only in a task of its
    /// own: a picture that a tap shows is cut before the tap, after the frames sent so far.
    void prepare(const AtlasPage& page, const PixelRect& source, const PixelRect& target, bool mirrored) override;
    /// The browser shows what was drawn as soon as the script rests.
    void present(const std::vector<PixelRect>& /*changed*/) override { send(); }
    int preparedRound() const override { return pictureRound_; }
    /// The page let its pictures go with the canvas's old size, and their numbers may start again.
    void canvasChanged() { forgetPictures(); }

private:
    /// The page's number, the region's corner, the size on screen, and whether it is mirrored.
    using PictureKey = std::tuple<int, int, int, int, int, bool>;
    using TextKey = std::tuple<std::u32string, Typeface, double, Color, double, double>;

    void send();
    template <class... Numbers>
    void queue(Numbers... numbers) {
        (commands_.push_back(static_cast<double>(numbers)), ...);
    }
    void forgetPictures();
    int pageNumber(const AtlasPage& page);
    int pictureNumber(int page, const PixelRect& source, const PixelRect& target, bool mirrored);
    int textNumber(const TextRun& run);

    std::vector<double> commands_;
    std::set<int> sentPages_;
    /// Each picture keeps its number, by which the page keeps it resampled.
    std::map<PictureKey, int> pictures_;
    /// Counts the times that the numbering of pictures started again.
    int pictureRound_ = 0;
    /// Each text described to the page keeps its number until there are too many, as numbers change every turn.
    std::map<TextKey, int> texts_;
};

class WebFonts : public PageService<Fonts> {
public:
    using PageService::PageService;

    double advance(Typeface typeface, char32_t character) override;
    /// What the game's fonts lack, a browser takes from the device's.
    bool hasGlyph(Typeface /*typeface*/, char32_t /*character*/) override { return true; }
};

class WebAssets : public PageService<AssetSource> {
public:
    using PageService::PageService;

    PictureSet usableSet(PictureSet suited) override;
    void requestText(const std::string& path, TextReceiver receive) override;
    void requestPage(const PageRequest& request, PageReceiver receive) override;
    /// The page's answer to the request with that number: a text or a picture.
    void deliver(int request, const emscripten::val& content);

private:
    using Receiver = std::function<void(const emscripten::val&)>;

    int expect(Receiver receive);

    std::map<int, Receiver> waiting_;
    int lastRequest_ = 0;
};

class WebAudio : public PageService<Audio> {
public:
    using PageService::PageService;

    void playEffect(const std::string& name) override { call("playEffect", soundFile(name)); }
    void playMusic(const std::string& name) override { call("playMusic", soundFile(name)); }
    void setMusicVolume(double volume) override { call("setMusicVolume", volume); }
};

class WebKeyboard : public PageService<Keyboard> {
public:
    using PageService::PageService;

    void open(const std::string& text, std::size_t maxLength, const PixelRect& field) override;
    void close() override { call("close"); }
    /// As much of the typed text as the open field takes.
    std::string accepted(const std::string& typed) const;

private:
    std::size_t maxLength_ = 0;
};

class WebStorage : public PageService<Storage> {
public:
    using PageService::PageService;

    Reading read(const std::string& name) override;
    bool write(const std::string& name, const std::string& text) override { return call<bool>("write", name, text); }
    bool remove(const std::string& name) override { return call<bool>("remove", name); }
    bool setAside(const std::string& name) override { return call<bool>("setAside", name); }
    bool refused() override { return call<bool>("refused"); }
};
