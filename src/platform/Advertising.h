#pragma once
// The advertising service: a local stand-in for an ad network's SDK that
// really runs its flows on this machine.
//
// - Rewarded videos and interstitials: load with an ad unit and a load
//   listener, a ready test, show with an interaction listener.
// - A load takes about a second of game time, then "loaded" and "cached"
//   come. The rewarded ready test answers ready (also before any load); the
//   interstitial's only while a loaded ad is unshown.
// - A shown ad is a full-screen overlay of engine widgets, root "AdOverlay",
//   playing kAdSeconds of game time with a countdown and the buttons
//   "AdOverlay/跳过" and "AdOverlay/关闭". Played out it sends completed (a
//   rewarded video also its two reward-verified events) and closed; skip sends
//   skipped and closed; close before the end sends closed only.
// - A toast shows a short text (root "Toast") for about kToastSeconds.
// - Every listener call comes from the service's worker thread. An event due
//   at game time t is handed to the worker in the frame that reaches t, and
//   the worker has made the call before that frame ends, so what a listener
//   posts to the main-thread queue is drained by the next frame: headless
//   runs stay reproducible.
// - Loads fail until the Android-side init object's "init_ad" has run (see
//   AndroidJavaObject).
// - Tests inject outcomes per call and read the records.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Object.h"

namespace eng {

class World;

inline constexpr float kAdLoadSeconds = 1.f;
inline constexpr float kAdSeconds = 5.f;
inline constexpr float kToastSeconds = 2.f;

// ---- Ad units ---------------------------------------------------------------

struct AdVideoOption {
  bool muted = false;
};

// What a load asks for. Fields a builder call did not set stay empty.
struct AdUnit {
  std::string unitId;
  int acceptedWidth = 0;
  int acceptedHeight = 0;
  std::optional<std::string> rewardName;
  std::optional<int> rewardAmount;
  std::optional<std::string> userId;
  std::optional<std::string> mediaExtra;
  std::optional<bool> express;
  std::optional<AdVideoOption> videoOption;
  std::optional<bool> muted;
};

class AdUnitBuilder {
 public:
  AdUnitBuilder& SetUnitId(std::string id);
  AdUnitBuilder& SetImageAcceptedSize(int width, int height);
  AdUnitBuilder& SetRewardName(std::string name);
  AdUnitBuilder& SetRewardAmount(int amount);
  AdUnitBuilder& SetUserId(std::string id);
  AdUnitBuilder& SetMediaExtra(std::string extra);
  AdUnitBuilder& SetExpress(bool express);
  AdUnitBuilder& SetVideoOption(AdVideoOption option);
  AdUnitBuilder& SetMuted(bool muted);
  AdUnit Build() const { return unit_; }

 private:
  AdUnit unit_;
};

// What the network tells about a granted reward (rewarded videos).
struct AdRewardInfo {
  std::string rewardName;
  int rewardAmount = 0;
  std::string tradeId;
  bool verified = false;
  bool serverVerified = false;  // by the mediation server
  std::string networkName;
  int reason = 0;
  int errorCode = 0;
  std::string errorMessage;
  int rewardType = 0;
  float proposedReward = 0.f;
};

// A loaded ad as the load listener sees it.
struct LoadedAd {
  std::string unitId;
};

// ---- Listeners (called on the worker thread) ------------------------------

class RewardVideoLoadListener {
 public:
  virtual ~RewardVideoLoadListener() = default;
  virtual void OnLoadFailed(int code, const std::string& message) = 0;
  virtual void OnLoaded(const LoadedAd& ad) = 0;
  virtual void OnCached() = 0;
};

class RewardVideoInteractionListener {
 public:
  virtual ~RewardVideoInteractionListener() = default;
  virtual void OnRenderFailed(int code, const std::string& message) = 0;
  virtual void OnShown() = 0;
  virtual void OnBarClicked() = 0;
  virtual void OnClosed() = 0;
  virtual void OnCompleted() = 0;
  virtual void OnVideoError(int code, const std::string& message) = 0;
  virtual void OnRewardVerified(bool verified) = 0;
  virtual void OnRewardVerified(bool verified, const AdRewardInfo& info) = 0;
  virtual void OnSkipped() = 0;
  virtual void OnFillFailed(const std::string& info) = 0;
  virtual void OnShowFailed(int code, const std::string& message) = 0;
};

class InterstitialLoadListener {
 public:
  virtual ~InterstitialLoadListener() = default;
  virtual void OnLoadFailed(int code, const std::string& message) = 0;
  virtual void OnLoaded(const LoadedAd& ad) = 0;
  virtual void OnCached() = 0;
};

class InterstitialInteractionListener {
 public:
  virtual ~InterstitialInteractionListener() = default;
  virtual void OnRenderFailed(int code, const std::string& message) = 0;
  virtual void OnClicked() = 0;
  virtual void OnShown() = 0;
  virtual void OnShowFailed(int code, const std::string& message) = 0;
  virtual void OnSkipped() = 0;
  virtual void OnClosed() = 0;
  virtual void OnCompleted() = 0;
  virtual void OnFillFailed(const std::string& info) = 0;
  virtual void OnRewardVerified(bool verified, const AdRewardInfo& info) = 0;
};

// ---- Injected outcomes (tests) ----------------------------------------------

enum class AdLoadOutcome { Normal, Fail, LoadedWithoutCached };
enum class AdShowOutcome {
  PlayOut,          // plays to the end (or until a button is pressed)
  ShowFail,         // the show-failed event, no overlay
  RenderFail,       // the render-failed event, no overlay
  CloseEarly,       // closed one second in
  Skip,             // skipped one second in
  CompleteTwice,    // played out, completed sent twice
  CompleteAndSkip,  // played out, completed and then skipped
};
enum class AdKind { Rewarded, Interstitial };

// ---- The service ------------------------------------------------------------

class AdService {
 public:
  explicit AdService(World& world);
  ~AdService();  // stops the worker; listener calls still due are dropped
  AdService(const AdService&) = delete;
  AdService& operator=(const AdService&) = delete;

  // Main thread only.
  void LoadRewardVideo(const AdUnit& unit, std::shared_ptr<RewardVideoLoadListener> listener);
  bool RewardVideoReady();
  // Opens the overlay for the loaded video; false (and nothing happens) when
  // none is loaded and unshown.
  bool ShowRewardVideo(std::shared_ptr<RewardVideoInteractionListener> listener);

  void LoadInterstitial(const AdUnit& unit, std::shared_ptr<InterstitialLoadListener> listener);
  bool InterstitialReady();
  bool ShowInterstitial(std::shared_ptr<InterstitialInteractionListener> listener);

  void Toast(std::string text);

  // The Android-side init ("init_ad"); loads fail until it ran.
  std::string InitAd();
  bool initialised() const { return initialised_; }

  // ---- Tests: outcomes for the next calls, in order; then the normal one.
  void InjectLoad(AdKind kind, AdLoadOutcome outcome);
  void InjectReady(AdKind kind, bool ready);
  void InjectShow(AdKind kind, AdShowOutcome outcome);
  void InjectInitFailure() { initFails_ = true; }

  // ---- Records.
  struct Records {
    std::vector<AdUnit> rewardedUnits;  // one per rewarded load
    std::vector<AdUnit> interstitialUnits;
    int rewardedShows = 0;  // overlays opened (or show attempts with an injected failure)
    int interstitialShows = 0;
    std::vector<std::string> toasts;
    int initCalls = 0;
  };
  const Records& records() const { return records_; }

  // The overlay's end, from its buttons or the countdown (engine internal).
  enum class OverlayEnd { PlayedOut, Skipped, Closed };
  void FinishShow(OverlayEnd end);

 private:
  class Worker;
  struct KindState {
    bool loaded = false;  // an ad arrived and is unshown
    AdUnit unit;          // of the latest load
    std::deque<AdLoadOutcome> loads;
    std::deque<bool> ready;
    std::deque<AdShowOutcome> shows;
  };
  struct Showing {
    AdKind kind = AdKind::Rewarded;
    AdShowOutcome outcome = AdShowOutcome::PlayOut;
    std::shared_ptr<RewardVideoInteractionListener> rewarded;
    std::shared_ptr<InterstitialInteractionListener> interstitial;
  };

  KindState& State(AdKind kind) { return kind == AdKind::Rewarded ? rewarded_ : interstitial_; }
  template <class Listener>
  void Load(AdKind kind, const AdUnit& unit, std::shared_ptr<Listener> listener);
  bool Ready(AdKind kind);
  bool BeginShow(AdKind kind, Showing showing);
  // Hands `call` to the worker after `delay` game seconds.
  void At(float delay, std::function<void()> call);
  void OpenOverlay(AdKind kind, float autoEndAfter, OverlayEnd autoEnd);
  void CloseOverlay();

  World& world_;
  std::unique_ptr<Worker> worker_;
  LifeToken life_;
  KindState rewarded_;
  KindState interstitial_;
  std::optional<Showing> showing_;
  Ref<GameObject> overlay_;
  Ref<GameObject> toast_;
  Records records_;
  bool initialised_ = false;
  bool initFails_ = false;
  uint64_t trade_ = 0;
};

// ---- Android-side bridge ------------------------------------------------------

class AndroidJavaException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An Android-side object created by class name, whose methods are called by
// name. The bridge knows one class, kAdInitClass, with the method "init_ad",
// which initialises the world's advertising service. An unknown class or
// method, or a failing call, throws AndroidJavaException.
inline constexpr std::string_view kAdInitClass = "com.swordsman.ads.AdInit";

class AndroidJavaObject {
 public:
  AndroidJavaObject(World& world, std::string_view className);
  std::string Call(std::string_view method);

 private:
  World& world_;
};

}  // namespace eng
