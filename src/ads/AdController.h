#pragma once
// The two ad buttons of the home screen and their daily counts: today's
// count of rewarded videos and of interstitials, kept with the day they
// belong to in the settings store ("reward次数", "full次数", "day"), started
// again at 0 when the network date's day of the month has changed, and a
// button that stops reacting once its count has reached the day's limit.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Object.h"
#include "platform/Ui.h"

namespace eng {
class Config;
}

class AdController : public eng::Script<AdController> {
 public:
  std::optional<std::string> day今天;  // today's day of the month, "01" … "31"
  std::optional<std::string> day参照;  // the stored "day", as read at set-up
  int32_t reward限制 = 20;             // scene
  int32_t full限制 = 20;               // scene
  int32_t reward次数 = 0;
  int32_t full次数 = 0;
  eng::Ref<eng::Button> btReward;      // scene
  eng::Ref<eng::Text> textReward次数;  // scene
  eng::Ref<eng::Button> btFull;        // scene
  eng::Ref<eng::Text> textFull次数;    // scene

  void Awake() override;
  void InitDate();
  void Reward限制();
  void Full限制();
  // The "Date" header of one anonymous request to the configuration's
  // "netdate.url" (3000 ms in all), or "" on any failure or with no address.
  static std::string GetNetDateTime(const eng::Config* config);
  void OnBtReward();
  void OnBtFullAd();

 private:
  // One kind's fields, for the rules both kinds share.
  struct Kind {
    int32_t& count;
    int32_t limit;
    const char* key;
    eng::Ref<eng::Button>& button;
    eng::Ref<eng::Text>& label;
  };
  Kind RewardKind() { return {reward次数, reward限制, kRewardKey, btReward, textReward次数}; }
  Kind FullKind() { return {full次数, full限制, kFullKey, btFull, textFull次数}; }
  void 限制(Kind kind);
  // After a shown ad: hide the button, count the view, store it.
  void CountView(Kind kind);

  static constexpr const char* kRewardKey = "reward次数";
  static constexpr const char* kFullKey = "full次数";
};
