#pragma once

#include "engine/callback.h"
#include "engine/geometry.h"
#include "ui/tooltip.h"

#include <string>

class Node;

// What the save slots, the region menu, the new-game menu and the credits have in common.

/// The screen's name, on the board that every background has at the top.
void addMenuTitle(Node& screen, const std::string& title);
void addBackButton(Node& screen, const Callback& goBack);
/// Three left-aligned texts that share an area: a line of title, and two each of description and requirement.
TooltipFields addMenuTooltipFields(Node& screen, const Box& area);
