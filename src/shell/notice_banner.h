#pragma once

#include "engine/node.h"

#include <string>

class TextField;
class Timer;

/// Tells of the device's troubles, such as a full disk. It lies above everything, takes no touch and goes by itself,
/// so the game never notices it.
class NoticeBanner : public Node {
public:
    NoticeBanner();

    void show(const std::string& text);

private:
    TextField* text_;
    Timer* timer_;
};
