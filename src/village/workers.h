#pragma once

/// How many people one tap moves: a twentieth of the land's room or a fiftieth of the tribe, whichever is less, and at
/// least one.
int workerStep(int effectiveCapacity, double people);
