#pragma once
// The service between the game and the ad network's SDK: initialises the
// SDK's Android side, loads one rewarded video and one interstitial, shows
// them when AdController asks, and pays gems for a watched or skipped video
// (50 for the rewarded video, 20 for the interstitial), then loads the next
// while the day's count is under its limit.
//
// The SDK calls the listeners below on a thread of its own; each hands its
// work to the main thread, holding handles (the manager's reference, a weak
// pointer to the interstitial's holder), never raw pointers.
#include <memory>
#include <string>

#include "platform/Advertising.h"
#include "platform/Object.h"
#include "platform/Routine.h"

class AdController;

class AdManager : public eng::Script<AdManager> {
 public:
  // Holder of the interstitial.
  class InterstitalFullAdExample : public std::enable_shared_from_this<InterstitalFullAdExample> {
   public:
    bool interstitialFullAdLoadSuccess = false;
    void LoadInterstitalFullAd(const std::string& unitID);
    // True when the ad is showing; otherwise the log line and the toast.
    bool ShowInterstitalFullAd();
  };

  class RewardVideoAdListener;
  class RewardAdInteractionListener;
  class InterstitialFullAdCallback;
  class InterstitialFullAdInteractionCallback;

  static eng::Ref<AdManager> Instance;

  eng::Ref<AdController> adController;  // scene
  std::string rewardId;                 // configuration "ads.rewardId"
  bool rewardVideoAdLoadSuccess = false;
  std::string fullId;  // configuration "ads.fullId"
  std::shared_ptr<InterstitalFullAdExample> interstitalFullAd =
      std::make_shared<InterstitalFullAdExample>();

  AdManager() = default;
  // A copy gets a holder of its own.
  AdManager(const AdManager& o);

  void Awake() override;
  void Start() override;
  eng::Routine LoadAd();
  void LoadRewardAd(const std::string& unitID, bool getExpress);
  // True when the video is showing; otherwise the log line and the toast.
  bool ShowRewardAd();
  // Bound to no control: it loads without the limit check.
  void LoadExpressRewardAdH();

 private:
  void Reward奖励();
  void Full奖励();
};
