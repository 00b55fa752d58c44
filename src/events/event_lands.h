#pragma once

#include <string>

struct Land;

/// How events number the lands.
struct LandNumber {
    enum : int { wood = 1, savanna, mount, desert, river, plant };
};

const Land& landByNumber(int number);

/// Such as " in the forest", in the region's words.
const std::string& landName(int number);

/// The number of an open land, picked with one to five draws from the event stream.
int pickLand();
