/*
 * Runs the choice half of gem inlay: an equipment press, a gem press, then the confirm screen. The
 * slot decides which two gem kinds fit, and the piece's level and filled stages decide the gem
 * level needed; members keep these until a gem press searches the shared bag. On a match the slot,
 * kind, level and bag index go to the confirm screen, which makes the change and calls back into
 * InitUI or ShowSlotAgain. Awake binds the buttons, so it comes before any press.
 */
#include "equipment/镶嵌Panel.h"

#include <array>

#include "data/DataManager.h"
#include "equipment/EquipmentDisplay.h"
#include "equipment/最终镶嵌Panel.h"
#include "equipment/装备提示.h"
#include "startup/AudioManager.h"

using namespace equipment;

namespace {

// The two gem kinds that fit each worn slot: gem button 1's, then gem button 2's.
constexpr std::array<std::array<const char*, 2>, 6> kSlotGems{{
    {"攻击宝石", "暴击宝石"},
    {"攻击宝石", "命中宝石"},
    {"防御宝石", "抗暴宝石"},
    {"防御宝石", "格挡宝石"},
    {"生命宝石", "破击宝石"},
    {"生命宝石", "闪避宝石"},
}};

void SetObjectShown(const eng::Ref<eng::GameObject>& o, bool shown) {
  if (eng::GameObject* g = o.get()) g->SetActive(shown);
}

AudioManager* Audio() { return AudioManager::Instance.get(); }

}  // namespace

void 镶嵌Panel::Awake() {
  for (size_t i = 0; i < listEquip.size(); ++i) {
    if (eng::Button* b = listEquip[i].get())
      b->AddListener([self = SelfRef(this), index = static_cast<int>(i)] {
        if (镶嵌Panel* panel = self.get()) panel->OnButtonChoseEquip(index);
      });
  }
  // Gem buttons are told apart by object name and equipment buttons by list position, so the names
  // of the one and the order of the other must match the scene.
  for (const auto& button : listGem) {
    if (eng::Button* b = button.get())
      b->AddListener([self = SelfRef(this), name = b->gameObject().name] {
        if (镶嵌Panel* panel = self.get()) panel->OnButtonChoseGem(name);
      });
  }
}

void 镶嵌Panel::InitUI() {
  // -1 means no slot is chosen, so the next press on any equipment button passes the same-slot
  // check.
  currentEquipIndex = -1;
  for (const auto& button : listEquip) SetMarker(button, false);
  SetObjectShown(go宝石选择Panel, false);
  for (const auto* text :
       {&text装备提示, &textGem提示_应镶嵌, &textGem提示_已镶嵌, &textGem提示Num})
    SetShown(text->get(), false);
}

// Skips the same-slot check, since the slot to redraw is usually the current one, and plays no cue
// because the confirm screen has sounded its own.
void 镶嵌Panel::ShowSlotAgain(int indexEquip) { Equip选择逻辑(indexEquip, false); }

void 镶嵌Panel::OnButtonChoseEquip(int indexEquip) {
  if (indexEquip == currentEquipIndex) return;
  for (const auto& button : listEquip) SetMarker(button, false);
  Equip选择逻辑(indexEquip);
}

void 镶嵌Panel::Equip选择逻辑(int indexEquip, bool withCue) {
  AudioManager* audio = withCue ? Audio() : nullptr;
  if (!WornPiece(indexEquip) || indexEquip < 0 ||
      static_cast<size_t>(indexEquip) >= kSlotGems.size()) {
    // Forgetting the slot lets the player press the same button again after putting something on.
    currentEquipIndex = -1;
    SetObjectShown(go宝石选择Panel, false);
    SetObjectShown(go最终镶嵌Panel, false);
    Show(text装备提示, "未装备", kRed);
    SetShown(text装备提示.get(), true);
    // This hint times itself out, while the "可镶嵌" and "已满级" hints switch the timer off and stay.
    if (eng::Text* hint = text装备提示.get())
      if (装备提示* timer = hint->gameObject().GetComponent<装备提示>()) timer->isHide = true;
    for (const auto* text : {&textGem提示_已镶嵌, &textGem提示_应镶嵌, &textGem提示Num})
      SetShown(text->get(), false);
    if (audio != nullptr) audio->UIError();
    return;
  }
  const auto& kinds = kSlotGems[static_cast<size_t>(indexEquip)];
  // The gem buttons take their meaning from the slot: for slot 2 the first stands for 防御宝石 and the
  // second for 抗暴宝石.
  gemTypeNo1 = kinds[0];
  gemTypeNo2 = kinds[1];
  if (eng::Image* icon = iconNo1.get()) icon->sprite = SpriteOf(gemTypeNo1);
  if (eng::Image* icon = iconNo2.get()) icon->sprite = SpriteOf(gemTypeNo2);
  // Must be set before the stage display below, which fetches the piece through it.
  currentEquipIndex = indexEquip;
  SetObjectShown(go宝石选择Panel, false);
  SetObjectShown(go最终镶嵌Panel, false);
  SetShown(textGem提示Num.get(), false);
  if (static_cast<size_t>(indexEquip) < listEquip.size())
    SetMarker(listEquip[static_cast<size_t>(indexEquip)], true);
  for (const auto& button : listGem) SetMarker(button, false);
  Equip宝石情况显示逻辑();
  if (audio != nullptr) audio->UIChose();
}

void 镶嵌Panel::Equip宝石情况显示逻辑() {
  const DataGoodPtr piece = WornPiece(currentEquipIndex);
  if (!piece) return;
  // One stage per ten levels, rounded down: a level 35 piece has three, and with one filled the
  // next gem must be level 2.
  const int32_t stages = piece->level / 10;
  const int32_t n = FilledStages(*piece);
  装备提示* timer = nullptr;
  if (eng::Text* hint = text装备提示.get()) timer = hint->gameObject().GetComponent<装备提示>();
  if (n < stages) {
    SetObjectShown(go宝石选择Panel, true);
    Show(text装备提示, "可镶嵌", kGreen);
    SetShown(text装备提示.get(), true);
    if (timer != nullptr) timer->isHide = false;
    Show(textGem提示_已镶嵌, "已镶嵌" + std::to_string(n) + "段宝石");
    SetShown(textGem提示_已镶嵌.get(), true);
    // Kept for the gem press, which uses the stage number as the gem level to look for.
    应镶嵌几段宝石 = n + 1;
    Show(textGem提示_应镶嵌, "应镶嵌" + std::to_string(n + 1) + "段宝石");
    SetShown(textGem提示_应镶嵌.get(), true);
    return;
  }
  SetObjectShown(go宝石选择Panel, false);
  // A full piece can take no gem, so a confirm screen that is still open is closed along with the
  // gem choice.
  SetObjectShown(go最终镶嵌Panel, false);
  Show(text装备提示, "已满级", kGreen);
  SetShown(text装备提示.get(), true);
  if (timer != nullptr) timer->isHide = false;
  for (const auto* text : {&textGem提示_已镶嵌, &textGem提示_应镶嵌, &textGem提示Num})
    SetShown(text->get(), false);
}

void 镶嵌Panel::OnButtonChoseGem(const std::string& typeGem) {
  if (typeGem == "1号宝石" && listGem.size() >= 2) {
    currentGemType = gemTypeNo1;
    SetMarker(listGem[0], true);
    SetMarker(listGem[1], false);
  } else if (typeGem == "2号宝石" && listGem.size() >= 2) {
    currentGemType = gemTypeNo2;
    SetMarker(listGem[0], false);
    SetMarker(listGem[1], true);
  }
  SetShown(textGem提示Num.get(), true);
  AudioManager* audio = Audio();
  // A true result also means that currentGemType has a value and currentIndexForData was just set,
  // and the SetData call below relies on both.
  if (检查背包里是否有能镶嵌的宝石()) {
    if (eng::GameObject* confirm = go最终镶嵌Panel.get()) {
      confirm->SetActive(true);
      if (最终镶嵌Panel* panel = confirm->GetComponent<最终镶嵌Panel>())
        panel->SetData(currentEquipIndex, *currentGemType, 应镶嵌几段宝石, currentIndexForData);
    }
    Show(textGem提示Num, "宝石足够", kGreen);
    if (audio != nullptr) audio->UIChose();
    return;
  }
  SetObjectShown(go最终镶嵌Panel, false);
  Show(textGem提示Num, "宝石不够", kRed);
  if (audio != nullptr) audio->UIError();
}

bool 镶嵌Panel::检查背包里是否有能镶嵌的宝石() {
  const DataManager* data = DataManager::Instance.get();
  if (data == nullptr || !currentGemType) return false;
  const std::optional<size_t> index = FirstGemOf(data->listGem, *currentGemType, 应镶嵌几段宝石);
  if (!index) return false;
  // This position can go stale once the bag changes, so the confirm screen checks it again before
  // using it.
  currentIndexForData = static_cast<int>(*index);
  return true;
}

const 镶嵌Panel::SpritePtr& 镶嵌Panel::SpriteOf(const std::string& kind) const {
  // The function returns a reference, so an unknown kind needs an empty sprite that outlives the
  // call.
  static const SpritePtr kNone;
  // The entries point at this panel's own sprite members, so the table is built on each call and
  // not shared between panels.
  const std::array<std::pair<const char*, const SpritePtr*>, 9> sprites{{
      {"攻击宝石", &sprite攻击宝石},
      {"防御宝石", &sprite防御宝石},
      {"生命宝石", &sprite生命宝石},
      {"暴击宝石", &sprite暴击宝石},
      {"命中宝石", &sprite命中宝石},
      {"破击宝石", &sprite破击宝石},
      {"抗暴宝石", &sprite抗暴宝石},
      {"闪避宝石", &sprite闪避宝石},
      {"格挡宝石", &sprite格挡宝石},
  }};
  for (const auto& [name, sprite] : sprites)
    if (kind == name) return *sprite;
  return kNone;
}
