#pragma once

#include "text/strings.h"
#include "ui/tooltip.h"

/// Where a title, a description and a requirement stand in the text table.
struct TextKeys {
    const std::string* title = nullptr;
    const std::string* description = nullptr;
    const std::string* req = nullptr;

    Tooltip tooltip() const { return {*title, *description, *req}; }
};

/// The three keys that begin with `stem`, such as tech7 or build101.
#define TEXTS(stem)                                                                                                    \
    TextKeys { &Strings::stem##TitleTooltipString, &Strings::stem##DescTooltipString, &Strings::stem##ReqTooltipString }

/// The title of an upgrade names the level that it leads to.
inline std::string upgradeTitle(const std::string& name, int nextLevel) {
    return name + Strings::newBuildsString1 + std::to_string(nextLevel);
}
