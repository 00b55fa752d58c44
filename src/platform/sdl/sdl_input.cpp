/*
 * Follows the left button as one touch, and feeds typed text into a line that exists from open to
 * close. SDL's positions come in window units and are multiplied by the window's pixels per unit
 * before the application gets them; the text field's rectangle goes the other way. Text that an
 * input method is still composing is kept apart from the line and reported beside it.
 */
#include "platform/sdl/sdl_input.h"

#include "platform/sdl/window_canvas.h"

#include <utility>

SdlInput::SdlInput(const WindowCanvas& window)
    : window_(window), hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {
    // SDL starts with it on, and an input method would swallow keys.
    SDL_StopTextInput();
}

void SdlInput::open(const std::string& text, std::size_t maxLength, const PixelRect& field) {
    line_.emplace(text, maxLength);
    composing_.clear();
    // At 2 pixels per unit, a field whose x is 300 is given to SDL as 150.
    const auto inUnits = [this](int pixels) { return static_cast<int>(pixels / window_.pixelsPerUnit()); };
    const SDL_Rect rect = {inUnits(field.x), inUnits(field.y), inUnits(field.width), inUnits(field.height)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void SdlInput::close() {
    line_.reset();
    SDL_StopTextInput();
}

void SdlInput::handle(const SDL_Event& event, Application& application) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        // A touch begins only if none is running, and the release below ends it only if one is. So
        // the release that follows cancelTouch is not reported.
        if (event.button.button == SDL_BUTTON_LEFT && !std::exchange(touching_, true))
            touch(TouchPhase::began, event.button.x, event.button.y, application);
        break;
    case SDL_MOUSEMOTION:
        if (touching_)
            touch(TouchPhase::moved, event.motion.x, event.motion.y, application);
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && std::exchange(touching_, false))
            touch(TouchPhase::ended, event.button.x, event.button.y, application);
        break;
    case SDL_KEYDOWN:
        pressKey(event.key, application);
        break;
    case SDL_TEXTINPUT:
        if (line_)
            line_->append(event.text.text);
        // The committed text takes the place of what was being composed, so the composition is
        // emptied.
        report("", application);
        break;
    case SDL_TEXTEDITING:
        report(event.edit.text, application);
        break;
    case SDL_TEXTEDITING_EXT:
        // The receiver owns the text of this event. The handle frees it after report has taken its
        // copy.
        report(Handle<char, SDL_free>(event.editExt.text).get(), application);
        break;
    default:
        break;
    }
}

void SdlInput::touch(TouchPhase phase, int x, int y, Application& application) const {
    application.touch(phase, x * window_.pixelsPerUnit(), y * window_.pixelsPerUnit());
}

void SdlInput::cancelTouch(Application& application) {
    if (std::exchange(touching_, false))
        application.touch(TouchPhase::cancelled, 0, 0);
}

void SdlInput::pressKey(const SDL_KeyboardEvent& key, Application& application) {
    // While an input method composes, the keys are its own.
    if (line_ && !composing_.empty())
        return;
    const SDL_Keycode code = key.keysym.sym;
    // Holding the key down goes back only once, while a held backspace keeps erasing.
    if ((code == SDLK_ESCAPE || code == SDLK_AC_BACK) && key.repeat == 0) {
        application.backKey();
    } else if (code == SDLK_BACKSPACE && line_) {
        line_->eraseLast();
        report("", application);
    }
}

// The composition is stored even with no line open, but the application hears of it only while
// there is one.
void SdlInput::report(std::string composing, Application& application) {
    composing_ = std::move(composing);
    if (line_)
        application.textEdited(line_->text(), composing_);
}

void SdlInput::updateCursor(Application& application) {
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    const bool hand = application.showsHandAt(x * window_.pixelsPerUnit(), y * window_.pixelsPerUnit());
    // SDL is called only when the answer differs from the last one.
    if (std::exchange(showsHand_, hand) != hand)
        SDL_SetCursor(hand ? hand_.get() : SDL_GetDefaultCursor());
}
