/*
 * Implements UiHost, so that widgets reach pictures, sounds, tooltip fields and dialog handling
 * without including the game's headers; it holds no data itself.
 */
#pragma once

#include "ui/ui_host.h"

/// Joins the widget kit to the game.
class GameHost : public UiHost {
public:
    Texture picture(const std::string& name, const std::string& atlas) override;
    bool isHD() override;
    void playClick() override;
    TooltipFields tooltipFields(TooltipKind kind) override;
    void checkLoss() override;
    void dialogOpening() override;
    bool dialogClosed() override;
    void releaseDimLayer() override;
};
