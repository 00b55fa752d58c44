#pragma once

#include <string>

class SuperText;

/// Whose fields a tooltip is written into.
enum class TooltipKind : char {
    difficulty = 'D',
    region = 'R',
    technology = 'T',
    building = 'B',
    evolution = 'E',
};

struct Tooltip {
    std::string title;
    std::string description;
    std::string req;
};

/// The three text widgets in which a screen describes the item last tapped.
struct TooltipFields {
    SuperText* title;
    SuperText* description;
    SuperText* req;

    void show(const Tooltip& tooltip) const;
};
