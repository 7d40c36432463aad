#pragma once
// The boss ladder as the boss screens read it: DataManager.listBoss[i] is boss
// i. An index past the list, or an absent entry, counts as a locked boss.
#include <cstdint>

struct DataBoss;

// The entry of boss `index`, or null.
const DataBoss* BossEntry(int32_t index);
// Unlocked (isLock true) and not yet cleared.
bool BossChallengeable(int32_t index);
