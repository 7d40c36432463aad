#include "data/DataManager.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "data/RecordJson.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/World.h"

eng::Ref<DataManager> DataManager::Instance;
std::string DataManager::lastSaveError;

namespace {

// The gem bag has no invariant to mend.
bool KeepAsStored(DataGoodList& /*list*/) { return false; }

}  // namespace

void DataManager::Awake() {
  published_ = false;  // a copy of a live data manager carries its flag
  if (!Instance) {
    Instance = SelfRef(this);
    published_ = true;
    InitData不需存储();
    InitData需存储();
  } else {
    world().Destroy(&gameObject());
  }
  world().DontDestroyOnLoad(gameObject());
}

void DataManager::OnApplicationPause(bool paused) {
  if (paused) Save();
}

void DataManager::OnApplicationQuit() { Save(); }

void DataManager::OnDestroy() { Save(); }

void DataManager::InitData不需存储() {
  GameTables tables = BuildGameTables();
  dicGemAttribute = std::move(tables.dicGemAttribute);
  arraySprite = eng::Resources::LoadAllSprites("Sprite");
  Init各等级掉落物品(tables);
}

void DataManager::Init各等级掉落物品(GameTables& tables) {
  gem售价 = tables.gem售价;
  list掉落宝石 = std::move(tables.list掉落宝石);
  listLevel_10 = std::move(tables.listLevel_10);
  listLevel_20 = std::move(tables.listLevel_20);
  listLevel_30 = std::move(tables.listLevel_30);
  listLevel_40 = std::move(tables.listLevel_40);
  listLevel_50 = std::move(tables.listLevel_50);
  listLevel_60 = std::move(tables.listLevel_60);
}

void DataManager::InitData需存储() {
  save_.emplace(world().dataDir / "save.json");
  save_->Load();  // a damaged file is set aside and read as having no keys
  const auto firstRunPlayers = [this] {
    DataPlayerList players = FirstRunPlayers();
    players[0]->Exp = playerExp;
    players[0]->money = playerMoney;
    players[0]->gem = playerGem;
    return players;
  };
  LoadList("listPlayer", listPlayer, firstRunPlayers, &RepairPlayers);
  LoadList("listCharacterEquip", listCharacterEquip, &FirstRunCharacterEquip,
           &RepairCharacterEquip);
  LoadList("list招式", list招式, &FirstRun招式, &Repair招式);
  LoadList("list心法", list心法, &FirstRun心法, &Repair心法);
  LoadList("list修炼", list修炼, &FirstRun修炼, &Repair修炼);
  LoadList("listEquip", listEquip, &FirstRunEquip, &RepairEquip);
  LoadList("listGem", listGem, &FirstRunGem, &KeepAsStored);
  LoadList("listBoss", listBoss, &FirstRunBoss, &RepairBoss);
}

// A stored list is used when it reads back; a field of a record that is
// missing or of the wrong type takes the record's default, which sets the file
// aside (once) and is logged; a list that breaks the records' invariants is
// padded. A key that is not a list of records sets the file aside and gets its
// first-run content, like a missing key.
template <class T, class MakeFirstRun, class Repair>
void DataManager::LoadList(std::string_view key, std::vector<std::shared_ptr<T>>& list,
                           MakeFirstRun makeFirstRun, Repair repair) {
  if (const nlohmann::json* stored = save_->Get(key)) {
    std::string why;
    std::vector<std::string> defaulted;
    if (ListFromJson(*stored, list, &why, &defaulted)) {
      if (!defaulted.empty()) {
        const std::string reason = "save key \"" + std::string(key) + "\" has " +
                                   std::to_string(defaulted.size()) +
                                   " unreadable field(s), first " + defaulted.front();
        save_->SetAside(reason);
        eng::Debug::Log(reason + "; those fields took their defaults");
      }
      if (repair(list)) {
        eng::Debug::Log("save key \"" + std::string(key) +
                        "\" was incomplete; padded with first-run entries");
      }
      return;
    }
    const std::string reason = "save key \"" + std::string(key) + "\" cannot be read: " + why;
    save_->SetAside(reason);
    eng::Debug::Log(reason + "; first-run content used");
  }
  for (auto& record : makeFirstRun()) list.push_back(std::move(record));
}

nlohmann::json DataManager::SaveObject() const {
  // Keys of other versions stay as the file had them.
  nlohmann::json object = save_ ? save_->content() : nlohmann::json::object();
  object["listPlayer"] = ListToJson(listPlayer);
  object["listCharacterEquip"] = ListToJson(listCharacterEquip);
  object["list招式"] = ListToJson(list招式);
  object["list心法"] = ListToJson(list心法);
  object["list修炼"] = ListToJson(list修炼);
  object["listEquip"] = ListToJson(listEquip);
  object["listGem"] = ListToJson(listGem);
  object["listBoss"] = ListToJson(listBoss);
  return object;
}

bool DataManager::Save(std::string* error) {
  if (!published_ || !save_) return true;
  // One atomic replace; a failure keeps the old file and logs a line.
  std::string why;
  const bool ok = save_->Write(SaveObject(), &why);
  lastSaveError = ok ? std::string() : why;
  if (!ok && error) *error = why;
  return ok;
}

int32_t AddSaturating(int32_t value, int64_t delta) {
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  // |delta| beyond the int32 range saturates anyway, so clamp it first to keep the sum in range.
  const int64_t sum = int64_t{value} + std::clamp(delta, 2 * kMin, 2 * kMax);
  return static_cast<int32_t>(std::clamp(sum, kMin, kMax));
}

void AddExpSaturating(DataPlayer& player, int64_t exp) {
  player.Exp = AddSaturating(player.Exp, exp);
}
