#pragma once
// One inner art; entry i raises the i-th of the six rates.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct Data心法 {
  std::optional<std::string> type;
  int32_t level = 0;
  int32_t attribute = 0;

  Data心法() = default;
  Data心法(std::optional<std::string> aType, int32_t aLevel, int32_t aAttribute)
      : type(std::move(aType)), level(aLevel), attribute(aAttribute) {}
};

using Data心法Ptr = std::shared_ptr<Data心法>;
using Data心法List = std::vector<Data心法Ptr>;
