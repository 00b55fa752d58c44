#pragma once

/// The two seeded streams behind every chance in the rules. Their states are saved with the turn, so a loaded game
/// replays as long as every draw is made in the same order.
class Utils {
public:
    /// The next value of the event stream, strictly between 0 and 1: which event comes, and what it looks like.
    static double random();
    /// The next value of the outcome stream: how the player's choice turns out.
    static double random2();

private:
    static double rand();
    static double rand2();
};
