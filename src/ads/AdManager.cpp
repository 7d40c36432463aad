/*
 * Runs the cycle of loading, showing and paying for ads. Start launches LoadAd, which waits for
 * the SDK and requests the first ads; a load callback then sets a ready flag and brings the
 * matching button back. A show uses up that ad, and its completed or skipped event leads through
 * PayOnce to Reward奖励 or Full奖励, which add the gems, save, and request the next ad. SDK events
 * change the flags, buttons and gems only inside tasks posted to the TaskHost, so this state needs
 * no lock.
 */
#include "ads/AdManager.h"

#include <atomic>
#include <charconv>
#include <exception>
#include <utility>

#include "ads/AdController.h"
#include "battle/GameManager.h"
#include "data/DataManager.h"
#include "platform/Config.h"
#include "platform/Log.h"
#include "platform/Task.h"
#include "platform/World.h"

// PayOnce and the interstitial's holder keep no manager of their own and find it through this
// handle, so both do nothing useful once it is empty.
eng::Ref<AdManager> AdManager::Instance;

namespace {

constexpr const char* kLogPrefix = "[广告] ";
constexpr const char* kRewardNotReady = "请先加载广告或等广告加载完成";
constexpr const char* kFullNotReady = "请先加载广告或等待广告加载完成";
constexpr int kRewardGems = 50;
constexpr int kFullGems = 20;

void AdLog(const std::string& line) { eng::Debug::Log(kLogPrefix + line); }

// The log line and the toast of a show asked for while no ad is ready.
void NotReady(eng::World& world, const char* text) {
  // The log line gets the prefix, the toast the bare text; without an SDK only the log line
  // remains.
  AdLog(text);
  if (eng::AdService* sdk = world.advertising) sdk->Toast(text);
}

void Activate(const eng::Ref<eng::Button>& button) {
  if (eng::Button* b = button.get()) b->gameObject().SetActive(true);
}

std::string Flag(bool b) { return b ? "true" : "false"; }

std::string Number(float f) {
  char buf[32];
  // to_chars writes the shortest text that reads back as the same float, whatever the locale: 0.5
  // gives "0.5" and 3 gives "3". It adds no terminating zero, so r.ptr marks the end of the
  // string.
  const auto r = std::to_chars(buf, buf + sizeof buf, f);
  return std::string(buf, r.ptr);
}

std::string RewardVerifiedLine(bool verified, const eng::AdRewardInfo& i) {
  return "reward verified (" + Flag(verified) + "): rewardName=" + i.rewardName +
         ", rewardAmount=" + std::to_string(i.rewardAmount) + ", tradeId=" + i.tradeId +
         ", verify=" + Flag(i.verified) + ", serverVerify=" + Flag(i.serverVerified) +
         ", adnName=" + i.networkName + ", reason=" + std::to_string(i.reason) +
         ", errorCode=" + std::to_string(i.errorCode) + ", errorMsg=" + i.errorMessage +
         ", rewardType=" + std::to_string(i.rewardType) +
         ", proposedReward=" + Number(i.proposedReward);
}

AdController* ControllerOf(const AdManager* manager) {
  return manager ? manager->adController.get() : nullptr;
}

// The live manager's world, where the listeners post their work.
eng::World* WorldOfInstance() {
  AdManager* m = AdManager::Instance.get();
  return m ? &m->world() : nullptr;
}

// The pay of one show: the first completed or skipped event posts `pay` to
// the main thread; later ones do nothing.
class PayOnce {
 public:
  explicit PayOnce(void (AdManager::*pay)()) : pay_(pay) {}
  void operator()(eng::TaskHost& host) {
    // exchange sets the flag and returns its old value in one step, so of two events, even on
    // different threads, just one sees false. Completed followed by skipped therefore pays 50 gems
    // for a rewarded video, not 100.
    if (paid_.exchange(true)) return;
    // The task copies the member pointer instead of capturing this, because the listener that owns
    // this object may be gone when the task runs. The manager is looked up at that moment too, and
    // if none is left nothing is paid.
    host.Post([pay = pay_] {
      if (AdManager* m = AdManager::Instance.get()) (m->*pay)();
    });
  }

 private:
  void (AdManager::*pay_)();
  std::atomic<bool> paid_{false};
};

}  // namespace

// ---- Listeners -------------------------------------------------------------------

// Load callbacks of a rewarded video.
class AdManager::RewardVideoAdListener final : public eng::RewardVideoLoadListener {
 public:
  RewardVideoAdListener(eng::Ref<AdManager> e, std::shared_ptr<eng::TaskHost> host)
      : example(std::move(e)), host_(std::move(host)) {}
  eng::Ref<AdManager> example;

  void OnLoadFailed(int, const std::string&) override {}
  void OnLoaded(const eng::LoadedAd&) override {}
  // A rewarded video counts as ready when it is cached, not when it is loaded; the interstitial's
  // listener uses OnLoaded instead. The task takes its own copy of the handle, so it does not
  // depend on this listener still existing.
  void OnCached() override {
    host_->Post([example = example] {
      AdManager* m = example.get();
      if (m == nullptr) return;
      m->rewardVideoAdLoadSuccess = true;
      if (AdController* c = ControllerOf(m)) Activate(c->btReward);
    });
  }

 private:
  // Shared ownership keeps the host object valid for callbacks that arrive late.
  std::shared_ptr<eng::TaskHost> host_;  // posts to the main thread while the world runs
};

// Show callbacks of a rewarded video. The first completed or skipped event
// of this show pays; later ones do nothing.
class AdManager::RewardAdInteractionListener final : public eng::RewardVideoInteractionListener {
 public:
  RewardAdInteractionListener(eng::Ref<AdManager> e, std::shared_ptr<eng::TaskHost> host)
      : example(std::move(e)), host_(std::move(host)) {}
  eng::Ref<AdManager> example;

  void OnRenderFailed(int, const std::string&) override {}
  void OnShown() override { ClearFlag(); }
  void OnBarClicked() override {}
  void OnClosed() override { ClearFlag(); }
  void OnCompleted() override { payOnce_(*host_); }
  void OnVideoError(int, const std::string&) override {}
  void OnRewardVerified(bool) override {}
  void OnRewardVerified(bool verified, const eng::AdRewardInfo& info) override {
    // info is only a reference to the SDK's data, so the line is built during the callback and the
    // task carries the finished text.
    host_->Post([line = RewardVerifiedLine(verified, info)] { AdLog(line); });
  }
  void OnSkipped() override { payOnce_(*host_); }
  void OnFillFailed(const std::string&) override {}
  void OnShowFailed(int, const std::string&) override {}

 private:
  void ClearFlag() {
    host_->Post([example = example] {
      if (AdManager* m = example.get()) m->rewardVideoAdLoadSuccess = false;
    });
  }
  std::shared_ptr<eng::TaskHost> host_;  // posts to the main thread while the world runs
  // ShowRewardAd makes a new listener for each show, so every show starts with an unpaid PayOnce.
  // Reusing a listener would leave the second show without pay.
  PayOnce payOnce_{&AdManager::Reward奖励};
};

// Load callbacks of an interstitial.
class AdManager::InterstitialFullAdCallback final : public eng::InterstitialLoadListener {
 public:
  InterstitialFullAdCallback(std::weak_ptr<InterstitalFullAdExample> e,
                             std::shared_ptr<eng::TaskHost> host)
      : example(std::move(e)), host_(std::move(host)) {}
  std::weak_ptr<InterstitalFullAdExample> example;

  void OnLoadFailed(int, const std::string&) override {}
  void OnLoaded(const eng::LoadedAd&) override {
    host_->Post([example = example] {
      // The manager owns the holder, so lock() gives null once both are gone, and the late event
      // then touches neither flag nor button.
      const auto holder = example.lock();
      if (!holder) return;
      holder->interstitialFullAdLoadSuccess = true;
      // The holder has no link to the controller, so the button is reached through the live
      // manager.
      if (AdController* c = ControllerOf(AdManager::Instance.get())) Activate(c->btFull);
    });
  }
  void OnCached() override {}

 private:
  std::shared_ptr<eng::TaskHost> host_;  // posts to the main thread while the world runs
};

// Show callbacks of an interstitial; pays once per show, like the rewarded one.
class AdManager::InterstitialFullAdInteractionCallback final
    : public eng::InterstitialInteractionListener {
 public:
  InterstitialFullAdInteractionCallback(std::weak_ptr<InterstitalFullAdExample> e,
                                        std::shared_ptr<eng::TaskHost> host)
      : example(std::move(e)), host_(std::move(host)) {}
  std::weak_ptr<InterstitalFullAdExample> example;

  void OnRenderFailed(int, const std::string&) override {}
  void OnClicked() override {}
  void OnShown() override { ClearFlag(); }
  void OnShowFailed(int, const std::string&) override {}
  void OnSkipped() override { payOnce_(*host_); }
  void OnClosed() override { ClearFlag(); }
  void OnCompleted() override { payOnce_(*host_); }
  void OnFillFailed(const std::string&) override {}
  void OnRewardVerified(bool, const eng::AdRewardInfo&) override {}

 private:
  void ClearFlag() {
    host_->Post([example = example] {
      if (const auto holder = example.lock()) holder->interstitialFullAdLoadSuccess = false;
    });
  }
  std::shared_ptr<eng::TaskHost> host_;  // posts to the main thread while the world runs
  PayOnce payOnce_{&AdManager::Full奖励};
};

// ---- Manager ---------------------------------------------------------------------

AdManager::AdManager(const AdManager& o)
    : Script(o),
      adController(o.adController),
      rewardId(o.rewardId),
      rewardVideoAdLoadSuccess(o.rewardVideoAdLoadSuccess),
      fullId(o.fullId),
      interstitalFullAd(std::make_shared<InterstitalFullAdExample>(*o.interstitalFullAd)) {}

void AdManager::Awake() {
  // The first manager keeps the handle; a later one finds it taken and has its own object
  // destroyed.
  if (!Instance) {
    Instance = SelfRef(this);
  } else {
    world().Destroy(&gameObject());
  }
  world().DontDestroyOnLoad(gameObject());
  if (const eng::Config* config = world().config) {
    rewardId = config->Get("ads.rewardId").value_or("");
    fullId = config->Get("ads.fullId").value_or("");
  }
}

void AdManager::Start() {
  // A failing initialisation is logged; the loads then fail quietly.
  try {
    eng::AndroidJavaObject init(world(), eng::kAdInitClass);
    init.Call("init_ad");
  } catch (const std::exception&) {
    AdLog("ad initialisation failed");
  }
  world().StartRoutine(*this, LoadAd());
}

eng::Routine AdManager::LoadAd() {
  eng::AdService* sdk = world().advertising;
  if (sdk == nullptr) co_return;
  // The wait comes before the test, so the first load happens at least 0.5 s after the start, and
  // the test repeats every 0.5 s for as long as the SDK is not ready.
  do {
    co_await eng::WaitForSeconds{0.5f};
  } while (!sdk->RewardVideoReady());
  // Looked up after the wait, during which the controller may have gone away. Its counts are also
  // read only now, so views counted in the meantime are included.
  AdController* c = adController.get();
  if (c == nullptr) co_return;
  // The test is strict: with a limit of 20, a count of 19 still loads a video and a count of 20
  // does not.
  if (c->reward次数 < c->reward限制) LoadRewardAd(rewardId, true);
  if (c->full次数 < c->full限制) interstitalFullAd->LoadInterstitalFullAd(fullId);
}

void AdManager::LoadRewardAd(const std::string& unitID, bool getExpress) {
  eng::AdService* sdk = world().advertising;
  if (sdk == nullptr) return;
  const eng::AdUnit unit = eng::AdUnitBuilder()
                               .SetUnitId(unitID)
                               .SetImageAcceptedSize(1080, 1920)
                               .SetRewardName("金币")
                               .SetRewardAmount(3)
                               .SetUserId("user123")
                               .SetMediaExtra("media_extra")
                               .SetExpress(getExpress)
                               .SetVideoOption(eng::AdVideoOption{true})
                               .Build();
  sdk->LoadRewardVideo(unit,
                       std::make_shared<RewardVideoAdListener>(SelfRef(this), world().taskHost()));
}

bool AdManager::ShowRewardAd() {
  eng::AdService* sdk = world().advertising;
  // Both the flag set by OnCached and the SDK's own state must agree before a show is tried.
  if (rewardVideoAdLoadSuccess && sdk != nullptr && sdk->RewardVideoReady()) {
    const bool shown = sdk->ShowRewardVideo(
        std::make_shared<RewardAdInteractionListener>(SelfRef(this), world().taskHost()));
    // Cleared whether or not the show worked, so the next show needs a new cached event. A refused
    // show goes on to the same log line and toast as a missing ad.
    rewardVideoAdLoadSuccess = false;
    if (shown) return true;
  }
  NotReady(world(), kRewardNotReady);
  return false;
}

void AdManager::LoadExpressRewardAdH() { LoadRewardAd(rewardId, true); }

void AdManager::Reward奖励() {
  // The gems are added before the save so that the file includes them, and both come before the
  // controller check, so a missing controller costs the player no pay.
  if (GameManager* g = GameManager::Instance.get()) g->Gem消耗与增加逻辑(kRewardGems, "增加");
  if (DataManager* d = DataManager::Instance.get()) d->Save();
  AdController* c = adController.get();
  if (c == nullptr) return;
  // Under the limit the button stays hidden until OnCached reports the next video. At the limit no
  // video follows, so nothing else would bring the button back; it is shown at once, already
  // locked by CountView.
  if (c->reward次数 < c->reward限制) {
    LoadRewardAd(rewardId, true);
  } else {
    Activate(c->btReward);
  }
}

void AdManager::Full奖励() {
  if (GameManager* g = GameManager::Instance.get()) g->Gem消耗与增加逻辑(kFullGems, "增加");
  if (DataManager* d = DataManager::Instance.get()) d->Save();
  AdController* c = adController.get();
  if (c == nullptr) return;
  // The same choice for the interstitial, where OnLoaded brings the button back after a load.
  if (c->full次数 < c->full限制) {
    interstitalFullAd->LoadInterstitalFullAd(fullId);
  } else {
    Activate(c->btFull);
  }
}

// ---- Interstitial holder ---------------------------------------------------------

void AdManager::InterstitalFullAdExample::LoadInterstitalFullAd(const std::string& unitID) {
  // The holder knows no world, so it borrows the live manager's; without a manager there is no SDK
  // to ask and the load is dropped.
  eng::World* world = WorldOfInstance();
  eng::AdService* sdk = world ? world->advertising : nullptr;
  if (sdk == nullptr) return;
  const eng::AdUnit unit =
      eng::AdUnitBuilder().SetUnitId(unitID).SetImageAcceptedSize(414, 300).SetMuted(false).Build();
  // weak_from_this gives a usable pointer only because the manager creates the holder with
  // make_shared; a holder made any other way would get callbacks that find nothing.
  sdk->LoadInterstitial(
      unit, std::make_shared<InterstitialFullAdCallback>(weak_from_this(), world->taskHost()));
}

bool AdManager::InterstitalFullAdExample::ShowInterstitalFullAd() {
  eng::World* world = WorldOfInstance();
  // Without a world there is neither an SDK nor a place for a toast, so this failure is silent.
  if (world == nullptr) return false;
  eng::AdService* sdk = world->advertising;
  // The flag stays set until the shown or closed event clears it.
  if (interstitialFullAdLoadSuccess && sdk != nullptr && sdk->InterstitialReady() &&
      sdk->ShowInterstitial(std::make_shared<InterstitialFullAdInteractionCallback>(
          weak_from_this(), world->taskHost())))
    return true;
  NotReady(*world, kFullNotReady);
  return false;
}
