#pragma once
// The needle game's start screen on "StartPanel": the best score, the two
// mode buttons and the quit button.
#include <string>

#include "platform/Object.h"
#include "platform/Ui.h"

class Needle_Game_Ctr;

class Needle_Start_Ctr : public eng::Script<Needle_Start_Ctr> {
 public:
  // All found at creation.
  eng::Ref<Needle_Game_Ctr> needle_Game_Ctr;
  eng::Ref<eng::GameObject> startPanel;
  eng::Ref<eng::GameObject> gamePanel;
  eng::Ref<eng::Text> text历史最高分;
  eng::Ref<eng::Button> bt练习模式;
  eng::Ref<eng::Button> bt竞技模式;
  eng::Ref<eng::Button> bt退出游戏;

  void Awake() override;
  // Shows the stored best score ("历史最高分:" + the count, 0 when none).
  void 历史最高分();
  // "练习模式" and "竞技模式" start a game, "退出游戏" hides the mini-game.
  void OnButtonClick(const std::string& type);
};
