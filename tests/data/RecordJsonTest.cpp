/*
 * Checks how records and lists of records become JSON and come back. Writing is compared with
 * literal JSON, and reading is tested by round trips through text and by spoiling single values of
 * a valid document. Reading is tolerant by design: a bad field takes its default and is reported
 * in a list of faults, while a wrong overall shape makes the call return false and leaves the
 * target as it was. WornSword supplies the fully filled record on which most damage cases are
 * built.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "data/RecordJson.h"

namespace {

using nlohmann::json;

// Writes a list to text and reads it back, as the save file does.
template <class T>
std::vector<std::shared_ptr<T>> RoundTrip(const std::vector<std::shared_ptr<T>>& list) {
  // Goes through text and not just a json value, so that number formatting and the non-ASCII keys
  // and strings are exercised too.
  const auto text = ListToJson(list).dump();
  std::vector<std::shared_ptr<T>> back;
  std::string error;
  // An EXPECT macro because ASSERT returns without a value, which does not compile in a function
  // that returns a list. On failure the caller gets whatever was read so far.
  EXPECT_TRUE(ListFromJson(json::parse(text), back, &error)) << error;
  return back;
}

// Builds new objects on each call, so tests can spoil one sword without affecting another. The
// repeated 攻击力 entry is deliberate data: duplicates and their order must survive, which a map
// keyed by type would not manage.
DataGoodPtr WornSword() {
  DataGemList gems{std::make_shared<DataGem>("攻击宝石", 1, 40, true),
                   std::make_shared<DataGem>("暴击宝石", 2, 100, false)};
  Data附加属性List extras{std::make_shared<Data附加属性>("攻击力", 12),
                          std::make_shared<Data附加属性>("攻击力", 8),
                          std::make_shared<Data附加属性>("闪避率", 3)};
  return std::make_shared<DataGood>("Sword", "双刃剑_20级", 0, 57, 20, true, false, gems, "史诗",
                                    extras, std::vector<int32_t>{97, 0, 0, 100, 0, 0, 0, 3, 0},
                                    "正常掉落");
}

TEST(RecordJsonTest, WritesEveryFieldUnderItsOwnNameWithAbsentValuesAsNull) {
  // The constructor takes money, attribute, level, so 500, 40, 1 must land under those names.
  // Absent optionals are written as null and their keys are kept, since a missing key counts as a
  // fault on reading.
  EXPECT_EQ(ToJson(DataGood("Gem", "攻击宝石", 500, 40, 1, false)), json::parse(R"({
      "type": "Gem", "name": "攻击宝石", "money": 500, "level": 1, "attribute": 40,
      "isLock": false, "is鉴定": false, "equip品质": null, "listGem": null,
      "list附加属性": null, "listAttribute": null, "equip出处": null})"));

  EXPECT_EQ(ToJson(*WornSword()), json::parse(R"({
      "type": "Sword", "name": "双刃剑_20级", "money": 0, "level": 20, "attribute": 57,
      "isLock": false, "is鉴定": true, "equip品质": "史诗",
      "listGem": [{"type": "攻击宝石", "level": 1, "attribute": 40, "isAddAttribute": true},
                  {"type": "暴击宝石", "level": 2, "attribute": 100, "isAddAttribute": false}],
      "list附加属性": [{"type": "攻击力", "attribute": 12}, {"type": "攻击力", "attribute": 8},
                       {"type": "闪避率", "attribute": 3}],
      "listAttribute": [97, 0, 0, 100, 0, 0, 0, 3, 0], "equip出处": "正常掉落"})"));

  // Seventeen different values, so two swapped fields cannot cancel out.
  EXPECT_EQ(ToJson(DataPlayer(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17)),
            json::parse(R"({"level": 1, "Exp": 2, "HpAmount": 3, "HpCurrent": 4, "AtAmount": 5,
                "DfAmount": 6, "HpSelf": 7, "AtSelf": 8, "DfSelf": 9, "暴击率": 10, "命中率": 11,
                "破击率": 12, "抗暴率": 13, "闪避率": 14, "格挡率": 15, "money": 16, "gem": 17})"));

  EXPECT_EQ(ToJson(Data招式("挥剑式", 1, 4, 8.0f, 1.5f, "否")),
            json::parse(R"({"type": "挥剑式", "level": 1, "attribute": 4, "先机值": 8.0,
                "skillSpeed": 1.5, "skillLock": "否"})"));
  EXPECT_EQ(ToJson(Data心法("暴击心法", 1, 3)),
            json::parse(R"({"type": "暴击心法", "level": 1, "attribute": 3})"));
  EXPECT_EQ(ToJson(Data修炼("攻击修炼", 2, 5, 70)),
            json::parse(R"({"type": "攻击修炼", "level": 2, "修练上限": 5, "Exp": 70})"));
  EXPECT_EQ(ToJson(DataBoss(10, true, false)),
            json::parse(R"({"level": 10, "isLock": true, "is通关": false})"));
  // An absent entry is written as null and not skipped; otherwise later pieces would move to other
  // slots.
  EXPECT_EQ(ListToJson(DataGoodList{nullptr, nullptr}), json::parse("[null, null]"));
}

TEST(RecordJsonTest, RealisticStateRoundTripsWithAbsentSlotsTextsAndOrder) {
  // One piece and five nulls, the shape of a worn list, where position carries the slot.
  const DataGoodList worn{WornSword(), nullptr, nullptr, nullptr, nullptr, nullptr};
  const auto wornBack = RoundTrip(worn);
  ASSERT_EQ(wornBack.size(), 6u);
  ASSERT_NE(wornBack[0], nullptr);
  for (std::size_t slot = 1; slot < 6; ++slot) EXPECT_EQ(wornBack[slot], nullptr) << slot;
  ASSERT_TRUE(wornBack[0]->listGem);
  ASSERT_EQ(wornBack[0]->listGem->size(), 2u);
  EXPECT_EQ((*wornBack[0]->listGem)[1]->type, "暴击宝石");
  EXPECT_TRUE((*wornBack[0]->listGem)[0]->isAddAttribute);
  EXPECT_FALSE((*wornBack[0]->listGem)[1]->isAddAttribute);
  // The pieces read back are new objects, so comparing the lists directly would compare pointers
  // and fail. Writing both again compares the contents.
  EXPECT_EQ(ListToJson(wornBack), ListToJson(worn));

  // A bag piece with an empty quality text and empty lists next to a gem with
  // absent ones: empty and absent stay distinct, and an absent list entry stays.
  auto plain =
      std::make_shared<DataGood>("Boot", "鞋子_10级", 0, 0, 10, false, false, DataGemList{nullptr},
                                 "", Data附加属性List{}, std::vector<int32_t>{}, "新手装");
  const DataGoodList bag{plain, std::make_shared<DataGood>("Gem", "格挡宝石", 1000, 10, 2, false)};
  const auto bagBack = RoundTrip(bag);
  ASSERT_EQ(bagBack.size(), 2u);
  // Passes when the text is present and empty; an absent optional is not equal to "". The gem next
  // to it covers the absent state.
  EXPECT_EQ(bagBack[0]->equip品质, "");
  // The expected list holds a single null entry. Comparing by pointer works here because both
  // sides are null.
  EXPECT_EQ(bagBack[0]->listGem, DataGemList{nullptr});
  EXPECT_EQ(bagBack[0]->listAttribute, std::vector<int32_t>{});
  EXPECT_FALSE(bagBack[1]->equip品质);
  EXPECT_FALSE(bagBack[1]->listGem);
  EXPECT_FALSE(bagBack[1]->list附加属性);
  EXPECT_FALSE(bagBack[1]->listAttribute);
  EXPECT_FALSE(bagBack[1]->equip出处);
  EXPECT_EQ(ListToJson(bagBack), ListToJson(bag));

  // The last two arguments, money and gem, sit at the two ends of the int32 range, so a narrower
  // range check in the reader would show here.
  const DataPlayerList players{std::make_shared<DataPlayer>(
      12, 345, 1000, 17, 400, 200, 240, 48, 24, 5, 5, 5, 4, 1, 1,
      std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min())};
  EXPECT_EQ(ListToJson(RoundTrip(players)), ListToJson(players));

  const DataBossList bosses{std::make_shared<DataBoss>(10, true, true),
                            std::make_shared<DataBoss>(20, true, false)};
  EXPECT_EQ(ListToJson(RoundTrip(bosses)), ListToJson(bosses));
  const Data修炼List tracks{std::make_shared<Data修炼>("攻击修炼", 3, 4, 15)};
  EXPECT_EQ(ListToJson(RoundTrip(tracks)), ListToJson(tracks));
  // An absent text is written as null and must come back absent, not as an empty text or a fault.
  const Data心法List arts{std::make_shared<Data心法>(std::nullopt, 2, 8)};
  const auto artsBack = RoundTrip(arts);
  EXPECT_FALSE(artsBack.at(0)->type);
}

TEST(RecordJsonTest, FloatsRoundTripBitExactly) {
  // First-run values, a typical upgrade result, and values several upgrades away.
  std::vector<float> values{8.0f,
                            1.5f,
                            7.9f,
                            0.1f,
                            -0.f,
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min()};
  // Repeated float addition gathers rounding error, giving values that are not short decimals:
  // after 69 steps about 1.1 for initiative and about 2.88 for speed. Too few written digits would
  // change their bits.
  float initiative = 8.0f;
  float speed = 1.5f;
  for (int level = 0; level < 69; ++level) {
    initiative += -0.1f;
    speed += 0.02f;
  }
  values.push_back(initiative);
  values.push_back(speed);

  Data招式List moves;
  // The same value goes into both float fields, so a single move checks both paths.
  for (const float v : values)
    moves.push_back(std::make_shared<Data招式>("挥剑式", 1, 4, v, v, "否"));
  const auto back = RoundTrip(moves);
  ASSERT_EQ(back.size(), values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Compares bits because == treats -0.f and 0.f as equal and would hide a lost sign.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back[i]->先机值),
              std::bit_cast<std::uint32_t>(values[i]))
        << values[i];
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back[i]->skillSpeed),
              std::bit_cast<std::uint32_t>(values[i]));
  }
}

// One way of damaging a valid list and its expected effect. spoil edits the JSON of two swords at
// index 0, and check receives the record read from that index.
struct BadCase {
  const char* label;
  std::function<void(json&)> spoil;
  const char* fault;                           // expected start of the fault text
  std::function<void(const DataGood&)> check;  // the field took its default
};

// A bad field takes the default of the record's constructor; the record, its
// other fields and the list stay, and the fault names the field.
TEST(RecordJsonTest, ABadFieldTakesItsDefaultAndTheRecordAndListStay) {
  // The numbers sit just outside the limits: 2147483648 is one above the int32 maximum and
  // -2147483649 one below the minimum. 4294967296 is 2^32, which cut to 32 bits would be 0, the
  // same as the default, so the fault text is what proves it was rejected. An entry of the wrong
  // kind makes the whole nested list absent, whereas a bad field inside a nested record costs just
  // that field.
  const BadCase cases[] = {
      {"wrong type", [](json& j) { j[0]["level"] = "20"; },
       "[0].level: ", [](const DataGood& g) { EXPECT_EQ(g.level, 0); }},
      {"missing field", [](json& j) { j[0].erase("isLock"); }, "[0].isLock: missing",
       [](const DataGood& g) { EXPECT_FALSE(g.isLock); }},
      {"above int32", [](json& j) { j[0]["money"] = json::parse("2147483648"); },
       "[0].money: ", [](const DataGood& g) { EXPECT_EQ(g.money, 0); }},
      {"below int32", [](json& j) { j[0]["money"] = json::parse("-2147483649"); },
       "[0].money: ", [](const DataGood& g) { EXPECT_EQ(g.money, 0); }},
      {"far above int64", [](json& j) { j[0]["money"] = json::parse("1e30"); },
       "[0].money: ", [](const DataGood& g) { EXPECT_EQ(g.money, 0); }},
      {"fraction in an int", [](json& j) { j[0]["attribute"] = 5.5; },
       "[0].attribute: ", [](const DataGood& g) { EXPECT_EQ(g.attribute, 0); }},
      {"number as flag", [](json& j) { j[0]["is鉴定"] = 1; },
       "[0].is鉴定: ", [](const DataGood& g) { EXPECT_FALSE(g.is鉴定); }},
      {"number as text", [](json& j) { j[0]["equip品质"] = 3; },
       "[0].equip品质: ", [](const DataGood& g) { EXPECT_FALSE(g.equip品质); }},
      {"object as list", [](json& j) { j[0]["listGem"] = json::object(); },
       "[0].listGem: ", [](const DataGood& g) { EXPECT_FALSE(g.listGem); }},
      {"nested entry not an object", [](json& j) { j[0]["listGem"][1] = "gem"; },
       "[0].listGem[1]: ", [](const DataGood& g) { EXPECT_FALSE(g.listGem); }},
      {"absent stat entry", [](json& j) { j[0]["listAttribute"][3] = nullptr; },
       "[0].listAttribute[3]: ", [](const DataGood& g) { EXPECT_FALSE(g.listAttribute); }},
      // Inside a nested record only that record's field defaults.
      {"nested overflow", [](json& j) { j[0]["listGem"][0]["level"] = json::parse("4294967296"); },
       "[0].listGem[0].level: ",
       [](const DataGood& g) {
         // The nested list keeps both gems, and the damaged gem keeps its attribute of 40; its
         // level alone falls back to 0.
         ASSERT_EQ(g.listGem->size(), 2u);
         EXPECT_EQ((*g.listGem)[0]->level, 0);
         EXPECT_EQ((*g.listGem)[0]->attribute, 40);
       }},
      {"nested missing field", [](json& j) { j[0]["list附加属性"][2].erase("type"); },
       "[0].list附加属性[2].type: missing",
       [](const DataGood& g) {
         // Entry 2 is 闪避率 with attribute 3. Losing its type neither removes the entry nor disturbs
         // the number.
         ASSERT_EQ(g.list附加属性->size(), 3u);
         EXPECT_FALSE((*g.list附加属性)[2]->type);
         EXPECT_EQ((*g.list附加属性)[2]->attribute, 3);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The second sword stays unspoiled as a control for the rest of the list.
    auto j = ListToJson(DataGoodList{WornSword(), WornSword()});
    c.spoil(j);
    DataGoodList list;
    std::string error;
    std::vector<std::string> faults;
    bool ok = false;
    // ok starts as false, so if the call throws, the assertion below ends the test before the list
    // is used.
    EXPECT_NO_THROW(ok = ListFromJson(j, list, &error, &faults));
    ASSERT_TRUE(ok) << error;
    ASSERT_EQ(faults.size(), 1u);
    // rfind with position 0 can match only at the start, which makes this a prefix test. The path
    // names the list index, the field and any nested index, such as [0].listGem[1].
    EXPECT_EQ(faults[0].rfind(c.fault, 0), 0u) << faults[0];
    ASSERT_EQ(list.size(), 2u);
    c.check(*list[0]);
    EXPECT_EQ(*list[0]->name, "双刃剑_20级");           // the other fields are read
    EXPECT_EQ(ToJson(*list[1]), ToJson(*WornSword()));  // the other records too
    // Error text and faults are optional outputs: a null error pointer and an omitted fault list
    // must not alter the result. The target already holds records this time.
    EXPECT_NO_THROW(ok = ListFromJson(j, list, nullptr));
    EXPECT_TRUE(ok);
  }
}

TEST(RecordJsonTest, OnlyAValueThatIsNotAListOfRecordsFailsAndLeavesTheListAlone) {
  // The entry cases append to a list that starts with a good record, so a reader that stores
  // records as it goes would show up. In the third case the array is replaced by its own first
  // record, an object.
  const std::pair<const char*, std::function<void(json&)>> cases[] = {
      {"entry not an object", [](json& j) { j.push_back(5); }},
      {"entry an array", [](json& j) { j.push_back(json::array()); }},
      {"not an array", [](json& j) { j = j[0]; }},
      {"a text", [](json& j) { j = "listEquip"; }},
  };
  for (const auto& [label, spoil] : cases) {
    SCOPED_TRACE(label);
    auto j = ListToJson(DataGoodList{WornSword()});
    spoil(j);
    // A recognisable object placed in the target beforehand. The final comparison is by pointer,
    // so clearing or rebuilding the list would be noticed.
    const auto kept = std::make_shared<DataGood>();
    DataGoodList list{kept};
    std::string error;
    // Starts as true so that the false expected below has to come from the call.
    bool ok = true;
    EXPECT_NO_THROW(ok = ListFromJson(j, list, &error));
    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(list, DataGoodList{kept});
  }
}

TEST(RecordJsonTest, FloatFieldsTakeAnyFiniteNumberInFloatRange) {
  // Yields a valid move with one field replaced, so any fault must come from that field.
  auto move = [](json value) {
    auto j = ToJson(Data招式("挥剑式", 1, 4, 8.0f, 1.5f, "否"));
    j["先机值"] = std::move(value);
    return j;
  };
  Data招式 read;
  std::string error;
  std::vector<std::string> faults;
  // An integer JSON number is accepted for a float field: 8 reads as 8.0f with no fault.
  ASSERT_TRUE(FromJson(move(8), read, &error, &faults)) << error;
  EXPECT_EQ(read.先机值, 8.0f);
  EXPECT_TRUE(faults.empty());

  // 1e39 is finite as a double but exceeds the largest float, about 3.4e38. Infinity can be held
  // in a json value although JSON text has no form for it.
  for (const json& bad : {json("8.0"), json(nullptr), json(true), json::parse("1e39"),
                          json(std::numeric_limits<double>::infinity())}) {
    // dump writes infinity as null, so a failure in the last case carries the same trace text as
    // the null case.
    SCOPED_TRACE(bad.dump());
    faults.clear();
    // Refilled on each pass with values unlike the input, so that 0 and 挥剑式 below must come from
    // this read and not from an earlier one.
    read = Data招式("劈剑式", 2, 2, 7.9f, 1.52f, "否");
    EXPECT_TRUE(FromJson(move(bad), read, &error, &faults));
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].rfind("先机值: ", 0), 0u) << faults[0];
    EXPECT_EQ(read.先机值, 0.f);  // the constructor's default
    EXPECT_EQ(read.type, "挥剑式");
  }
  read = Data招式("劈剑式", 2, 2, 7.9f, 1.52f, "否");
  // A value that is not an object fails as a whole, in contrast to the bad fields above, and must
  // not reset the record first.
  EXPECT_FALSE(FromJson(json::array(), read, &error));
  EXPECT_EQ(error, "expected an object");
  EXPECT_EQ(read.type, "劈剑式");  // untouched
}

}  // namespace
