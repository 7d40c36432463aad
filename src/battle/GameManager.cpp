/*
 * Coordinates the battle: it creates enemies, decides whose turn it is, keeps the silver and gem
 * balances, derives the player's total stats and rolls drops. Start places the first enemy, and
 * later ones arrive when a killed enemy's delayed call reaches EnemyCreate. Turns form a chain, as
 * 比较先机值 starts a strike and the enemy's attack state calls it again during the animation. The
 * player's data is the first record in DataManager, shared with the other scripts, so changes are
 * written there and then shown. Both kinds of drop go through RollDrop and then StoreDrop.
 */
#include "battle/GameManager.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/Enemy_Ctr.h"
#include "battle/Player_Ctr.h"
#include "battle/信息显示Panel.h"
#include "data/DataManager.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/World.h"

eng::Ref<GameManager> GameManager::Instance;

namespace {

constexpr std::size_t kBagCapacity = 32;

// Drop chances (roll at most) by band of ten player levels: index L / 10 for
// L in 10 … 69; below 10 and from 70 on the band is 0 and nothing drops.
constexpr std::array<int, 7> k装备掉落几率{0, 50, 50, 40, 30, 20, 10};
constexpr std::array<int, 7> k宝石掉落几率{0, 5, 10, 15, 20, 25, 30};

std::size_t LevelBand(int32_t level) {
  // Level 37 gives band 3, which means a 40% chance for equipment and 15% for a gem; level 70
  // gives band 0.
  return level >= 10 && level < 70 ? static_cast<std::size_t>(level / 10) : 0;
}

// A non-null result also proves that DataManager's instance exists, and the callers below rely on
// that when they use it unchecked.
DataPlayer* Player() {
  DataManager* data = DataManager::Instance.get();
  if (data == nullptr || data->listPlayer.empty()) return nullptr;
  return data->listPlayer[0].get();
}

// Field `attribute` of entry i, 0 for a missing entry.
template <class List>
int64_t AttributeOf(const List& list, std::size_t i) {
  return i < list.size() && list[i] ? list[i]->attribute : 0;
}

int64_t TrainingLevel(const Data修炼List& list, std::size_t i) {
  return i < list.size() && list[i] ? list[i]->level : 0;
}

// Narrows a 64-bit sum to int32 by holding it at the limits instead of letting it wrap.
int32_t Saturate(int64_t value) { return AddSaturating(0, value); }

eng::Ref<eng::Text> TextAt(const eng::World& world, std::string_view path) {
  eng::GameObject* o = world.FindPath(path);
  return o != nullptr ? eng::RefOf(o->GetComponent<eng::Text>()) : eng::Ref<eng::Text>{};
}

void ShowCount(const eng::Ref<eng::Text>& text, int32_t value) {
  if (text) text->text = std::to_string(value);
}

// Spends ("消耗") or adds ("增加") `amount` in 64 bits, held at the int32 limits.
void Account(int32_t& balance, int amount, std::optional<std::string_view> type) {
  // A missing type, or any other word, matches neither branch and leaves the balance unchanged.
  if (type == std::string_view("消耗")) {
    // Widened before the minus sign, because negating the smallest int would overflow.
    balance = AddSaturating(balance, -int64_t{amount});
  } else if (type == std::string_view("增加")) {
    balance = AddSaturating(balance, amount);
  }
}

void Log(const eng::Ref<信息显示Panel>& panel, const std::string& text, const std::string& kind) {
  if (panel) panel->RefreshUI(text, kind);
}

// The roll (1 … 100) first, the template index only when the roll is at most
// `chance`. The template that dropped, or null.
const DataGood* RollDrop(eng::Random& random, int chance, const DataGoodList* templates) {
  const int roll = random.Range(1, 101);
  // The roll is at least 1, so a chance of 0 can never drop. The null test also covers band 0 of
  // the equipment table, which has no template list.
  if (roll > chance || templates == nullptr || templates->empty()) return nullptr;
  const int index = random.Range(0, static_cast<int>(templates->size()));
  return (*templates)[static_cast<std::size_t>(index)].get();
}

// Appends a drop to its bag unless the bag already holds 32, and logs either way.
void StoreDrop(const eng::Ref<信息显示Panel>& panel, DataGoodList& bag, DataGoodPtr item,
               const std::string& fullKind) {
  // Copied before the item is moved into the bag, since the log line still needs the name
  // afterwards.
  const std::string name = item->name.value_or("");
  if (bag.size() >= kBagCapacity) {
    Log(panel, name, fullKind);
    return;
  }
  bag.push_back(std::move(item));
  Log(panel, name, "背包正常");
}

}  // namespace

void GameManager::Awake() {
  // The first manager to wake becomes the shared Instance and sets the starting mode; a later one
  // destroys its own object and leaves the current mode alone.
  if (!Instance) {
    Instance = SelfRef(this);
    current当前模式 = "历练";
  } else {
    world().Destroy(&gameObject());
  }
  world().DontDestroyOnLoad(gameObject());
}

void GameManager::Start() {
  // Must come before EnemyCreate, which places the enemy relative to the player.
  playerGo = eng::RefOf(world().Find("Player"));
  EnemyCreate();
  textMoney = TextAt(world(), "Canvas/顶部控制Panel/银两/Text");
  textGem = TextAt(world(), "Canvas/顶部控制Panel/宝石/Text");
  if (const DataPlayer* p = Player()) {
    ShowCount(textMoney, p->money);
    ShowCount(textGem, p->gem);
  }
}

void GameManager::Update() {
  if (world().input().GetKeyDown(eng::Key::D) && world().settings != nullptr) {
    world().settings->DeleteAll();  // no explicit save: each owner finds its key missing
    eng::Debug::Log("key D: every setting deleted");
  }
}

void GameManager::银两消耗与增加逻辑(int money, std::optional<std::string_view> type) {
  DataPlayer* p = Player();
  if (p == nullptr) return;
  Account(p->money, money, type);
  ShowCount(textMoney, p->money);
}

void GameManager::Gem消耗与增加逻辑(int gem, std::optional<std::string_view> type) {
  DataPlayer* p = Player();
  if (p == nullptr) return;
  Account(p->gem, gem, type);
  ShowCount(textGem, p->gem);
}

// Rebuilds the totals from their sources instead of adjusting the old ones, so repeated calls do
// not add a bonus twice. The base values AtSelf, DfSelf and HpSelf are only read.
void GameManager::AttributeUpdate() {
  DataPlayer* P = Player();
  if (P == nullptr) return;
  const DataManager& data = *DataManager::Instance;

  // E0 … E8: the stat vectors of the worn pieces; a missing entry counts 0.
  std::array<int64_t, 9> E{};
  for (const DataGoodPtr& piece : data.listCharacterEquip) {
    if (!piece || !piece->listAttribute) continue;
    const std::vector<int32_t>& v = *piece->listAttribute;
    // Bounded by both sizes: a shorter vector adds nothing to the remaining stats, and entries
    // past the ninth are ignored.
    for (std::size_t k = 0; k < E.size() && k < v.size(); ++k) E[k] += v[k];
  }

  const auto& 招式 = data.list招式;
  const auto& 心法 = data.list心法;
  // Summed in 64 bits and narrowed once at the end. With AtSelf 100, equipment 40, 招式 25 and
  // training level 2, the total is 100 + 40 + 25 + 2 x 60 = 285.
  P->AtAmount =
      Saturate(P->AtSelf + E[0] + AttributeOf(招式, 0) + TrainingLevel(data.list修炼, 0) * 60);
  P->DfAmount =
      Saturate(P->DfSelf + E[1] + AttributeOf(招式, 1) + TrainingLevel(data.list修炼, 1) * 30);
  P->HpAmount = Saturate(P->HpSelf + E[2] + AttributeOf(招式, 2));
  // From here on the stats have no base value of their own. 心法 entries 0 to 5 pair with equipment
  // slots 3 to 8, and only this first one also takes a 招式 entry.
  P->暴击率 = Saturate(AttributeOf(心法, 0) + E[3] + AttributeOf(招式, 3));
  P->命中率 = Saturate(AttributeOf(心法, 1) + E[4]);
  P->破击率 = Saturate(AttributeOf(心法, 2) + E[5]);
  P->抗暴率 = Saturate(AttributeOf(心法, 3) + E[6]);
  P->闪避率 = Saturate(AttributeOf(心法, 4) + E[7]);
  P->格挡率 = Saturate(AttributeOf(心法, 5) + E[8]);
}

void GameManager::修练上限逻辑() {
  const DataPlayer* p = Player();
  if (p == nullptr) return;
  const int32_t L = p->level;
  // The cap moves only on multiples of five from 15 to 60: level 15 gives 1, level 20 gives 2 and
  // level 60 gives 10. At other levels the stored cap stays as it was.
  if (L < 15 || L > 60 || L % 5 != 0) return;
  const int32_t cap = (L - 10) / 5;
  // The two tracks, entries 0 and 1; a longer stored list keeps its later entries as they are.
  const Data修炼List& tracks = DataManager::Instance->list修炼;
  for (std::size_t i = 0; i < 2 && i < tracks.size(); ++i) {
    if (tracks[i]) tracks[i]->修练上限 = cap;
  }
}

// The next strike goes to the side with more initiative left; the player wins ties.
void GameManager::比较先机值() {
  // Between a kill and the next spawn enemyGo is empty, so the comparison ends here without giving
  // a turn.
  if (!playerGo || !enemyGo) return;
  auto* player = playerGo->GetComponent<Player_Ctr>();
  auto* enemy = enemyGo->GetComponent<Enemy_Ctr>();
  if (player == nullptr || enemy == nullptr) return;
  const float p = player->player先机值;
  const float e = enemy->先机值;
  if (p >= e) {
    // Both flags are set before the attack call, so one side at most holds the turn;
    // EnemyAutoAttack does nothing unless its own flag is already true.
    enemy->isCanAttack = false;
    player->isCanAttack = true;
    player->PlayerAutoAttack();
  } else {
    player->isCanAttack = false;
    enemy->isCanAttack = true;
    enemy->EnemyAutoAttack();
  }
}

void GameManager::EnemyCreate() {
  const eng::Vec3 ahead{10.f, 0.f, 0.f};
  // Ten units along x from the player, or from the world origin when there is no player.
  const eng::Vec3 position = playerGo ? playerGo->position() + ahead : ahead;
  const int count = static_cast<int>(listEnemyPrefab.size());
  // The upper bound is excluded, so the index fits the list; with an empty list the check below
  // stops before it is used.
  const int index = world().random().Range(0, count);
  if (index >= count) return;  // no template: no enemy, enemyGo stays
  const eng::GameObject* prefab = listEnemyPrefab[static_cast<std::size_t>(index)].get();
  if (prefab == nullptr) return;
  // From here on enemyGo names the new enemy, and turn decisions apply to it.
  enemyGo = eng::RefOf(world().Instantiate(*prefab, position, prefab->localRotation));
}

void GameManager::掉落装备逻辑() {
  DataManager* data = DataManager::Instance.get();
  const DataPlayer* p = Player();
  if (p == nullptr) return;
  const std::array<const DataGoodList*, 7> templates{nullptr,
                                                     &data->listLevel_10,
                                                     &data->listLevel_20,
                                                     &data->listLevel_30,
                                                     &data->listLevel_40,
                                                     &data->listLevel_50,
                                                     &data->listLevel_60};
  const std::size_t band = LevelBand(p->level);
  // Equipment templates come from the player's own band: level 25 rolls against 50 and draws from
  // listLevel_20.
  const DataGood* t = RollDrop(world().random(), k装备掉落几率[band], templates[band]);
  if (t == nullptr) return;
  // A new unappraised piece with lists of its own; the template stays untouched.
  auto item = std::make_shared<DataGood>(t->type, t->name, t->money, t->attribute, t->level,
                                         t->is鉴定, t->isLock, DataGemList{}, std::nullopt,
                                         Data附加属性List{}, std::vector<int32_t>{}, t->equip出处);
  StoreDrop(panel信息显示, data->listEquip, std::move(item), "装备背包已满");
}

void GameManager::掉落宝石逻辑() {
  DataManager* data = DataManager::Instance.get();
  const DataPlayer* p = Player();
  if (p == nullptr) return;
  const std::size_t band = LevelBand(p->level);
  // Gems share one template list for every band, so the player's level changes only the chance of
  // a drop, not which gem it is.
  const DataGood* t = RollDrop(world().random(), k宝石掉落几率[band], &data->list掉落宝石);
  if (t == nullptr) return;
  // A separate object goes into the bag, so later changes to the player's gem do not reach the
  // template.
  auto item =
      std::make_shared<DataGood>(t->type, t->name, t->money, t->attribute, t->level, t->isLock);
  StoreDrop(panel信息显示, data->listGem, std::move(item), "宝石背包已满");
}

void GameManager::获得经验提示(const std::string& tempExp) { Log(panel信息显示, tempExp, "经验"); }

void GameManager::获得银两提示(const std::string& tempExp) { Log(panel信息显示, tempExp, "银两"); }

// Lets EnemyCreate be started by name; false reports that the name is not handled here.
bool GameManager::CallMethod(std::string_view name, std::string_view /*arg*/) {
  if (name == "EnemyCreate") {
    EnemyCreate();
    return true;
  }
  return false;
}
