#pragma once
// A shop entry: an item and a lock flag.
#include "data/DataGood.h"

struct DataShop {
  DataGoodPtr dataGood;
  bool isLock = false;

  DataShop() = default;
  DataShop(DataGoodPtr aDataGood, bool aIsLock) : dataGood(std::move(aDataGood)), isLock(aIsLock) {}
};
