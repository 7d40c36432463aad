/*
 * Trains two tracks that share one cap and one price rule. RefreshUI fetches the list, writes the
 * cap for the player's level into both tracks and prints them; Update and Train do nothing until
 * it has run once. A press pays, adds experience, perhaps raises the level, and ends in another
 * refresh.
 */
#include "progression/修炼Panel.h"

#include <string>

#include "battle/GameManager.h"
#include "data/DataManager.h"
#include "progression/ScreenHelpers.h"

using progression::SetText;

namespace {

// The screen's cap by the player's band of ten levels; below 10, none (-1).
int32_t BandCap(int32_t playerLevel) {
  if (playerLevel < 10) return -1;
  // Level 37 gives 3. From 60 on the cap stays at 6, the highest one that 升级所需银两 puts a price on.
  return playerLevel >= 60 ? 6 : playerLevel / 10;
}

}  // namespace

void 修炼Panel::Awake() {
  if (btAttack) btAttack->AddListener([this] { OnButtonAttack(); });
  if (btDefence) btDefence->AddListener([this] { OnButtonDefence(); });
}

void 修炼Panel::Update() {
  if (!kept_) return;
  progression::ShowButton(btAttack, CanTrain(0));
  progression::ShowButton(btDefence, CanTrain(1));
}

void 修炼Panel::RefreshUI() {
  const DataManager* data = DataManager::Instance.get();
  if (data == nullptr) return;
  // The list holds shared pointers, so the copy refers to the same records and training writes
  // straight into them.
  list修炼 = data->list修炼;
  kept_ = true;
  // Has to come before the texts, since the goal and the price printed there both follow from the
  // cap.
  修练上限判断();
  ShowTrack(0, textAttackLevel, textAttack修炼上限, textAttackExp, textAttackMoney);
  ShowTrack(1, textDefenceLevel, textDefence修炼上限, textDefenceExp, textDefenceMoney);
}

void 修炼Panel::ShowTrack(int index, const eng::Ref<eng::Text>& level,
                          const eng::Ref<eng::Text>& cap, const eng::Ref<eng::Text>& exp,
                          const eng::Ref<eng::Text>& money) {
  const Data修炼* track = Track(index);
  if (track == nullptr) return;
  SetText(level, "当前等级:" + std::to_string(track->level));
  SetText(cap, "修练上限:" + std::to_string(track->修练上限));
  SetText(exp, "经验:" + std::to_string(track->Exp) + "/" +
                   std::to_string(int64_t{track->修练上限} * 100));
  SetText(money, "消耗银两:" + std::to_string(升级所需银两(index)));
}

void 修炼Panel::修练上限判断() {
  const DataPlayer* player = progression::PlayerRecord();
  if (player == nullptr) return;
  const int32_t cap = BandCap(player->level);
  if (cap < 0) return;  // below level 10 both caps stay as they are
  for (int i = 0; i < 2; ++i)
    if (Data修炼* track = Track(i)) track->修练上限 = cap;
}

int32_t 修炼Panel::升级所需银两(int index) const {
  const Data修炼* track = Track(index);
  if (track == nullptr) return 0;
  const int32_t cap = track->修练上限;
  // Cap 3 costs 500 x 3 x 3 = 4500 a press. The range test also keeps the product small enough for
  // 32 bits.
  return cap >= 1 && cap <= 6 ? 500 * cap * cap : 0;
}

Data修炼* 修炼Panel::Track(int index) const { return progression::EntryAt(list修炼, index); }

bool 修炼Panel::CanTrain(int index) const {
  const DataPlayer* player = progression::PlayerRecord();
  const Data修炼* track = Track(index);
  if (player == nullptr || track == nullptr) return false;
  const int32_t price = 升级所需银两(index);
  // A price of 0 means a cap outside 1 to 6, and it blocks the press instead of making it free.
  return track->level < track->修练上限 && price > 0 && player->money >= price;
}

void 修炼Panel::Train(int index) {
  GameManager* rules = GameManager::Instance.get();
  // Refused: nothing changes, nothing plays.
  if (!kept_ || rules == nullptr || !CanTrain(index)) return;
  Data修炼& track = *Track(index);
  track.Exp = AddSaturating(track.Exp, kExpPerPress);
  rules->银两消耗与增加逻辑(升级所需银两(index), "消耗");
  // With cap 3 the goal is 300, so a track starting at 0 gains its level on the 30th press. The
  // product is widened against overflow.
  if (int64_t{track.Exp} >= int64_t{track.修练上限} * 100) {
    track.level += 1;
    // Experience beyond the goal is dropped, not carried into the next level.
    track.Exp = 0;
    rules->AttributeUpdate();
  }
  // Replaces the kept list, so the track reference taken above must not be used after this call.
  RefreshUI();
  progression::Cue(&AudioManager::UIGemUp);
}
