/*
 * Backs the detail screen of one bag piece. SetData keeps the list pointer, the index, the worn
 * slot and the piece itself, then draws it; the buttons appraise, wear or sell that same piece. As
 * the list can change while the screen is open, the button handlers call LocatePiece before they
 * act. An appraisal rolls the quality first, because the base attribute and the extras depend on
 * it, and builds the stat vector last. Wearing and selling edit the list behind the pointer
 * directly and have the bag redrawn.
 */
#include "equipment/未穿戴Panel.h"

#include <utility>

#include "battle/GameManager.h"
#include "data/DataManager.h"
#include "equipment/KnapsackPanel.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "startup/AudioManager.h"

using namespace equipment;

namespace {

// An int32 product without overflow: held at the int32 limits.
int32_t Times(int32_t a, int32_t b) { return AddSaturating(0, int64_t{a} * b); }

struct Range {
  int min, max;  // both included
};

// The base-attribute range of a level 10 … 60, a quality and a slot group
// (0 attack, 1 defence, 2 life), or nullopt off the table.
std::optional<Range> BaseRange(int32_t level, const std::optional<std::string>& quality,
                               int group) {
  if (level < 10 || level > 60 || level % 10 != 0 || group < 0 || group > 2) return std::nullopt;
  const int n = level / 10;
  // Per quality: {attack, defence, life} ranges as multiples of n.
  static constexpr int kCommon[3][2] = {{10, 20}, {1, 10}, {50, 100}};
  static constexpr int kRare[3][2] = {{20, 40}, {10, 20}, {100, 200}};
  static constexpr int kEpic[3][2] = {{40, 50}, {20, 30}, {200, 300}};
  // An absent quality equals none of these strings, so it ends in nullopt like an unknown one.
  if (quality == "普通") {
    if (level == 50 && group == 1) return Range{5, 49};  // kept as the table has it
    return Range{kCommon[group][0] * n, kCommon[group][1] * n};
  }
  // The + 1 keeps neighbouring qualities from sharing a value: level 30 attack runs 30 to 60 for
  // 普通, 61 to 120 for 稀有 and 121 to 150 for 史诗.
  if (quality == "稀有") return Range{kRare[group][0] * n + 1, kRare[group][1] * n};
  if (quality == "史诗") return Range{kEpic[group][0] * n + 1, kEpic[group][1] * n};
  return std::nullopt;
}

AudioManager* Audio() { return AudioManager::Instance.get(); }

}  // namespace

void 未穿戴Panel::Awake() {
  if (const eng::GameObject* parent = gameObject().parent())
    panelKnapsack = parent->GetRef<KnapsackPanel>();
  const auto bind = [this](const eng::Ref<eng::Button>& button, void (未穿戴Panel::*handler)()) {
    if (eng::Button* b = button.get())
      b->AddListener([self = SelfRef(this), handler] {
        if (未穿戴Panel* panel = self.get()) (panel->*handler)();
      });
  };
  bind(bt鉴定, &未穿戴Panel::OnButton鉴定);
  bind(bt穿戴, &未穿戴Panel::OnButton穿戴);
  bind(bt出售, &未穿戴Panel::OnButton出售);
}

void 未穿戴Panel::Update() {
  if (!piece_ || !piece_->is鉴定) return;
  // Asked again on each update, so the button follows a change of the player's level while the
  // screen is open.
  SetShown(bt穿戴.get(), Wearable());
}

void 未穿戴Panel::SetData(DataGoodList* list, int currentindex, int slot) {
  tempList = list;
  currentIndex = currentindex;
  indexEquip位置 = slot;
  piece_ = EntryAt(list, currentindex);
  if (!piece_) {
    gameObject().SetActive(false);
    return;
  }
  RefreshUI();
}

bool 未穿戴Panel::LocatePiece() {
  const std::optional<size_t> index = FindAgainOrHide(gameObject(), tempList, piece_);
  // The index holds only until the list changes again, so callers use it straight after this call.
  if (index) currentIndex = static_cast<int>(*index);
  return index.has_value();
}

bool 未穿戴Panel::Wearable() const {
  const std::optional<int32_t> playerLevel = PlayerLevel();
  // An unknown player level counts as not wearable.
  return piece_ && piece_->is鉴定 && playerLevel && piece_->level <= *playerLevel;
}

// ---- Display ----------------------------------------------------------------

void 未穿戴Panel::RefreshUI() {
  // No null check here: SetData calls this only after it has found a piece.
  const DataGood& piece = *piece_;
  if (piece.equip出处 == k新手装)
    Show(textName, OrEmpty(piece.name) + "_新手装", kGreen);
  else
    Show(textName, OrEmpty(piece.name), kWhite);
  装备鉴定费用逻辑();
  装备售价逻辑();
  Attribute显示逻辑();
  Attribute附加显示逻辑();
  Gem显示逻辑();
  Equip品质显示逻辑();
  按钮显示逻辑();
}

void 未穿戴Panel::Attribute显示逻辑() {
  if (piece_->is鉴定)
    Show(text基础属性, BaseLabel(indexEquip位置) + ":+" + std::to_string(piece_->attribute),
         kWhite);
  else
    Show(text基础属性, "未鉴定", kRed);
}

void 未穿戴Panel::Attribute附加显示逻辑() {
  const eng::Ref<eng::Text> no[3] = {textAttribute附加No1, textAttribute附加No2,
                                     textAttribute附加No3};
  if (!piece_->is鉴定) {
    for (const auto& line : no) Show(line, "未鉴定", kRed);
    return;
  }
  ShowAppraisedExtras(*piece_, no, list附加属性, "+");
}

void 未穿戴Panel::Gem显示逻辑() { ShowGemStages(*piece_, listGem, piece_->is鉴定); }

void 未穿戴Panel::Equip品质显示逻辑() {
  if (!piece_->is鉴定) {
    SetShown(text品质.get(), false);
    return;
  }
  ShowQuality(*piece_, text品质);
}

void 未穿戴Panel::按钮显示逻辑() {
  SetShown(bt鉴定.get(), !piece_->is鉴定);
  SetShown(bt穿戴.get(), Wearable());
}

// ---- Appraisal rules ----------------------------------------------------------

void 未穿戴Panel::装备鉴定费用逻辑() {
  const DataGood& piece = *piece_;
  if (piece.is鉴定) return;
  if (piece.equip出处 == k新手装) 鉴定费用 = 0;
  // Level 30 costs 300. The appraisal button charges this stored amount, so it has to be worked
  // out when the piece is shown.
  if (piece.equip出处 == k正常掉落) 鉴定费用 = Times(piece.level, 10);
  Show(text鉴定费用, "需银两:" + std::to_string(鉴定费用));
}

void 未穿戴Panel::装备售价逻辑() {
  DataGood& piece = *piece_;
  if (piece.equip出处 == k新手装) piece.money = 0;
  // The price goes into the record as well as the label, because the sale pays out piece.money.
  // Level 30 gives 900.
  if (piece.equip出处 == k正常掉落) piece.money = Times(piece.level, piece.level);
  Show(text售价, "售价:" + std::to_string(piece.money));
}

void 未穿戴Panel::装备品质逻辑() {
  DataGood& piece = *piece_;
  if (piece.equip出处 == k新手装) {
    // This origin has a fixed quality and uses no random draw.
    piece.equip品质 = "史诗";
    return;
  }
  if (piece.equip出处 != k正常掉落) {
    piece.equip品质.reset();
    return;
  }
  const int r = world().random().Range(1, 101);  // drawn before the level is looked at
  int epic = 0, rare = 0;
  switch (piece.level) {
    case 10:
    case 20:
      epic = 30, rare = 60;
      break;
    case 30:
      epic = 20, rare = 50;
      break;
    case 40:
      epic = 10, rare = 30;
      break;
    case 50:
    case 60:
      epic = 5, rare = 20;
      break;
    default:
      // A level off the table leaves the piece without a quality, and the two steps that follow
      // then roll neither a base attribute nor extras.
      piece.equip品质.reset();
      return;
  }
  // The limits are cumulative. At level 40, a draw of 1 to 10 is 史诗, 11 to 30 is 稀有 and 31 to 100
  // is 普通, so the chances are 10, 20 and 70 percent.
  piece.equip品质 = r <= epic ? "史诗" : r <= rare ? "稀有" : "普通";
}

void 未穿戴Panel::装备基础属性逻辑() {
  if (indexEquip位置 < 0 || indexEquip位置 > 5) return;
  DataGood& piece = *piece_;
  // Halving the slot number pairs the slots: 0 and 1 are attack, 2 and 3 defence, 4 and 5 life.
  const std::optional<Range> range = BaseRange(piece.level, piece.equip品质, indexEquip位置 / 2);
  if (!range) return;
  // The upper bound of the draw is exclusive, hence max + 1.
  piece.attribute = world().random().Range(range->min, range->max + 1);
}

void 未穿戴Panel::装备随机属性逻辑() {
  DataGood& piece = *piece_;
  int tries = 0, chance = 0;
  if (piece.equip品质 == "普通") tries = 1, chance = 10;
  if (piece.equip品质 == "稀有") tries = 2, chance = 20;
  if (piece.equip品质 == "史诗") tries = 3, chance = 30;
  // Each try draws on its own, so a 稀有 piece ends with zero to two extras, and the same kind can
  // come up twice.
  for (int t = 0; t < tries; ++t) {
    if (world().random().Range(1, 101) > chance) continue;
    const int k = world().random().Range(0, 9);
    if (k < 0 || k > 8) continue;  // a scripted source may serve anything
    const auto i = static_cast<size_t>(k);
    if (!piece.list附加属性) piece.list附加属性.emplace();
    // The strength grows with every ten levels: 攻击力 on a level 30 piece is 40 * 3 = 120.
    piece.list附加属性->push_back(std::make_shared<Data附加属性>(
        array附加属性Type[i], Times(array附加属性Attribute[i], piece.level / 10)));
  }
}

void 未穿戴Panel::UpdateEquip基础属性_附加属性(DataGood& dataGood) {
  std::array<int32_t, 9> value{};
  if (dataGood.list附加属性) {
    for (const auto& extra : *dataGood.list附加属性) {
      if (!extra || !extra->type) continue;
      for (size_t k = 0; k < array附加属性Type.size(); ++k)
        if (*extra->type == array附加属性Type[k]) value[k] = extra->attribute;  // the last wins
    }
  }
  if (!dataGood.listAttribute) dataGood.listAttribute.emplace();
  // Nine zeros appended (the list is empty before appraisal); entries 0 … 8 set.
  std::vector<int32_t>& v = *dataGood.listAttribute;
  v.resize(v.size() + 9, 0);
  // Taken after the resize, which may move the vector's storage.
  int32_t* e = v.data();
  // -1 stands for a slot outside 0 to 5; entries 0 to 2 are then left alone.
  const int group = indexEquip位置 >= 0 && indexEquip位置 <= 5 ? indexEquip位置 / 2 : -1;
  if (group >= 0) {
    for (int k = 0; k < 3; ++k) e[k] = value[static_cast<size_t>(k)];
    // Only the slot group's own stat includes the base attribute. A defence piece with attribute
    // 25 and a 攻击力 extra of 40 starts its vector with 40, 25, 0.
    e[group] = AddSaturating(dataGood.attribute, value[static_cast<size_t>(group)]);
  }
  for (size_t k = 3; k < 9; ++k) e[k] = value[k];
}

// ---- Buttons ------------------------------------------------------------------

void 未穿戴Panel::OnButton鉴定() {
  if (!LocatePiece()) return;
  const DataManager* data = DataManager::Instance.get();
  GameManager* game = GameManager::Instance.get();
  if (data == nullptr || game == nullptr || data->listPlayer.empty() || !data->listPlayer[0]) {
    eng::Debug::Log("appraisal: no game state to pay the fee from");
    return;
  }
  if (data->listPlayer[0]->money < 鉴定费用) {
    if (AudioManager* audio = Audio()) audio->UIError();
    return;
  }
  // Every refusal lies above this line, so the fee is taken only when the appraisal goes ahead.
  game->银两消耗与增加逻辑(鉴定费用, "消耗");
  装备品质逻辑();
  装备基础属性逻辑();
  装备随机属性逻辑();
  // Has to be set before the display steps below, which show the piece as unappraised until then.
  piece_->is鉴定 = true;
  UpdateEquip基础属性_附加属性(*piece_);
  Attribute显示逻辑();
  Attribute附加显示逻辑();
  Gem显示逻辑();
  Equip品质显示逻辑();
  按钮显示逻辑();
  AudioManager* audio = Audio();
  if (audio == nullptr) return;
  // A piece left without a quality matches neither test and plays no cue.
  if (piece_->equip品质 == "普通" || piece_->equip品质 == "稀有") audio->UI鉴定();
  if (piece_->equip品质 == "史诗") {
    audio->UI鉴定();
    audio->史诗音效();
  }
}

void 未穿戴Panel::OnButton穿戴() {
  // Both are checked at the press, because the button may have been shown before the list or the
  // player's level changed.
  if (!Wearable() || !LocatePiece()) return;
  DataManager* data = DataManager::Instance.get();
  if (data == nullptr) return;
  if (indexEquip位置 < 0 ||
      static_cast<size_t>(indexEquip位置) >= data->listCharacterEquip.size()) {
    eng::Debug::Log("wear: no worn slot " + std::to_string(indexEquip位置));
    return;
  }
  DataGoodPtr& slot = data->listCharacterEquip[static_cast<size_t>(indexEquip位置)];
  // Relies on LocatePiece having just refreshed currentIndex, with no change to the list in
  // between.
  const auto at = tempList->begin() + currentIndex;
  // With a piece already worn the two trade places, so the list keeps its length and the old piece
  // lands where the new one was. An empty slot takes the piece out of the list instead, which
  // shifts later entries down.
  if (slot) {
    *at = std::exchange(slot, piece_);
    if (eng::GameObject* worn = go已穿戴Panel.get()) worn->SetActive(false);
  } else {
    slot = piece_;
    tempList->erase(at);
  }
  gameObject().SetActive(false);
  if (AudioManager* audio = Audio()) audio->UI穿戴();
  if (KnapsackPanel* bag = panelKnapsack.get()) bag->RefreshUI(*tempList);
  if (GameManager* game = GameManager::Instance.get()) game->AttributeUpdate();
}

void 未穿戴Panel::OnButton出售() {
  if (!LocatePiece()) return;
  GameManager* game = GameManager::Instance.get();
  // With nobody to pay the price, the piece stays in the bag.
  if (game == nullptr) {
    eng::Debug::Log("sale: no rules service to pay the price");
    return;
  }
  game->银两消耗与增加逻辑(piece_->money, "增加");
  // piece_ still holds the record after this, so only the list's entry goes.
  tempList->erase(tempList->begin() + currentIndex);
  if (KnapsackPanel* bag = panelKnapsack.get()) bag->RefreshUI(*tempList);
  gameObject().SetActive(false);
  if (AudioManager* audio = Audio()) audio->UI出售();
}
