/*
 * Trades gems for silver or experience, with a separate count of gems for each side. The plus and
 * minus buttons only move a count and its two texts; the player's balances change in OnButton确认
 * alone, which checks everything again before it takes or gives anything. A completed trade sets
 * its side's count back to 0, and the other side keeps its own.
 */
#include "progression/兑换Panel.h"

#include <limits>
#include <string>

#include "battle/GameManager.h"
#include "progression/ScreenHelpers.h"

namespace {

// Also the ceiling for a balance after a trade. Divided by 5000 it gives a kMaxCount of 429496,
// whose yield is 2147480000.
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();
// The largest count whose yield fits in 32 bits.
constexpr int32_t kMaxCount = static_cast<int32_t>(kInt32Max / 兑换Panel::kRate);

}  // namespace

void 兑换Panel::Awake() {
  const auto bind = [](const eng::Ref<eng::Button>& button, auto fn) {
    if (button) button->AddListener(fn);
  };
  bind(bt银两确认, [this] { OnButton确认("银两"); });
  bind(bt经验确认, [this] { OnButton确认("经验"); });
  bind(bt银两Add, [this] { OnButton银两("加"); });
  bind(bt银两减, [this] { OnButton银两("减"); });
  bind(btExpAdd, [this] { OnButtonExp("加"); });
  bind(btExp减, [this] { OnButtonExp("减"); });
}

void 兑换Panel::InitData() {
  gemCountFor银两 = 0;
  gemCountForExp = 0;
  ShowSide(gemCountFor银两, text消耗GemFor银两, text获得银两);
  ShowSide(gemCountForExp, text消耗GemFor经验, text获得经验);
}

void 兑换Panel::ShowSide(int32_t count, const eng::Ref<eng::Text>& gems,
                         const eng::Ref<eng::Text>& yield) {
  progression::SetText(gems, count);
  // kRate is 64 bits wide, so the product is computed in 64 bits as well.
  progression::SetText(yield, count * kRate);
}

void 兑换Panel::OnButton银两(std::string_view type) {
  Step(gemCountFor银两, type, text消耗GemFor银两, text获得银两);
}

void 兑换Panel::OnButtonExp(std::string_view type) {
  Step(gemCountForExp, type, text消耗GemFor经验, text获得经验);
}

void 兑换Panel::Step(int32_t& count, std::string_view type, const eng::Ref<eng::Text>& gems,
                     const eng::Ref<eng::Text>& yield) {
  const DataPlayer* player = progression::PlayerRecord();
  if (type == "加") {
    // Without a player record the count cannot rise, though it can still fall.
    if (player != nullptr && count < player->gem && count < kMaxCount) count += 1;
  } else if (type == "减") {
    if (count > 0) count -= 1;
  }
  ShowSide(count, gems, yield);
  progression::Cue(&AudioManager::UIChose);  // also when the count stayed
}

void 兑换Panel::OnButton确认(std::string_view type) {
  const bool silver = type == "银两";
  if (!silver && type != "经验") return;  // an unknown side does nothing, plays nothing
  DataPlayer* player = progression::PlayerRecord();
  GameManager* rules = GameManager::Instance.get();
  // A reference, so that clearing it at the end resets the field of the chosen side.
  int32_t& count = silver ? gemCountFor银两 : gemCountForExp;
  const int64_t yield = int64_t{count} * kRate;
  // A shortfall, or a gain past the 32-bit limit, is refused with nothing changed.
  const int64_t balance = player == nullptr ? 0 : silver ? player->money : player->Exp;
  // The gems are compared again because the player may own fewer than when the count was stepped
  // up. A balance of 2147480000 refuses even one gem, as 2147485000 would pass the limit. A count
  // of 0 passes with a yield of 0.
  if (player == nullptr || rules == nullptr || count > player->gem || balance + yield > kInt32Max) {
    progression::Cue(&AudioManager::UIError);
    return;
  }
  rules->Gem消耗与增加逻辑(count, "消耗");
  if (silver) {
    // The cast fits because Step never raises the count above kMaxCount.
    rules->银两消耗与增加逻辑(static_cast<int>(yield), "增加");
  } else {
    AddExpSaturating(*player, yield);  // straight into the record: no level-up here
  }
  // Cleared only after the gems were taken and the yield paid, since the calls above still need
  // the count.
  count = 0;
  if (silver) {
    ShowSide(count, text消耗GemFor银两, text获得银两);
  } else {
    ShowSide(count, text消耗GemFor经验, text获得经验);
  }
  progression::Cue(&AudioManager::UIChose);
}
