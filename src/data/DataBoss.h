#pragma once
// One rung of the boss ladder.
#include <cstdint>
#include <memory>
#include <vector>

struct DataBoss {
  int32_t level = 0;
  bool isLock = false;  // true: unlocked, the boss may be challenged
  bool is通关 = false;  // cleared

  DataBoss() = default;
  DataBoss(int32_t aLevel, bool aIsLock, bool aIs通关)
      : level(aLevel), isLock(aIsLock), is通关(aIs通关) {}
};

using DataBossPtr = std::shared_ptr<DataBoss>;
using DataBossList = std::vector<DataBossPtr>;
