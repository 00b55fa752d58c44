#pragma once

#include "platform/sdl/sdl_canvas.h"

/// A screen that exists only in memory.
class OffscreenCanvas : public SdlCanvas {
public:
    OffscreenCanvas(SdlFonts& fonts, PixelSize size);
    ~OffscreenCanvas() override { dropRenderer(); }

    bool keepsFrame() const override { return true; }
    void present(const std::vector<PixelRect>& changed) override;

    void resize(PixelSize size);
    Color pixel(int x, int y) const;
    [[nodiscard]] bool savePng(const std::string& path) const;

    /// How many pixels have been redrawn so far.
    long long pixelsPresented = 0;

private:
    Surface surface_;
};
