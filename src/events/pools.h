#pragma once

#include <optional>

/// The periodic event for the region and the situation, drawn from the event stream. A war often passes without one.
std::optional<int> drawPeriodicEvent();
