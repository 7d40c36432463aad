/*
 * Looks up bosses in the shared data list and decides which can be challenged.
 */
#include "progression/BossLadder.h"

#include <cstddef>

#include "data/DataManager.h"

const DataBoss* BossEntry(int32_t index) {
  const DataManager* data = DataManager::Instance.get();
  // The negative check must precede the cast, which would turn -1 into a huge index.
  if (data == nullptr || index < 0 || static_cast<std::size_t>(index) >= data->listBoss.size())
    return nullptr;
  return data->listBoss[static_cast<std::size_t>(index)].get();
}

bool BossChallengeable(int32_t index) {
  const DataBoss* boss = BossEntry(index);
  return boss != nullptr && boss->isLock && !boss->is通关;
}
