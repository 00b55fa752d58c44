#pragma once

#include "engine/node.h"

/// Runs a callback once, in the first frame after a delay by the clock. It lives and dies with the node that holds it.
class Timer : public Node {
public:
    Timer(double milliseconds, Callback callback);

    /// Starts the delay anew.
    void start();
    void stop();

private:
    void check();

    double delay_;
    double startTime_ = 0;
    Callback callback_;
    Callback check_ = [this] { check(); };
};
