#pragma once
// BagFixture: the main scene of a first run (BattleFixture) with the battle
// held (no enemy reaches the player), and handles on the bag, its popups and
// their widgets. Records are made with Piece() and Gem().
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/GameManager.h"
#include "data/DataManager.h"
#include "equipment/GemPanel.h"
#include "equipment/KnapsackPanel.h"
#include "equipment/已穿戴Panel.h"
#include "equipment/未穿戴Panel.h"
#include "platform/Ui.h"
#include "platform/World.h"

class BagFixture : public BattleFixture {
 protected:
  static constexpr const char* kBag = "Canvas/中部显示Panel/KnapsackPanel";
  static constexpr const char* kDetail = "Canvas/中部显示Panel/KnapsackPanel/未穿戴Panel";
  static constexpr const char* kWorn = "Canvas/中部显示Panel/已穿戴Panel";
  static constexpr const char* kGem = "Canvas/中部显示Panel/KnapsackPanel/GemPanel";

  void SetUp() override {
    BattleFixture::SetUp();
    game().isGame = false;
    Frame();  // first-frame steps: the top bar's counters, the player's totals
  }

  DataManager& data() { return *DataManager::Instance; }
  eng::GameObject& Object(const std::string& path) {
    eng::GameObject* o = world().FindPath(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  // Opens the bag page (its creation step runs now).
  KnapsackPanel& OpenBag() {
    eng::GameObject& bag = Object(kBag);
    bag.SetActive(true);
    return *bag.GetComponent<KnapsackPanel>();
  }
  eng::GameObject& Slot(int i) { return Object(std::string(kBag) + "/Grid/#" + std::to_string(i)); }
  // Taps slot i through its button's listeners.
  void Tap(int i) { Slot(i).GetComponent<eng::Button>()->Click(); }
  void Press(const std::string& path) { Object(path).GetComponent<eng::Button>()->Click(); }

  std::string TextAt(const std::string& path) {
    return Object(path).GetComponent<eng::Text>()->text;
  }
  eng::Color ColorAt(const std::string& path) {
    return Object(path).GetComponent<eng::Text>()->color;
  }
  bool Shown(const std::string& path) { return Object(path).activeInHierarchy(); }

  // A dropped, unappraised piece of `type` and `level`.
  static DataGoodPtr Piece(const std::string& type, int level,
                           const std::string& origin = "正常掉落") {
    auto p = std::make_shared<DataGood>(type, type + "_" + std::to_string(level) + "级", 0, 0,
                                        level, false, false, DataGemList{}, std::nullopt,
                                        Data附加属性List{}, std::vector<int32_t>{}, origin);
    return p;
  }
  // An appraised piece with its stat vector.
  static DataGoodPtr Appraised(const std::string& type, int level, const std::string& quality,
                               int attribute) {
    DataGoodPtr p = Piece(type, level);
    p->is鉴定 = true;
    p->equip品质 = quality;
    p->attribute = attribute;
    p->listAttribute = std::vector<int32_t>(9, 0);
    return p;
  }
  static DataGoodPtr Gem(const std::string& kind, int level, int attribute, int money) {
    return std::make_shared<DataGood>("Gem", kind, money, attribute, level, false);
  }
};

// A screen that one of the bag's buttons opens (synthesis, inlay): the bag is
// open from the start, paths are taken below the screen, and its choice
// buttons carry a "Select" marker.
class BagScreenFixture : public BagFixture {
 protected:
  // `button` is the bag's button that opens the bag's child `name`.
  BagScreenFixture(const char* button, const char* name)
      : screen(std::string(kBag) + "/" + name), button_(button) {}

  void SetUp() override {
    BagFixture::SetUp();
    OpenBag();
  }
  std::string S(const std::string& path) const { return screen + "/" + path; }
  // A press of the bag's button, with the sound cleared after it.
  void Open() {
    Press(std::string(kBag) + "/" + button_);
    audio.Clear();
  }
  bool Marked(const std::string& button) { return Shown(S(button) + "/Select"); }

  const std::string screen;  // the screen's path

 private:
  const std::string button_;
};
