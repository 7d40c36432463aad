/*
 * Plays the part of an advert service inside the game world, with results steered by queued
 * outcomes. A load marks its ad kind as loaded after a delay, a show uses that ad up and opens an
 * overlay, and the overlay's end returns through FinishShow, which tells the listener what
 * happened. Listener calls are put on the world's timers and handed to a worker thread, so
 * listeners run there and not on the thread that runs the timers. InitAd must succeed before a
 * load can, and the load must be through before a show is accepted.
 */
#include "platform/Advertising.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/Ui.h"
#include "platform/World.h"

namespace eng {

// ---- Ad units -----------------------------------------------------------------

AdUnitBuilder& AdUnitBuilder::SetUnitId(std::string id) {
  // Each setter stores its value and returns the builder, so calls can be chained.
  unit_.unitId = std::move(id);
  return *this;
}
AdUnitBuilder& AdUnitBuilder::SetImageAcceptedSize(int width, int height) {
  unit_.acceptedWidth = width;
  unit_.acceptedHeight = height;
  return *this;
}
AdUnitBuilder& AdUnitBuilder::SetRewardName(std::string name) {
  unit_.rewardName = std::move(name);
  return *this;
}
AdUnitBuilder& AdUnitBuilder::SetRewardAmount(int amount) {
  unit_.rewardAmount = amount;
  return *this;
}
AdUnitBuilder& AdUnitBuilder::SetUserId(std::string id) {
  unit_.userId = std::move(id);
  return *this;
}
AdUnitBuilder& AdUnitBuilder::SetMediaExtra(std::string extra) {
  unit_.mediaExtra = std::move(extra);
  return *this;
}
AdUnitBuilder& AdUnitBuilder::SetExpress(bool express) {
  unit_.express = express;
  return *this;
}
AdUnitBuilder& AdUnitBuilder::SetVideoOption(AdVideoOption option) {
  unit_.videoOption = option;
  return *this;
}
AdUnitBuilder& AdUnitBuilder::SetMuted(bool muted) {
  unit_.muted = muted;
  return *this;
}

// ---- Worker thread ---------------------------------------------------------------

// Runs calls one at a time on its own thread; Run waits until the call is done.
class AdService::Worker {
 public:
  Worker() : thread_([this] { Loop(); }) {}
  ~Worker() {
    {
      // Setting the flag under the lock keeps the loop from missing it between testing its
      // condition and going to sleep.
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    // Waits for a call in progress, so a listener that does not return would hold up the
    // destructor.
    thread_.join();
  }
  // There is a single slot for the pending call, so callers must come one at a time, and a call
  // must not itself use Run: the worker would be waiting for itself.
  void Run(std::function<void()> call) {
    std::unique_lock lock(mutex_);
    call_ = std::move(call);
    wake_.notify_all();
    done_.wait(lock, [this] { return !call_; });
  }

 private:
  void Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
      // If stop_ is set while a call is pending, that call still runs and the next round returns.
      wake_.wait(lock, [this] { return stop_ || call_; });
      if (!call_) return;  // stopping, nothing pending
      std::function<void()> call = std::move(call_);
      lock.unlock();
      // An exception leaving the thread's function would terminate the program. Catching it here
      // also lets the loop go on to notify done_.
      try {
        call();
      } catch (...) {  // a listener's failure stays on the worker
      }
      lock.lock();
      call_ = nullptr;
      done_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::function<void()> call_;
  bool stop_ = false;
  std::thread thread_;  // last: starts after the fields above exist
};

// ---- Overlay ---------------------------------------------------------------------

namespace {

// Plays the overlay: counts down in game time, then ends the show; the
// buttons end it early. An injected early end fires at `autoEndAt`.
class AdOverlayPlayer : public Script<AdOverlayPlayer> {
 public:
  // Null once the show has ended or the service has closed the overlay; Update and End then do
  // nothing.
  AdService* service = nullptr;
  Ref<Text> countdown;
  float remaining = kAdSeconds;
  float autoEndAt = -1.f;  // seconds played; negative: none
  AdService::OverlayEnd autoEnd = AdService::OverlayEnd::Closed;

  LifeToken serviceLife;  // the service's: the overlay may outlive it

  void Update() override {
    if (!Live()) return;
    played_ += world().deltaTime();
    remaining = std::max(0.f, kAdSeconds - played_);
    if (Text* t = countdown.get())
      t->text = std::to_string(static_cast<int>(std::ceil(remaining))) + " 秒";
    // Tested before the normal end, so an injected end wins if both fall due in the same frame.
    if (autoEndAt >= 0.f && played_ >= autoEndAt) {
      End(autoEnd);
    } else if (remaining <= 0.f) {
      End(AdService::OverlayEnd::PlayedOut);
    }
  }
  void End(AdService::OverlayEnd end) {
    if (!Live()) return;
    // Clears the pointer before reporting, so one overlay reports one end at most, even if a
    // button press and the countdown coincide.
    std::exchange(service, nullptr)->FinishShow(end);
  }
  // The token has to be checked before `service` is used, because the pointer itself does not
  // change when the service is destroyed.
  bool Live() const { return service != nullptr && serviceLife && serviceLife->alive; }

 private:
  float played_ = 0.f;
};

// Pins both anchors to one point, making `position` an offset from it: the skip button, at anchor
// {1, 1} and {-150, -90}, sits left of and below the top right corner.
RectTransform& Place(GameObject& o, Vec2 anchor, Vec2 position, Vec2 size) {
  auto& rect = o.AddComponent<RectTransform>();
  rect.anchorMin = rect.anchorMax = anchor;
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return rect;
}

// Puts the label on a child object stretched over `parent`, and returns it so that the caller can
// change the text later, as the countdown does.
Text& AddText(World& world, GameObject& parent, std::string text, int size, Color color) {
  GameObject& o = world.CreateObject("Text", &parent);
  o.AddComponent<RectTransform>().Stretch();
  auto& label = o.AddComponent<Text>();
  label.text = std::move(text);
  label.fontSize = size;
  label.color = color;
  return label;
}

Image& AddBox(GameObject& o, Color color, bool takesPointer) {
  auto& image = o.AddComponent<Image>();
  image.color = color;
  image.raycastTarget = takesPointer;
  return image;
}

// A root with a screen canvas covering the reference screen.
GameObject& ScreenRoot(World& world, const char* name) {
  GameObject& root = world.CreateObject(name);
  root.AddComponent<Canvas>();
  root.AddComponent<RectTransform>().Stretch();
  return root;
}

constexpr Color kWhite{1.f, 1.f, 1.f, 1.f};

}  // namespace

void AdService::OpenOverlay(AdKind kind, float autoEndAfter, OverlayEnd autoEnd) {
  // Keeps at most one overlay open, since overlay_ can refer to just one.
  CloseOverlay();
  GameObject& root = ScreenRoot(world_, "AdOverlay");
  // An opaque backdrop over the whole screen: it hides the game, the field's
  // damage popups included, and takes every press that misses the buttons.
  GameObject& backdrop = world_.CreateObject("背景", &root);
  backdrop.AddComponent<RectTransform>().Stretch();
  AddBox(backdrop, {0.02f, 0.02f, 0.05f, 1.f}, true);

  GameObject& screen = world_.CreateObject("画面", &root);
  Place(screen, {0.5f, 0.5f}, {0.f, 60.f}, {960.f, 1200.f});
  AddBox(screen, {0.16f, 0.3f, 0.52f, 1.f}, false);
  GameObject& title = world_.CreateObject("标题", &screen);
  Place(title, {0.5f, 0.5f}, {0.f, 80.f}, {900.f, 160.f});
  AddText(world_, title, "广告", 120, kWhite);
  GameObject& kindLabel = world_.CreateObject("类型", &screen);
  Place(kindLabel, {0.5f, 0.5f}, {0.f, -80.f}, {900.f, 80.f});
  AddText(world_, kindLabel, kind == AdKind::Rewarded ? "激励视频" : "插屏广告", 56,
          {0.85f, 0.9f, 1.f, 1.f});

  GameObject& countdown = world_.CreateObject("倒计时", &root);
  Place(countdown, {0.f, 1.f}, {170.f, -90.f}, {260.f, 90.f});
  AddBox(countdown, {0.f, 0.f, 0.f, 0.6f}, false);
  Text& countdownText =
      AddText(world_, countdown, std::to_string(static_cast<int>(kAdSeconds)) + " 秒", 44, kWhite);

  auto& player = root.AddComponent<AdOverlayPlayer>();
  player.service = this;
  player.serviceLife = life_;
  player.countdown = RefOf(&countdownText);
  // A negative value leaves the automatic early end switched off, and the ad then runs until a
  // button or the countdown ends it.
  player.autoEndAt = autoEndAfter;
  player.autoEnd = autoEnd;
  // The buttons hold this reference instead of a pointer, so a press finds nothing to end once the
  // player is gone.
  const Ref<AdOverlayPlayer> playerRef = RefOf(&player);

  auto button = [&](const char* name, Vec2 anchor, Vec2 position, Vec2 size, const char* label,
                    OverlayEnd end) {
    GameObject& o = world_.CreateObject(name, &root);
    Place(o, anchor, position, size);
    AddBox(o, {0.25f, 0.25f, 0.3f, 0.9f}, true);
    AddText(world_, o, label, 44, kWhite);
    o.AddComponent<Button>().AddListener([playerRef, end] {
      if (AdOverlayPlayer* p = playerRef.get()) p->End(end);
    });
  };
  button("跳过", {1.f, 1.f}, {-150.f, -90.f}, {220.f, 90.f}, "跳过", OverlayEnd::Skipped);
  button("关闭", {0.5f, 0.f}, {0.f, 160.f}, {360.f, 110.f}, "关闭", OverlayEnd::Closed);
  overlay_ = root.ref();
}

void AdService::CloseOverlay() {
  if (GameObject* o = overlay_.get()) {
    // Silences the player before its object is destroyed, so an update or press that still reaches
    // it cannot report an end.
    if (auto* p = o->GetComponent<AdOverlayPlayer>()) p->service = nullptr;
    world_.Destroy(o);
  }
  overlay_.reset();
}

// ---- Service ---------------------------------------------------------------------

AdService::AdService(World& world)
    : world_(world), worker_(std::make_unique<Worker>()), life_(std::make_shared<Lifetime>()) {}

AdService::~AdService() {
  life_->alive = false;  // timers still due are dropped, an open overlay goes quiet
  // Joins the worker thread while the other members still exist. The life token is switched off
  // first, so no later timer reaches for the worker.
  worker_.reset();
}

// Runs `call` on the worker after `delay`. Capturing `this` relies on life_: the world drops the
// timer once the service is gone. The lambda is mutable because it moves the call out, which suits
// a timer that fires once.
void AdService::At(float delay, std::function<void()> call) {
  world_.Schedule(life_, delay,
                  [this, call = std::move(call)]() mutable { worker_->Run(std::move(call)); });
}

std::string AdService::InitAd() {
  ++records_.initCalls;
  if (initFails_) {
    // An injected failure is used up by one attempt, so the next InitAd succeeds. The attempt is
    // counted either way.
    initFails_ = false;
    throw AndroidJavaException("init_ad failed");
  }
  initialised_ = true;
  return "ok";
}

// Injected results queue up per ad kind, and each load, ready query or accepted show takes one
// from the front. With an empty queue the default behaviour applies.
void AdService::InjectLoad(AdKind kind, AdLoadOutcome outcome) {
  State(kind).loads.push_back(outcome);
}
void AdService::InjectReady(AdKind kind, bool ready) { State(kind).ready.push_back(ready); }
void AdService::InjectShow(AdKind kind, AdShowOutcome outcome) {
  State(kind).shows.push_back(outcome);
}

template <class Listener>
void AdService::Load(AdKind kind, const AdUnit& unit, std::shared_ptr<Listener> listener) {
  KindState& state = State(kind);
  (kind == AdKind::Rewarded ? records_.rewardedUnits : records_.interstitialUnits).push_back(unit);
  // FinishShow takes the reward's name and amount from this unit, the last one loaded for the
  // kind.
  state.unit = unit;
  AdLoadOutcome outcome = AdLoadOutcome::Normal;
  if (!state.loads.empty()) {
    outcome = state.loads.front();
    state.loads.pop_front();
  }
  // Without a listener the request is still recorded and an injected outcome used up, but the ad
  // never counts as loaded.
  if (!listener) return;
  // A missing initialisation or an empty unit id overrides whatever outcome was injected.
  if (!initialised_ || unit.unitId.empty()) outcome = AdLoadOutcome::Fail;
  if (outcome == AdLoadOutcome::Fail) {
    const char* why = initialised_ ? "no ad for this unit" : "the ad service is not initialised";
    At(kAdLoadSeconds, [listener, why] { listener->OnLoadFailed(40001, why); });
    return;
  }
  // The ad is there from the loaded event on; "cached" follows at once.
  world_.Schedule(life_, kAdLoadSeconds, [this, kind] { State(kind).loaded = true; });
  const LoadedAd ad{unit.unitId};
  At(kAdLoadSeconds, [listener, ad] { listener->OnLoaded(ad); });
  // Other outcomes that get this far send the loaded event without the cached one; the ad can be
  // shown all the same.
  if (outcome == AdLoadOutcome::Normal) At(kAdLoadSeconds, [listener] { listener->OnCached(); });
}

void AdService::LoadRewardVideo(const AdUnit& unit,
                                std::shared_ptr<RewardVideoLoadListener> listener) {
  Load(AdKind::Rewarded, unit, std::move(listener));
}

void AdService::LoadInterstitial(const AdUnit& unit,
                                 std::shared_ptr<InterstitialLoadListener> listener) {
  Load(AdKind::Interstitial, unit, std::move(listener));
}

// An injected answer replaces one query's result and leaves `loaded` alone, so a "ready" answer
// does not guarantee that BeginShow accepts the show.
bool AdService::Ready(AdKind kind) {
  KindState& state = State(kind);
  if (!state.ready.empty()) {
    const bool ready = state.ready.front();
    state.ready.pop_front();
    return ready;
  }
  // The rewarded service answers ready whenever it could load; the
  // interstitial's only with a loaded ad not shown yet.
  return kind == AdKind::Rewarded ? true : state.loaded;
}

bool AdService::RewardVideoReady() { return Ready(AdKind::Rewarded); }
bool AdService::InterstitialReady() { return Ready(AdKind::Interstitial); }

// Returns false, with nothing used up, when no ad of this kind is loaded or another is showing.
// True means the show was accepted, not that it worked: failures reach the listener later.
bool AdService::BeginShow(AdKind kind, Showing showing) {
  KindState& state = State(kind);
  if (!state.loaded || showing_) return false;
  // The ad is spent even if the show then fails, so another show of this kind needs a new load.
  state.loaded = false;
  showing.kind = kind;
  if (!state.shows.empty()) {
    showing.outcome = state.shows.front();
    state.shows.pop_front();
  }
  ++(kind == AdKind::Rewarded ? records_.rewardedShows : records_.interstitialShows);
  // The timers below run after this function has returned and `showing` has been moved away, so
  // they hold their own copies of the listeners. The public show methods set exactly one of the
  // two.
  auto rewarded = showing.rewarded;
  auto interstitial = showing.interstitial;
  switch (showing.outcome) {
    // Both failure cases return before showing_ is set and before an overlay opens, so their
    // listener gets the failure call and no OnClosed.
    case AdShowOutcome::ShowFail:
      At(0.f, [rewarded, interstitial] {
        if (rewarded) rewarded->OnShowFailed(50001, "the ad cannot be shown");
        if (interstitial) interstitial->OnShowFailed(50001, "the ad cannot be shown");
      });
      return true;
    case AdShowOutcome::RenderFail:
      At(0.f, [rewarded, interstitial] {
        if (rewarded) rewarded->OnRenderFailed(50002, "the ad view cannot be drawn");
        if (interstitial) interstitial->OnRenderFailed(50002, "the ad view cannot be drawn");
      });
      return true;
    default:
      break;
  }
  const AdShowOutcome outcome = showing.outcome;
  showing_ = std::move(showing);
  // Scheduled before the overlay opens, hence ahead of the calls FinishShow schedules when it
  // ends.
  At(0.f, [rewarded, interstitial] {
    if (rewarded) rewarded->OnShown();
    if (interstitial) interstitial->OnShown();
  });
  if (outcome == AdShowOutcome::CloseEarly) {
    OpenOverlay(kind, 1.f, OverlayEnd::Closed);
  } else if (outcome == AdShowOutcome::Skip) {
    OpenOverlay(kind, 1.f, OverlayEnd::Skipped);
  } else {
    // The outcomes that differ only after a full play, CompleteTwice and CompleteAndSkip, come
    // through here and are told apart in FinishShow.
    OpenOverlay(kind, -1.f, OverlayEnd::Closed);
  }
  return true;
}

bool AdService::ShowRewardVideo(std::shared_ptr<RewardVideoInteractionListener> listener) {
  // Refused before BeginShow, so a call without a listener does not cost the loaded ad.
  if (!listener) return false;
  Showing showing;
  showing.rewarded = std::move(listener);
  return BeginShow(AdKind::Rewarded, std::move(showing));
}

bool AdService::ShowInterstitial(std::shared_ptr<InterstitialInteractionListener> listener) {
  if (!listener) return false;
  Showing showing;
  showing.interstitial = std::move(listener);
  return BeginShow(AdKind::Interstitial, std::move(showing));
}

void AdService::FinishShow(OverlayEnd end) {
  CloseOverlay();
  if (!showing_) return;
  const Showing showing = std::move(*showing_);
  // Emptied before the listener hears of the end, so that it can ask for the next show from its
  // callback.
  showing_.reset();
  const bool completed = end == OverlayEnd::PlayedOut;
  // The injected extras need a full play. CompleteAndSkip played out gives OnCompleted, both
  // OnRewardVerified calls, OnSkipped and OnClosed; ended with the close button it gives OnClosed
  // alone.
  const bool twice = completed && showing.outcome == AdShowOutcome::CompleteTwice;
  const bool thenSkip = completed && showing.outcome == AdShowOutcome::CompleteAndSkip;
  const bool skipped = end == OverlayEnd::Skipped || thenSkip;
  const AdUnit& unit = State(showing.kind).unit;
  AdRewardInfo info;
  // A unit built without a reward name or amount reports an empty name and 0.
  info.rewardName = unit.rewardName.value_or("");
  info.rewardAmount = unit.rewardAmount.value_or(0);
  info.tradeId = "standin-" + std::to_string(++trade_);
  info.verified = true;
  info.serverVerified = false;
  info.networkName = "standin";
  info.rewardType = 0;
  info.proposedReward = static_cast<float>(info.rewardAmount);
  // Captures by value because the calls run after this function has returned. OnClosed comes last
  // however the ad ended, so by then a listener has already heard of any reward.
  At(0.f, [showing, completed, twice, skipped, info] {
    if (const auto& r = showing.rewarded) {
      if (completed) r->OnCompleted();
      if (twice) r->OnCompleted();
      if (completed) {
        r->OnRewardVerified(true);
        r->OnRewardVerified(true, info);
      }
      if (skipped) r->OnSkipped();
      r->OnClosed();
    }
    // Interstitial listeners get the same sequence without the reward calls.
    if (const auto& i = showing.interstitial) {
      if (completed) i->OnCompleted();
      if (twice) i->OnCompleted();
      if (skipped) i->OnSkipped();
      i->OnClosed();
    }
  });
}

void AdService::Toast(std::string text) {
  // Copied here because the text is moved into the label below.
  records_.toasts.push_back(text);
  // A new toast replaces the previous one at once, so two do not overlap on screen.
  world_.Destroy(toast_);
  GameObject& root = ScreenRoot(world_, "Toast");
  GameObject& box = world_.CreateObject("Box", &root);
  Place(box, {0.5f, 0.f}, {0.f, 420.f}, {960.f, 120.f});
  AddBox(box, {0.f, 0.f, 0.f, 0.78f}, false);
  AddText(world_, box, std::move(text), 40, kWhite);
  toast_ = root.ref();
  world_.Destroy(&root, kToastSeconds);
}

// ---- Android-side bridge -----------------------------------------------------------

AndroidJavaObject::AndroidJavaObject(World& world, std::string_view className) : world_(world) {
  if (className != kAdInitClass) throw AndroidJavaException("unknown Android-side class");
}

std::string AndroidJavaObject::Call(std::string_view method) {
  if (method != "init_ad") throw AndroidJavaException("unknown Android-side method");
  if (world_.advertising == nullptr) throw AndroidJavaException("no advertising service");
  return world_.advertising->InitAd();
}

}  // namespace eng
