/*
 * Passes the page's calls on to the application and its answers to the asset requests. The
 * constructor wraps each of the page's service objects and gathers them into the platform; `start`
 * then makes the application that the later events go to. Nearly every operation runs under a
 * guard that turns an exception into a call of the page's `fail`.
 */
#include "platform/web/browser.h"

#include <emscripten/bind.h>

using emscripten::val;

// The members are built in the order of their declaration, so the platform receives services that
// already exist. The application is declared last and is therefore destroyed before anything it
// may use.
Browser::Browser(const val& services)
    : services_(services), system_(services["system"]), canvas_(services["screen"]), fonts_(services["fonts"]),
      assets_(services["assets"]), audio_(services["audio"]), keyboard_(services["keyboard"]),
      storage_(services["storage"]), platform_(system_, canvas_, fonts_, assets_, audio_, keyboard_, storage_) {}

/// An exception would reach the page as a bare address, without its message.
template <class Work>
void Browser::guarded(Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        // The message is copied into a string, since embind does not pass a bare character pointer
        // as text. The operation then returns to the page as usual.
        services_["system"].call<void>("fail", std::string(error.what()));
    }
}

// If this fails, the pointer stays empty. The events dereference it without a check, so they may
// come only after a successful start.
void Browser::start() {
    guarded([&] { application_ = makeApplication(); });
}

void Browser::stop() { application_.reset(); }

void Browser::frame() {
    guarded([&] { application_->frame(); });
}

void Browser::draw() {
    guarded([&] { application_->draw(); });
}

void Browser::canvasChanged() {
    // The picture numbers are dropped first, so that whatever the application draws or prepares in
    // answer is numbered afresh.
    canvas_.canvasChanged();
    guarded([&] { application_->canvasChanged(); });
}

void Browser::fontsChanged() {
    guarded([&] { application_->fontsChanged(); });
}

void Browser::touch(TouchPhase phase, double x, double y) {
    guarded([&] { application_->touch(phase, x, y); });
}

bool Browser::showsHandAt(double x, double y) { return application_->showsHandAt(x, y); }

void Browser::backKey() {
    guarded([&] { application_->backKey(); });
}

// The application hears only what the keyboard's limit lets through, and the page gets the same
// text back to put in its field. The answer is returned even if the application failed, as the
// guard has caught the exception by then.
std::string Browser::textEdited(const std::string& text, const std::string& composing) {
    std::string accepted = keyboard_.accepted(text);
    guarded([&] { application_->textEdited(accepted, composing); });
    return accepted;
}

void Browser::typingEnded() {
    guarded([&] { application_->typingEnded(); });
}

void Browser::setActive(bool active) {
    guarded([&] { active ? application_->applicationActivate() : application_->applicationDeactivate(); });
}

// The receiver runs inside this call, so a failure while it handles the content is reported like
// that of any other operation.
void Browser::deliver(int request, const val& content) {
    guarded([&] { assets_.deliver(request, content); });
}

EMSCRIPTEN_BINDINGS(browser) {
    emscripten::constant("framesPerSecond", framesPerSecond);
    emscripten::function("chosenLanguage", &Browser::chosenLanguage);
    emscripten::enum_<TouchPhase>("TouchPhase")
        .value("began", TouchPhase::began)
        .value("moved", TouchPhase::moved)
        .value("ended", TouchPhase::ended)
        .value("cancelled", TouchPhase::cancelled);
    emscripten::enum_<FrameCommand>("FrameCommand")
        .value("clip", FrameCommand::clip)
        .value("fill", FrameCommand::fill)
        .value("picture", FrameCommand::picture)
        .value("text", FrameCommand::text);
    // As a value object, a rectangle crosses to the page as a plain object with these four fields,
    // which is how the keyboard's `open` sends its field.
    emscripten::value_object<PixelRect>("PixelRect")
        .field("x", &PixelRect::x)
        .field("y", &PixelRect::y)
        .field("width", &PixelRect::width)
        .field("height", &PixelRect::height);
    emscripten::class_<Browser>("Browser")
        .constructor<val>()
        .function("start", &Browser::start)
        .function("stop", &Browser::stop)
        .function("frame", &Browser::frame)
        .function("draw", &Browser::draw)
        .function("canvasChanged", &Browser::canvasChanged)
        .function("fontsChanged", &Browser::fontsChanged)
        .function("touch", &Browser::touch)
        .function("showsHandAt", &Browser::showsHandAt)
        .function("backKey", &Browser::backKey)
        .function("textEdited", &Browser::textEdited)
        .function("typingEnded", &Browser::typingEnded)
        .function("setActive", &Browser::setActive)
        .function("deliver", &Browser::deliver);
}
