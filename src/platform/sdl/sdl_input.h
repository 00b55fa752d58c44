#pragma once

#include "platform/application.h"
#include "platform/keyboard.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/typed_line.h"

#include <optional>

class WindowCanvas;

/// Turns SDL's pointer and key events into the application's calls. SDL reports the first finger as the mouse.
class SdlInput : public Keyboard {
public:
    explicit SdlInput(const WindowCanvas& window);

    void open(const std::string& text, std::size_t maxLength, const PixelRect& field) override;
    void close() override;

    void handle(const SDL_Event& event, Application& application);
    void cancelTouch(Application& application);
    /// What lies under the pointer can change without the pointer moving.
    void updateCursor(Application& application);

private:
    void touch(TouchPhase phase, int x, int y, Application& application) const;
    void pressKey(const SDL_KeyboardEvent& key, Application& application);
    void report(std::string composing, Application& application);

    const WindowCanvas& window_;
    Handle<SDL_Cursor, SDL_FreeCursor> hand_;
    bool showsHand_ = false;
    bool touching_ = false;
    /// There is one while the keyboard is open.
    std::optional<TypedLine> line_;
    std::string composing_;
};
