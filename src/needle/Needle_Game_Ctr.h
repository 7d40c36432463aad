#pragma once
// The needle game's controller on "GamePanel": taps, needle creation, the
// score, the game over and the return to the start screen.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/Ui.h"
#include "platform/World.h"

class Needle_Game_Ctr : public eng::Script<Needle_Game_Ctr> {
 public:
  static constexpr const char* kBestKey = "见缝插针历史最高分";
  static constexpr const char* kPath = "Canvas/NeedlePanel/GamePanel";
  // The controller on kPath (inactive or not), or an absent reference.
  static eng::Ref<Needle_Game_Ctr> Find(const eng::World& world);

  eng::Ref<eng::GameObject> startPanel;  // found at creation
  eng::Ref<eng::GameObject> spawnTf;     // scene: parent of new needles
  eng::Ref<eng::GameObject> startTf;     // scene: declared, not used
  eng::Ref<eng::GameObject> needleGo;    // scene: the needle template
  eng::Ref<eng::Text> textScore;         // scene
  eng::Ref<eng::Button> bt退出练习;      // scene
  std::string modeCurrent;               // scene: "模式未选" until a mode is chosen
  bool isGameOver = false;
  int32_t score = 0;
  int32_t score历史最高分 = 0;  // this game's count, compared with the stored best
  eng::Ref<eng::GameObject> neddleCurrent;
  std::vector<eng::Ref<eng::GameObject>> listGo;

  void Awake() override;
  // Starts a game in mode `typeMode`.
  void InitData(const std::string& typeMode);
  void Update() override;
  void ScoreAdd();
  void GameOver();

 private:
  void OnButton退出练习();
  void 重玩逻辑();
  // A needle from `needleGo` under `spawnTf`, the one waiting from now on.
  void CreateNeedle();
};
