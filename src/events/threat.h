#pragma once

/// How dangerous the neighbours are at a turn; 0 while they still leave the tribe alone.
double eraThreatFactor(int region, int difficulty, int turn);
