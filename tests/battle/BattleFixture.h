#pragma once
// BattleFixture: the whole main scene of a first run, loaded in a GameFixture
// world, with handles on the two actors and fixed 1/60 s frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "battle/Enemy_Attribute.h"
#include "battle/Enemy_Ctr.h"
#include "battle/GameManager.h"
#include "battle/Player_Ctr.h"
#include "battle/信息显示Panel.h"
#include "data/DataManager.h"
#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "scenes/MainScene.h"

class BattleFixture : public GameFixture {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  void SetUp() override {
    GameFixture::SetUp();
    world().audio = &audio;
    world().RegisterScene(kMainSceneIndex, &BuildMainScene);
    world().LoadSceneNow(kMainSceneIndex);
  }

  // The clips played so far, by name.
  std::vector<std::string> Cues() const {
    std::vector<std::string> cues;
    for (const auto& play : audio.plays()) cues.push_back(play.clip);
    return cues;
  }

  GameManager& game() { return *GameManager::Instance; }
  DataPlayer& record() { return *DataManager::Instance->listPlayer[0]; }
  eng::GameObject& playerObject() { return *world().Find("Player"); }
  Player_Ctr& player() { return *playerObject().GetComponent<Player_Ctr>(); }
  eng::Animator& playerAnimator() { return *playerObject().GetComponent<eng::Animator>(); }
  // The current enemy's scripts, or null between enemies.
  Enemy_Ctr* enemy() {
    return game().enemyGo ? game().enemyGo->GetComponent<Enemy_Ctr>() : nullptr;
  }
  Enemy_Attribute* enemyStats() {
    return game().enemyGo ? game().enemyGo->GetComponent<Enemy_Attribute>() : nullptr;
  }
  eng::Animator* enemyAnimator() {
    return game().enemyGo ? game().enemyGo->GetComponent<eng::Animator>() : nullptr;
  }

  void Frame() { world().Tick(kFrame); }
  // Fixed frames until `seconds` of game time have passed.
  void RunFor(double seconds) {
    const double end = world().time() + seconds;
    while (world().time() < end) Frame();
  }
  // Fixed frames until `done` holds or `seconds` of game time have passed.
  template <class Done>
  bool RunUntil(Done done, double seconds) {
    const double end = world().time() + seconds;
    while (!done()) {
      if (world().time() >= end) return false;
      Frame();
    }
    return true;
  }

  std::vector<std::string> LogLines() {
    std::vector<std::string> lines;
    if (信息显示Panel* log = game().panel信息显示.get())
      for (const auto& line : log->lines())
        if (line) lines.push_back(line->GetComponent<eng::Text>()->text);
    return lines;
  }

  eng::RecordingAudioBackend audio;  // outlives the world, freed in TearDown

  // A fight that no strike of a test can end: both sides get a deep health pool.
  void Endless() {
    record().HpAmount = record().HpCurrent = 1'000'000;
    enemyStats()->Hp = enemyStats()->HpCurrent = 1'000'000;
  }
};

// The same scene after its first frames: the first enemy stands with its numbers.
class BattleFightFixture : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    Frame();  // GameManager creates the first enemy
    Frame();  // the enemy takes its numbers
    ASSERT_NE(enemy(), nullptr);
  }
};
