#pragma once

#include <array>

class Node;

/// The main menu's seven clouds, numbered from 1. They drift to the left and come back on the right.
class Clouds {
public:
    /// Makes these clouds in a container, in this order, at their starting places. Cloud 3 follows cloud 1.
    void addTo(Node& container, std::initializer_list<int> numbers);
    void cloudMoving();

    const Node& cloud(int number) const { return *clouds_.at(number - 1); }

private:
    std::array<Node*, 7> clouds_{};
    /// Points a frame. Some clouds fly at the speed of another.
    std::array<int, 7> speeds_{};
};
