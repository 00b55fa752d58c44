#pragma once

#include "platform/pixels.h"

#include <cstddef>
#include <string>

/// The system's text input. While it is open, it reports every edit through Application::textEdited.
class Keyboard {
public:
    virtual ~Keyboard() = default;

    /// `maxLength` counts characters; `field` tells an input method where to put its candidates.
    virtual void open(const std::string& text, std::size_t maxLength, const PixelRect& field) = 0;
    virtual void close() = 0;
};
