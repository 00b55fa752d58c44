#pragma once

#include "engine/geometry.h"
#include "ui/tooltip.h"

class Node;
class SuperImage;

// The widgets that the research, building and evolution screens share.

/// The title, description and requirement lines on the desk.
TooltipFields addTooltipFields(Node& layer, double x, double width, double reqWidth);
SuperText& addCounterLabel(Node& layer, const std::string& text, double x);
SuperText& addCounter(Node& layer, double x, double width);
/// A hidden green frame. Taps pass through it to the tile that it marks.
SuperImage& addSelectionFrame(Node& layer, const std::string& picture, const std::string& atlas);
