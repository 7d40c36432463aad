/*
 * Puts a gem from the bag into the next stage of a worn piece. SetData receives the worn slot, gem
 * kind, gem level and bag index from the selection screen; the confirm press checks slot and gem
 * again, records the gem on the piece, adds its value to the piece's stat vector and removes it
 * from the bag. It then has the bag page and the selection screen catch up. A slot that no longer
 * fits and a gem that is gone are refused separately.
 */
#include "equipment/最终镶嵌Panel.h"

#include <array>

#include "battle/GameManager.h"
#include "data/DataManager.h"
#include "equipment/EquipmentDisplay.h"
#include "equipment/KnapsackPanel.h"
#include "equipment/镶嵌Panel.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "startup/AudioManager.h"

using namespace equipment;

namespace {

// Gem kinds in stat-vector order, and the log's label of each entry.
constexpr std::array<std::string_view, 9> kGemKinds{"攻击宝石", "防御宝石", "生命宝石",
                                                    "暴击宝石", "命中宝石", "破击宝石",
                                                    "抗暴宝石", "闪避宝石", "格挡宝石"};
// Index k means the same stat here, in kGemKinds and in a piece's stat vector, so all three must
// keep one order.
constexpr std::array<const char*, 9> kLogLabels{
    "攻击力__", "防御力__", "生命力__", "暴击率", "命中率", "破击率", "抗暴率", "闪避率", "格挡率"};

}  // namespace

void 最终镶嵌Panel::Awake() {
  if (eng::Button* b = bt镶嵌.get())
    b->AddListener([self = SelfRef(this)] {
      if (最终镶嵌Panel* panel = self.get()) panel->OnButton镶嵌();
    });
}

void 最终镶嵌Panel::SetData(int equip, const std::string& type, int level, int index) {
  equipIndex = equip;
  gemType = type;
  gemLevel = level;
  indexForData = index;
  RefreshUI();
}

void 最终镶嵌Panel::RefreshUI() {
  if (eng::Image* image = imageEquipIcon.get())
    image->sprite = equipIndex >= 0 && static_cast<size_t>(equipIndex) < listSprite.size()
                        ? listSprite[static_cast<size_t>(equipIndex)]
                        : nullptr;
  // With no sprite of that name the gem icon keeps its former picture, whereas the equipment icon
  // above is cleared for an index outside listSprite.
  if (eng::Image* image = imageGemIcon.get())
    if (auto sprite = SpriteNamed(gemType)) image->sprite = std::move(sprite);
  Show(textGemLevel, std::to_string(gemLevel));
}

void 最终镶嵌Panel::RefuseSlot() {
  gameObject().SetActive(false);
  // The error cue is played here because ShowSlotAgain redraws the slot without one.
  if (AudioManager* audio = AudioManager::Instance.get()) audio->UIError();
  if (镶嵌Panel* selection = panel镶嵌.get()) selection->ShowSlotAgain(equipIndex);
}

void 最终镶嵌Panel::OnButton镶嵌() {
  DataManager* data = DataManager::Instance.get();
  if (data == nullptr) return;
  // The slot and the gem bag may have changed since the gem press (a wear, a
  // sale, a synthesis): the piece must still take this stage, and the gem is
  // found again when it moved.
  const DataGoodPtr piece = WornPiece(equipIndex);
  // A piece has one stage per ten levels, filled in order: a level 30 piece with one stage filled
  // takes only a level 2 gem, and with three filled it takes none.
  if (!piece || FilledStages(*piece) >= piece->level / 10 ||
      int64_t{gemLevel} != int64_t{FilledStages(*piece)} + 1) {
    RefuseSlot();
    return;
  }
  DataGoodList& gems = data->listGem;
  std::optional<size_t> at;
  // The stored index counts only if the gem there still has the chosen kind and level; otherwise
  // the first match in the bag is used.
  if (IsGemOf(EntryAt(&gems, indexForData), gemType, gemLevel))
    at = static_cast<size_t>(indexForData);
  else
    at = FirstGemOf(gems, gemType, gemLevel);
  if (!at) {
    if (AudioManager* audio = AudioManager::Instance.get()) audio->UIError();
    gameObject().SetActive(false);
    if (镶嵌Panel* selection = panel镶嵌.get()) Show(selection->textGem提示Num, "宝石不够", kRed);
    return;
  }
  // This refers to an object the bag holds, so the record below has to be built before the erase.
  const DataGood& gem = *gems[*at];
  if (!piece->listGem) piece->listGem.emplace();
  piece->listGem->push_back(std::make_shared<DataGem>(gem.name, gem.level, gem.attribute, false));
  UpdateEquipGemAttribute();
  if (GameManager* game = GameManager::Instance.get()) game->AttributeUpdate();
  gems.erase(gems.begin() + static_cast<std::ptrdiff_t>(*at));
  // The bag shows the gem bag afresh when that is what it shows, so that its
  // slots and taps match the list.
  if (const eng::GameObject* page = world().FindPath("Canvas/中部显示Panel/KnapsackPanel"))
    if (KnapsackPanel* bag = page->GetComponent<KnapsackPanel>(); bag && bag->shownList() == &gems)
      bag->RefreshUI(gems);
  if (镶嵌Panel* selection = panel镶嵌.get()) selection->InitUI();
  gameObject().SetActive(false);
  if (eng::GameObject* success = go镶嵌成功Panel.get()) success->SetActive(true);
  if (AudioManager* audio = AudioManager::Instance.get()) audio->UIGemUp();
}

void 最终镶嵌Panel::UpdateEquipGemAttribute() {
  const DataGoodPtr piece = WornPiece(equipIndex);
  if (!piece || !piece->listGem) return;
  std::vector<int32_t>* vector = piece->listAttribute ? &*piece->listAttribute : nullptr;
  for (const DataGemPtr& record : *piece->listGem) {
    // The flag marks gems already added to the stat vector, so going through the whole list again
    // adds only new ones.
    if (!record || record->isAddAttribute) continue;
    // Set before the checks below, so a gem without a type, or on a piece without a stat vector,
    // is marked as well.
    record->isAddAttribute = true;
    if (!record->type || vector == nullptr) continue;
    for (size_t k = 0; k < kGemKinds.size(); ++k) {
      // A shorter stat vector takes only the entries it has.
      if (*record->type == kGemKinds[k] && k < vector->size())
        (*vector)[k] = AddSaturating((*vector)[k], record->attribute);
    }
  }
  if (vector == nullptr) return;
  for (size_t i = 0; i < kLogLabels.size() && i < vector->size(); ++i)
    eng::Debug::Log(kLogLabels[i] + std::to_string((*vector)[i]));
}
