#pragma once
// The whole game state: the fixed tables rebuilt at every start and the eight
// saved lists, loaded at creation (or made with their first-run content) and
// written to <data dir>/save.json when the app is paused, quits or this
// script is destroyed. Every other script reaches the state through Instance
// and changes the records in place.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBoss.h"
#include "data/DataGood.h"
#include "data/DataPlayer.h"
#include "data/Data修炼.h"
#include "data/Data心法.h"
#include "data/Data招式.h"
#include "data/GameTables.h"
#include "platform/Object.h"
#include "platform/SaveFile.h"
#include "platform/Sprite.h"

class DataManager : public eng::Script<DataManager> {
 public:
  static eng::Ref<DataManager> Instance;

  int32_t gem售价 = 0;

 private:
  int32_t playerMoney = 500;
  int32_t playerExp = 0;
  int32_t playerGem = 0;

 public:
  std::vector<std::shared_ptr<const eng::Sprite>> arraySprite;
  GemAttributeTable dicGemAttribute;
  DataGoodList list掉落宝石;
  DataGoodList listLevel_10;
  DataGoodList listLevel_20;
  DataGoodList listLevel_30;
  DataGoodList listLevel_40;
  DataGoodList listLevel_50;
  DataGoodList listLevel_60;

  DataPlayerList listPlayer;
  DataGoodList listCharacterEquip;
  Data招式List list招式;
  Data心法List list心法;
  Data修炼List list修炼;
  DataGoodList listEquip;
  DataGoodList listGem;
  DataBossList listBoss;

  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  // Writes the eight lists in one replace of the file, with every other key
  // the file held kept as it was (a newer version's data is not dropped).
  // Only the published instance saves (also at once after a payment that
  // must not be lost). False, with the reason in `*error` (if given), when
  // the file could not be written.
  bool Save(std::string* error = nullptr);
  // Why the last save failed; empty after a save that worked. The app reads
  // it after the quit, when the data manager is gone.
  static std::string lastSaveError;
  // The eight saved lists as the save file holds them, beside the keys of
  // other versions that the file held.
  nlohmann::json SaveObject() const;

 private:
  void InitData不需存储();
  void Init各等级掉落物品(GameTables& tables);
  void InitData需存储();
  template <class T, class MakeFirstRun, class Repair>
  void LoadList(std::string_view key, std::vector<std::shared_ptr<T>>& list,
                MakeFirstRun makeFirstRun, Repair repair);

  bool published_ = false;             // this script is Instance
  std::optional<eng::SaveFile> save_;  // <data dir>/save.json, opened at set-up
};

// The 32-bit counters of the game state (silver, gems, experience) never wrap:
// the sum is taken in 64 bits and held at the int32 limits. The accounts of
// GameManager use it, and so does every direct write of experience.
int32_t AddSaturating(int32_t value, int64_t delta);
// Adds `exp` (negative: spends it) to the player's experience, saturating.
void AddExpSaturating(DataPlayer& player, int64_t exp);
