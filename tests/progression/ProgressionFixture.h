#pragma once
// ProgressionFixture: the main scene of a first run (BattleFixture) with the
// battle held (nothing fights, so experience and silver change only by the
// screens), the first frame run, the sound cleared, and helpers that open a
// screen the way its tab does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/GameManager.h"
#include "data/DataManager.h"
#include "platform/Ui.h"
#include "platform/World.h"

class ProgressionFixture : public BattleFixture {
 protected:
  static constexpr const char* kMiddle = "Canvas/中部显示Panel/";

  void SetUp() override {
    BattleFixture::SetUp();
    game().isGame = false;
    Frame();  // first frame: the totals and the counters
    audio.Clear();
  }

  DataManager& data() { return *DataManager::Instance; }

  eng::GameObject& At(const std::string& path) {
    eng::GameObject* o = world().FindPath(path);
    if (o == nullptr) throw std::runtime_error("no object " + path);
    return *o;
  }
  // The object at kMiddle + path.
  eng::GameObject& Screen(const std::string& path) { return At(kMiddle + path); }
  std::string TextOf(const std::string& path) {
    const auto* text = Screen(path).GetComponent<eng::Text>();
    return text ? text->text : "<no text>";
  }
  bool Shown(const std::string& path) { return Screen(path).activeInHierarchy(); }
  // A press of the button at kMiddle + path, whether or not it is shown.
  void Press(const std::string& path) { Screen(path).GetComponent<eng::Button>()->Click(); }

  // Shows the screen `name` and returns its script of type T.
  template <class T>
  T& Open(const std::string& name) {
    eng::GameObject& screen = Screen(name);
    screen.SetActive(true);
    return *screen.GetComponent<T>();
  }
  // Shows the screen `name` and runs its RefreshUI, as its tab does.
  template <class T>
  T& OpenRefreshed(const std::string& name) {
    T& panel = Open<T>(name);
    panel.RefreshUI();
    return panel;
  }
  // What a technique tab does: entry toggle 0 off, then on.
  void SelectFirstEntry(const std::string& screen, const std::string& firstToggle) {
    auto* toggle = Screen(screen + "/" + firstToggle).GetComponent<eng::Toggle>();
    toggle->SetIsOn(false);
    toggle->SetIsOn(true);
  }
};
