#pragma once
// A gem inlaid in an equipment piece.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct DataGem {
  std::optional<std::string> type;  // gem kind, e.g. "攻击宝石"
  int32_t level = 0;                // the inlay stage it fills
  int32_t attribute = 0;
  bool isAddAttribute = false;  // already added into the piece's stat vector

  DataGem() = default;
  DataGem(std::optional<std::string> aType, int32_t aLevel, int32_t aAttribute,
          bool aIsAddAttribute)
      : type(std::move(aType)),
        level(aLevel),
        attribute(aAttribute),
        isAddAttribute(aIsAddAttribute) {}
};

using DataGemPtr = std::shared_ptr<DataGem>;
using DataGemList = std::vector<DataGemPtr>;
