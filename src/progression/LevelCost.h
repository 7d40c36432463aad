#pragma once
// The price of one level: m(L) x L x L, with m = 10, 20, … 60 for the bands
// 1–9, 10–19, … 50–59 and 70 for every other level (0 and below, 60 and up).
// The player's level-up prices a level in experience with it, and each
// inner-art and sword-move upgrade prices its entry's level in experience and
// again in silver. Computed in 64 bits, so a level far out of range (an edited
// save) gives a cost that no 32-bit balance reaches instead of overflowing.
#include <cstdint>

int64_t LevelCost(int32_t level);
