#pragma once
// MainScreensFixture: the whole main scene (BattleFixture) with the screens
// reached the way a player does, by clicks through the pointer path.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/HeadlessRunner.h"
#include "battle/BattleFixture.h"
#include "progression/底部控制Panel.h"
#include "startup/AudioManager.h"

class MainScreensFixture : public BattleFixture {
 protected:
  // A press and a release at the widget's centre, and the frames that deliver them.
  void Click(const std::string& path) {
    std::string error;
    ASSERT_TRUE(app::QueueClick(world(), path, &error)) << error;
    Frame();
    Frame();
  }
  // Why a click at `path` cannot be done, or "" when it can.
  std::string Refusal(const std::string& path) {
    std::string error;
    return app::QueueClick(world(), path, &error) ? std::string() : error;
  }
  eng::GameObject& At(const std::string& path) {
    eng::GameObject* o = world().FindPath(path);
    if (o == nullptr) throw std::runtime_error("no object at " + path);
    return *o;
  }
  bool Shown(const std::string& path) { return At(path).activeInHierarchy(); }
  eng::Text& TextAt(const std::string& path) { return *At(path).GetComponent<eng::Text>(); }
  long Count(const std::string& clip) const {
    const auto cues = Cues();
    return std::count(cues.begin(), cues.end(), clip);
  }
  long Chose() const { return Count(AudioManager::Instance->clipChose->name); }
  long Errors() const { return Count(AudioManager::Instance->clipError->name); }

  底部控制Panel& bar() { return *At("Canvas/底部控制Panel").GetComponent<底部控制Panel>(); }
  // Stores the unlock key and applies it, as the level-up to 10 does.
  void Unlock() {
    settings().SetString("按钮是否解锁", "是");
    bar().判断按钮是否解锁();
  }
  // The scene loaded again in a new world on the same data folder (a second launch).
  void Relaunch() {
    Restart();
    world().audio = &audio;
    world().RegisterScene(kMainSceneIndex, &BuildMainScene);
    world().LoadSceneNow(kMainSceneIndex);
  }
};
