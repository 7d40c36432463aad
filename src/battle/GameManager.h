#pragma once
// The rules service of the main scene: dungeon mode, battle flag, player and
// current enemy, the silver and gem accounts, the player's totals and the
// training cap.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/信息显示Panel.h"  // complete: copies of a GameManager copy its reference
#include "platform/Object.h"
#include "platform/Ui.h"

class GameManager : public eng::Script<GameManager> {
 public:
  static eng::Ref<GameManager> Instance;

  eng::Ref<eng::Text> text首页当前副本;                    // scene
  std::vector<eng::Ref<eng::GameObject>> listEnemyPrefab;  // scene: enemy templates
  eng::Ref<信息显示Panel> panel信息显示;                   // scene

 private:
  eng::Ref<eng::Text> textMoney;
  eng::Ref<eng::Text> textGem;

 public:
  eng::Ref<eng::GameObject> playerGo;
  eng::Ref<eng::GameObject> enemyGo;
  bool isGame = false;  // scene data
  std::string current当前模式;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Accounts: selector "消耗" spends, "增加" adds, anything else (absent
  // included) changes nothing; the top-bar counter is rewritten every time.
  void 银两消耗与增加逻辑(int money, std::optional<std::string_view> type);
  void Gem消耗与增加逻辑(int gem, std::optional<std::string_view> type);
  void AttributeUpdate();
  void 修练上限逻辑();

  // Battle.
  void 比较先机值();
  void EnemyCreate();

  // Kill rewards.
  void 掉落装备逻辑();
  void 掉落宝石逻辑();
  void 获得经验提示(const std::string& tempExp);
  void 获得银两提示(const std::string& tempExp);

  bool CallMethod(std::string_view name, std::string_view arg) override;
};
