#pragma once

#include "engine/texture.h"
#include "ui/tooltip.h"

#include <string>

/// All that the widgets need of the game around them. The one that exists is what uiHost() answers.
class UiHost {
public:
    UiHost();
    UiHost(const UiHost&) = delete;
    UiHost& operator=(const UiHost&) = delete;
    virtual ~UiHost();

    virtual Texture picture(const std::string& name, const std::string& atlas) = 0;
    /// Whether the high-resolution pictures are in use.
    virtual bool isHD() = 0;
    virtual void playClick() = 0;
    virtual TooltipFields tooltipFields(TooltipKind kind) = 0;

    /// Follows the tap callbacks of every container.
    virtual void checkLoss() = 0;

    /// The message dialog is about to show.
    virtual void dialogOpening() = 0;
    /// The message dialog has closed. Answers whether a waiting one may come up.
    virtual bool dialogClosed() = 0;
    virtual void releaseDimLayer() = 0;
};

UiHost& uiHost();
