#pragma once
// One sword move: its bonus, the initiative a strike costs and the speed of
// the matching attack animation.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct Data招式 {
  std::optional<std::string> type;
  int32_t level = 0;
  int32_t attribute = 0;
  float 先机值 = 0.f;
  float skillSpeed = 0.f;
  std::optional<std::string> skillLock;

  Data招式() = default;
  Data招式(std::optional<std::string> aType, int32_t aLevel, int32_t aAttribute, float a先机值,
           float aSkillSpeed, std::optional<std::string> aSkillLock)
      : type(std::move(aType)),
        level(aLevel),
        attribute(aAttribute),
        先机值(a先机值),
        skillSpeed(aSkillSpeed),
        skillLock(std::move(aSkillLock)) {}
};

using Data招式Ptr = std::shared_ptr<Data招式>;
using Data招式List = std::vector<Data招式Ptr>;
