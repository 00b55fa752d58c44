#pragma once

#include "engine/image.h"
#include "ui/tappable.h"

#include <string>

/// A picture from the asset module that the atlas name selects.
class SuperImage : public Describable<Image> {
public:
    /// A width or height other than 0 stretches the picture to it.
    SuperImage(const std::string& texture, const std::string& atlas, double x = 0, double y = 0, double width = 0,
               double height = 0);

    /// A tap opens a link.
    void addLink(Callback open);

private:
    bool offers(TooltipKind kind) const override;
};
