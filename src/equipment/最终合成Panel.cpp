/*
 * Carries out a gem synthesis once the player confirms it. SetData stores the kind and target
 * level and draws the two inputs and the result; the button then counts the gems again, removes
 * two, appends the new one to the shared gem bag and redraws the bag. A failed count closes this
 * screen and puts the refusal on the selection screen. Awake finds the widgets by object name, so
 * renaming them in the scene leaves their references unset.
 */
#include "equipment/最终合成Panel.h"

#include <memory>

#include "data/DataManager.h"
#include "equipment/EquipmentDisplay.h"
#include "equipment/KnapsackPanel.h"
#include "equipment/合成Panel.h"
#include "platform/World.h"
#include "startup/AudioManager.h"

using namespace equipment;

namespace {

// Looks up the slot's "Icon" and "Level" children; when an object is missing, its reference stays
// as it was.
void FindSlot(const eng::GameObject& self, const char* name, eng::Ref<eng::Image>& icon,
              eng::Ref<eng::Text>& level) {
  const eng::GameObject* slot = self.Find(name);
  if (slot == nullptr) return;
  if (const eng::GameObject* o = slot->Find("Icon")) icon = o->GetRef<eng::Image>();
  if (const eng::GameObject* o = slot->Find("Level")) level = o->GetRef<eng::Text>();
}

}  // namespace

void 最终合成Panel::Awake() {
  const eng::GameObject& self = gameObject();
  if (const eng::GameObject* bag = world().FindPath("Canvas/中部显示Panel/KnapsackPanel"))
    panelKnapsack = bag->GetRef<KnapsackPanel>();
  if (const eng::GameObject* parent = self.parent()) {
    panel合成 = parent->GetRef<合成Panel>();
    go合成成功Panel = eng::RefOf(parent->Find("合成成功Panel"));
  }
  if (const eng::GameObject* fee = self.Find("合成费用")) text合成费用 = fee->GetRef<eng::Text>();
  FindSlot(self, "1号位置", iconNo1, levelNo1);
  FindSlot(self, "2号位置", iconNo2, levelNo2);
  FindSlot(self, "最终结果", iconResult, levelResutl);
  if (const eng::GameObject* button = self.Find("Button合成"))
    bt合成 = button->GetRef<eng::Button>();
  if (eng::Button* b = bt合成.get())
    b->AddListener([self = SelfRef(this)] {
      if (最终合成Panel* panel = self.get()) panel->OnButton合成();
    });
}

void 最终合成Panel::SetData(const std::optional<std::string>& typeGem, int typeLevel) {
  currentGemType = typeGem;
  currentLeve = typeLevel;
  RefreshUI();
}

void 最终合成Panel::RefreshUI() {
  const std::shared_ptr<const eng::Sprite> sprite =
      currentGemType ? SpriteNamed(*currentGemType) : nullptr;
  for (const auto* icon : {&iconNo1, &iconNo2, &iconResult})
    if (eng::Image* image = icon->get()) image->sprite = sprite;
  // Both inputs sit one level below the result: a target of 4 shows 3, 3 and 4.
  const std::string input = std::to_string(int64_t{currentLeve} - 1);
  Show(levelNo1, input);
  Show(levelNo2, input);
  Show(levelResutl, std::to_string(currentLeve));
  Show(text合成费用, "合成费用:还没确定下来");
}

void 最终合成Panel::OnButton合成() {
  DataManager* data = DataManager::Instance.get();
  AudioManager* audio = AudioManager::Instance.get();
  const int64_t inputLevel = int64_t{currentLeve} - 1;
  // Counted first: a sale or an inlay since the level press may have taken
  // the gems, and a kind without a value would lose two gems for nothing.
  if (data == nullptr || !currentGemType ||
      CountGems(data->listGem, *currentGemType, inputLevel) < 2 ||
      data->dicGemAttribute.count(*currentGemType) == 0) {
    if (audio != nullptr) audio->UIError();
    gameObject().SetActive(false);
    if (合成Panel* selection = panel合成.get()) selection->Show宝石不够();
    return;
  }
  gameObject().SetActive(false);
  if (合成Panel* selection = panel合成.get()) selection->InitUI();
  DataGoodList& gems = data->listGem;
  int removed = 0;
  // erase returns the position after the removed gem, so the iterator is advanced by hand only
  // past gems that stay. The loop ends at the second match, leaving further ones in the bag.
  for (auto it = gems.begin(); it != gems.end() && removed < 2;) {
    if (IsGemOf(*it, *currentGemType, inputLevel)) {
      it = gems.erase(it);
      ++removed;
    } else {
      ++it;
    }
  }
  // The price is gem售价 times the new level, held at the int32 limits: 100 at level 3 would give
  // 300. at() throws for an unknown kind, which the check at the top has ruled out.
  gems.push_back(std::make_shared<DataGood>(
      "Gem", *currentGemType, AddSaturating(0, int64_t{data->gem售价} * currentLeve),
      data->dicGemAttribute.at(*currentGemType), currentLeve, false));
  if (KnapsackPanel* bag = panelKnapsack.get()) bag->RefreshUI(gems);
  if (eng::GameObject* success = go合成成功Panel.get()) success->SetActive(true);
  if (audio != nullptr) audio->UIGemUp();
}
