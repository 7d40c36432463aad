#pragma once
// One training track (attack or defence) with its cap and progress.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct Data修炼 {
  std::optional<std::string> type;
  int32_t level = 0;
  int32_t 修练上限 = 0;
  int32_t Exp = 0;

  Data修炼() = default;
  Data修炼(std::optional<std::string> aType, int32_t aLevel, int32_t a修练上限, int32_t aExp)
      : type(std::move(aType)), level(aLevel), 修练上限(a修练上限), Exp(aExp) {}
};

using Data修炼Ptr = std::shared_ptr<Data修炼>;
using Data修炼List = std::vector<Data修炼Ptr>;
