#pragma once
// One extra attribute of an equipment piece, won at appraisal.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct Data附加属性 {
  std::optional<std::string> type;  // one of the nine attribute names 攻击力 … 格挡率
  int32_t attribute = 0;

  Data附加属性() = default;
  Data附加属性(std::optional<std::string> aType, int32_t aAttribute)
      : type(std::move(aType)), attribute(aAttribute) {}
};

using Data附加属性Ptr = std::shared_ptr<Data附加属性>;
using Data附加属性List = std::vector<Data附加属性Ptr>;
