#pragma once

/// The culture that leads from a technology level to the next. It never falls, and holds at the 32-bit limit.
int africaThreshold(int level);
int eastThreshold(int level);
