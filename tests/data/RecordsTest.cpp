/*
 * Checks that the constructors of the plain data records put each argument into the right field
 * and leave the rest at known defaults. Several parameters share a type, so a swapped pair would
 * still compile; the tests use distinct values and opposite flags to expose it. Optional texts and
 * lists must start absent rather than empty, a difference that the JSON form and the list repair
 * rely on. Shared pointers passed in must be stored as they are, without copying the object.
 */
#include <gtest/gtest.h>

#include "data/DataBoss.h"
#include "data/DataGem.h"
#include "data/DataGood.h"
#include "data/DataPlayer.h"
#include "data/DataShop.h"
#include "data/Data修炼.h"
#include "data/Data心法.h"
#include "data/Data招式.h"
#include "data/Data附加属性.h"

namespace {

// These defaults matter beyond construction: a JSON field that cannot be read falls back to the
// same values.
TEST(RecordsTest, NoArgumentFormsLeaveNumbersZeroFlagsFalseAndTextsAndListsAbsent) {
  const DataGood good;
  EXPECT_FALSE(good.type);
  EXPECT_FALSE(good.name);
  EXPECT_EQ(good.money, 0);
  EXPECT_EQ(good.level, 0);
  EXPECT_EQ(good.attribute, 0);
  EXPECT_FALSE(good.isLock);
  EXPECT_FALSE(good.is鉴定);
  EXPECT_FALSE(good.equip品质);
  // An absent optional compares unequal to any text, so code may compare the quality directly
  // without first testing for a value.
  for (const char* quality : {"普通", "稀有", "史诗"}) EXPECT_NE(good.equip品质, quality);
  EXPECT_FALSE(good.listGem);
  EXPECT_FALSE(good.list附加属性);
  EXPECT_FALSE(good.listAttribute);
  EXPECT_FALSE(good.equip出处);

  const Data招式 move;
  EXPECT_FALSE(move.type);
  EXPECT_EQ(move.先机值, 0.f);
  EXPECT_EQ(move.skillSpeed, 0.f);
  EXPECT_FALSE(move.skillLock);

  const DataPlayer player;
  EXPECT_EQ(player.level, 0);
  EXPECT_EQ(player.money, 0);
  EXPECT_EQ(player.gem, 0);

  const DataGem gem;
  EXPECT_FALSE(gem.type);
  EXPECT_FALSE(gem.isAddAttribute);

  const DataBoss boss;
  EXPECT_FALSE(boss.isLock);
  EXPECT_FALSE(boss.is通关);

  const DataShop shop;
  // A shop entry without an item holds a null pointer, not a default item.
  EXPECT_EQ(shop.dataGood, nullptr);
  EXPECT_FALSE(shop.isLock);
}

TEST(RecordsTest, FullDataGoodFormTakesItsOwnArgumentOrder) {
  auto gem = std::make_shared<DataGem>("攻击宝石", 1, 40, true);
  auto extra = std::make_shared<Data附加属性>("命中率", 7);
  // After the texts come money 3, attribute 5, level 10, then is鉴定 and isLock. Attribute precedes
  // level here, although DataGem takes level first.
  const DataGood good("Sword", "双刃剑_10级", 3, 5, 10, true, false, DataGemList{gem}, "稀有",
                      Data附加属性List{extra}, std::vector<int32_t>{1, 2, 3}, "新手装");
  EXPECT_EQ(good.type, "Sword");
  EXPECT_EQ(good.name, "双刃剑_10级");
  EXPECT_EQ(good.money, 3);
  EXPECT_EQ(good.attribute, 5);
  EXPECT_EQ(good.level, 10);
  EXPECT_TRUE(good.is鉴定);
  EXPECT_FALSE(good.isLock);
  ASSERT_TRUE(good.listGem);
  ASSERT_EQ(good.listGem->size(), 1u);
  EXPECT_EQ(good.listGem->front(), gem);  // the same gem object, not a copy
  EXPECT_EQ(good.equip品质, "稀有");
  ASSERT_TRUE(good.list附加属性);
  // Compares pointers: the list is stored by value, but its entries still refer to the caller's
  // objects.
  EXPECT_EQ(good.list附加属性->front(), extra);
  EXPECT_EQ(good.listAttribute, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(good.equip出处, "新手装");

  // The two flags are not swapped either.
  const DataGood locked("Sword", "双刃剑_10级", 0, 0, 10, false, true, std::nullopt, std::nullopt,
                        std::nullopt, std::nullopt, std::nullopt);
  // The first piece had these flags as true and false; this one reverses them, so a constructor
  // that fixed or swapped either would fail one of the two.
  EXPECT_FALSE(locked.is鉴定);
  EXPECT_TRUE(locked.isLock);
}

TEST(RecordsTest, ShortDataGoodFormLeavesListsQualityAndOriginAbsent) {
  // The sixth argument of this shorter form is isLock, while in the full form that position is
  // is鉴定. Passing true shows which one is set.
  const DataGood gem("Gem", "攻击宝石", 500, 40, 1, true);
  EXPECT_EQ(gem.type, "Gem");
  EXPECT_EQ(gem.name, "攻击宝石");
  EXPECT_EQ(gem.money, 500);
  EXPECT_EQ(gem.attribute, 40);
  EXPECT_EQ(gem.level, 1);
  EXPECT_TRUE(gem.isLock);
  EXPECT_FALSE(gem.is鉴定);
  EXPECT_FALSE(gem.equip品质);
  EXPECT_FALSE(gem.listGem);  // absent, not empty
  EXPECT_FALSE(gem.list附加属性);
  EXPECT_FALSE(gem.listAttribute);
  EXPECT_FALSE(gem.equip出处);
}

TEST(RecordsTest, ArgumentFormsCopyEachArgumentIntoItsField) {
  const DataPlayer p(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17);
  // Listed in constructor order, so the result must count from 1 to 17; a misplaced field shows as
  // a number out of sequence.
  const std::vector<int32_t> got{p.level,    p.Exp,    p.HpAmount, p.HpCurrent, p.AtAmount,
                                 p.DfAmount, p.HpSelf, p.AtSelf,   p.DfSelf,    p.暴击率,
                                 p.命中率,   p.破击率, p.抗暴率,   p.闪避率,    p.格挡率,
                                 p.money,    p.gem};
  EXPECT_EQ(got, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}));

  const DataGem gem("防御宝石", 2, 20, true);
  EXPECT_EQ(gem.type, "防御宝石");
  EXPECT_EQ(gem.level, 2);
  EXPECT_EQ(gem.attribute, 20);
  EXPECT_TRUE(gem.isAddAttribute);

  const Data附加属性 extra("格挡率", 9);
  EXPECT_EQ(extra.type, "格挡率");
  EXPECT_EQ(extra.attribute, 9);

  const Data招式 move("劈剑式", 3, 2, 7.9f, 1.52f, "否");
  EXPECT_EQ(move.type, "劈剑式");
  EXPECT_EQ(move.level, 3);
  EXPECT_EQ(move.attribute, 2);
  // Exact float comparison is sound because the same literal is stored and compared with no
  // arithmetic between.
  EXPECT_EQ(move.先机值, 7.9f);
  EXPECT_EQ(move.skillSpeed, 1.52f);
  EXPECT_EQ(move.skillLock, "否");

  const Data心法 art("命中心法", 4, 5);
  EXPECT_EQ(art.type, "命中心法");
  EXPECT_EQ(art.level, 4);
  EXPECT_EQ(art.attribute, 5);

  const Data修炼 track("防御修炼", 1, 2, 3);
  EXPECT_EQ(track.type, "防御修炼");
  EXPECT_EQ(track.level, 1);
  EXPECT_EQ(track.修练上限, 2);
  EXPECT_EQ(track.Exp, 3);

  const DataBoss boss(30, true, false);
  EXPECT_EQ(boss.level, 30);
  EXPECT_TRUE(boss.isLock);
  EXPECT_FALSE(boss.is通关);
  // Reverses both flags of the boss above, so neither can be hard-wired or swapped without a
  // failure.
  const DataBoss cleared(40, false, true);
  EXPECT_FALSE(cleared.isLock);
  EXPECT_TRUE(cleared.is通关);

  auto item = std::make_shared<DataGood>("Gem", "攻击宝石", 500, 40, 1, false);
  const DataShop shop(item, true);
  // Pointer equality: the shop refers to the caller's item, so later changes to that item are
  // visible through both.
  EXPECT_EQ(shop.dataGood, item);
  EXPECT_TRUE(shop.isLock);
}

}  // namespace
