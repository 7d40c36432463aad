#pragma once
// One item: an equipment piece or a gem. Pieces are shared by pointer, so a
// worn piece moves between the bag and the worn slots as the same object.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/DataGem.h"
#include "data/Data附加属性.h"

struct DataGood {
  std::optional<std::string> type;  // "Sword" … "Boot", or "Gem"
  std::optional<std::string> name;  // also the name of the item's icon sprite
  int32_t money = 0;
  int32_t level = 0;
  int32_t attribute = 0;
  bool isLock = false;
  bool is鉴定 = false;
  std::optional<std::string> equip品质;  // absent until appraisal and on gems
  std::optional<DataGemList> listGem;
  std::optional<Data附加属性List> list附加属性;
  std::optional<std::vector<int32_t>> listAttribute;  // the nine-entry stat vector once appraised
  std::optional<std::string> equip出处;

  DataGood() = default;

  // Full form. Note the argument order differs from the field order.
  DataGood(std::optional<std::string> aType, std::optional<std::string> aName, int32_t aMoney,
           int32_t aAttribute, int32_t aLevel, bool aIs鉴定, bool aIsLock,
           std::optional<DataGemList> aListGem, std::optional<std::string> aEquip品质,
           std::optional<Data附加属性List> aList附加属性,
           std::optional<std::vector<int32_t>> aListAttribute,
           std::optional<std::string> aEquip出处)
      : type(std::move(aType)),
        name(std::move(aName)),
        money(aMoney),
        level(aLevel),
        attribute(aAttribute),
        isLock(aIsLock),
        is鉴定(aIs鉴定),
        equip品质(std::move(aEquip品质)),
        listGem(std::move(aListGem)),
        list附加属性(std::move(aList附加属性)),
        listAttribute(std::move(aListAttribute)),
        equip出处(std::move(aEquip出处)) {}

  // Short form, used for gems: every list, the quality and the origin stay absent.
  DataGood(std::optional<std::string> aType, std::optional<std::string> aName, int32_t aMoney,
           int32_t aAttribute, int32_t aLevel, bool aIsLock)
      : type(std::move(aType)),
        name(std::move(aName)),
        money(aMoney),
        level(aLevel),
        attribute(aAttribute),
        isLock(aIsLock) {}
};

using DataGoodPtr = std::shared_ptr<DataGood>;
using DataGoodList = std::vector<DataGoodPtr>;
