#pragma once

#include "platform/application.h"
#include "platform/web/page_services.h"

/// The platform inside a web page. The page owns the clock and the events: it makes a Browser and calls its
/// operations. If one of them fails, the page's `system.fail` is told why.
class Browser {
public:
    /// Defined by the program's entry point, since a backend knows no game.
    static std::unique_ptr<Application> makeApplication();
    /// The code of the language that the player chose; empty until then.
    static std::string chosenLanguage();

    explicit Browser(const emscripten::val& services);

    void start();
    /// Lets the application finish. No operation may follow.
    void stop();

    void frame();
    void draw();
    void canvasChanged();
    void fontsChanged();
    void touch(TouchPhase phase, double x, double y);
    bool showsHandAt(double x, double y);
    void backKey();
    /// Answers what the field kept of `text`.
    std::string textEdited(const std::string& text, const std::string& composing);
    void typingEnded();
    void setActive(bool active);
    void deliver(int request, const emscripten::val& content);

private:
    template <class Work>
    void guarded(Work work);

    emscripten::val services_;
    WebSystem system_;
    WebCanvas canvas_;
    WebFonts fonts_;
    WebAssets assets_;
    WebAudio audio_;
    WebKeyboard keyboard_;
    WebStorage storage_;
    Platform platform_;
    std::unique_ptr<Application> application_;
};
