/*
 * Previews one boss and starts the challenge against it. SetData stores the index, copies the
 * boss's table row into the fields and then prints the fields, so loading has to come before the
 * refresh. The challenge button goes back to the stored index and takes the battle mode from the
 * same table.
 */
#include "progression/信息Panel.h"

#include <cstddef>
#include <string>

#include "battle/BossTable.h"
#include "battle/GameManager.h"
#include "progression/BossLadder.h"
#include "startup/AudioManager.h"

namespace {

constexpr const char* k敌人初始先机值 = "960";  // every enemy starts a fight with it

void Show(const eng::Ref<eng::Text>& text, const std::string& content) {
  if (text) text->text = content;
}

// The sign is tested before the cast to an unsigned type, where -1 would become a huge number.
bool IsBossIndex(int32_t i) { return i >= 0 && static_cast<std::size_t>(i) < kBossCount; }

}  // namespace

void 信息Panel::Awake() {
  if (eng::Button* button = bt挑战.get()) {
    // The listener holds a checked reference, not a bare this, so a press that finds the panel
    // gone does nothing.
    button->AddListener([self = SelfRef(this)] {
      if (信息Panel* panel = self.get()) panel->OnButton挑战();
    });
  }
}

void 信息Panel::SetData(int32_t aIndex) {
  index = aIndex;
  UpdateAttribute();
  RefreshUI();
}

void 信息Panel::UpdateAttribute() {
  // An index outside 0 to 5 loads nothing: the fields keep the row loaded before, or their zeros.
  switch (index) {
    case 0:
      BOSS10();
      break;
    case 1:
      BOSS20();
      break;
    case 2:
      BOSS30();
      break;
    case 3:
      BOSS40();
      break;
    case 4:
      BOSS50();
      break;
    case 5:
      BOSS60();
      break;
    default:
      break;
  }
}

void 信息Panel::RefreshUI() {
  Show(text先机值, k敌人初始先机值);
  Show(textHp, std::to_string(Hp));
  Show(textAt, std::to_string(At));
  Show(textDf, std::to_string(Df));
  Show(text暴击率, std::to_string(暴击率));
  Show(text命中率, std::to_string(命中率));
  Show(text破击率, std::to_string(破击率));
  Show(text抗暴率, std::to_string(抗暴率));
  Show(text闪避率, std::to_string(闪避率));
  Show(text格挡率, std::to_string(格挡率));
  Show(textMoney奖励, "银两:" + std::to_string(money奖励));
  Show(textExp奖励, "经验:" + std::to_string(Exp奖励));
}

// The row number here must equal the case number in UpdateAttribute, because OnButton挑战 subscripts
// the table with the index itself. Index 3 shows row 3 through BOSS40 and also fights in the mode
// of row 3.
void 信息Panel::BOSS10() { LoadRow(kBossTable[0]); }
void 信息Panel::BOSS20() { LoadRow(kBossTable[1]); }
void 信息Panel::BOSS30() { LoadRow(kBossTable[2]); }
void 信息Panel::BOSS40() { LoadRow(kBossTable[3]); }
void 信息Panel::BOSS50() { LoadRow(kBossTable[4]); }
void 信息Panel::BOSS60() { LoadRow(kBossTable[5]); }

// The same row the boss enemy fights with; the silver paid equals the experience.
void 信息Panel::LoadRow(const BossRow& row) {
  Exp奖励 = row.Exp;
  money奖励 = row.Exp;
  Hp = row.Hp;
  At = row.At;
  Df = row.Df;
  暴击率 = row.暴击率;
  命中率 = row.命中率;
  破击率 = row.破击率;
  抗暴率 = row.抗暴率;
  闪避率 = row.闪避率;
  格挡率 = row.格挡率;
}

// A preview left open on a boss that has since been cleared (or one never
// unlocked) sets no mode: it would pay a cleared boss twice.
void 信息Panel::OnButton挑战() {
  // The range test stands first so that neither BossChallengeable nor the table lookup gets an
  // index outside the table.
  if (IsBossIndex(index) && BossChallengeable(index)) {
    if (GameManager* game = GameManager::Instance.get()) {
      game->isGame = true;
      game->current当前模式 = std::string(kBossTable[static_cast<std::size_t>(index)].mode);
    }
  }
  // Runs whether or not a mode was set: the preview closes and the waiting panel opens in both
  // cases.
  gameObject().SetActive(false);
  if (go挑战等待Panel) go挑战等待Panel->SetActive(true);
  if (AudioManager* audio = AudioManager::Instance.get()) audio->UIChose();
}
