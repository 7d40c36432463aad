// The advertising stand-in: loads, ready tests, the overlay, the toast, the
// worker thread, the injected outcomes and the Android-side bridge.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Advertising.h"
#include "platform/Log.h"
#include "platform/Ui.h"
#include "platform/World.h"

namespace eng {
namespace {

// Records every listener call with the thread it came on.
class Recorder final : public RewardVideoLoadListener,
                       public RewardVideoInteractionListener,
                       public InterstitialLoadListener,
                       public InterstitialInteractionListener {
 public:
  // Returns a copy taken under the lock, so a test can compare it while another thread may still
  // be adding calls.
  std::vector<std::string> events() const {
    std::lock_guard lock(mutex_);
    return events_;
  }
  // True for an empty record too, so it proves something only next to a check that events arrived.
  bool allOffMainThread(std::thread::id main) const {
    std::lock_guard lock(mutex_);
    for (const auto& id : threads_)
      if (id == main) return false;
    return true;
  }
  AdRewardInfo info;

  // Where two of the bases declare the same signature, one override answers for both, which lets
  // the same recorder serve a load or a show of either ad kind.
  void OnLoadFailed(int, const std::string&) override { Add("load failed"); }
  void OnLoaded(const LoadedAd&) override { Add("loaded"); }
  void OnCached() override { Add("cached"); }
  void OnRenderFailed(int, const std::string&) override { Add("render failed"); }
  void OnShown() override { Add("shown"); }
  void OnBarClicked() override { Add("clicked"); }
  void OnClicked() override { Add("clicked"); }
  void OnClosed() override { Add("closed"); }
  void OnCompleted() override { Add("completed"); }
  void OnVideoError(int, const std::string&) override { Add("video error"); }
  void OnRewardVerified(bool) override { Add("verified"); }
  void OnRewardVerified(bool, const AdRewardInfo& i) override {
    // Stored without the lock but before Add takes it. A test that has seen "verified with info"
    // through events() therefore also sees the finished info.
    info = i;
    Add("verified with info");
  }
  void OnSkipped() override { Add("skipped"); }
  void OnFillFailed(const std::string&) override { Add("fill failed"); }
  void OnShowFailed(int, const std::string&) override { Add("show failed"); }

 private:
  // Writes the event and its thread under one lock, so both vectors keep the same length and
  // order.
  void Add(std::string e) {
    std::lock_guard lock(mutex_);
    events_.push_back(std::move(e));
    threads_.push_back(std::this_thread::get_id());
  }
  mutable std::mutex mutex_;
  std::vector<std::string> events_;
  std::vector<std::thread::id> threads_;
};

using Events = std::vector<std::string>;

class AdvertisingTest : public ::testing::Test {
 protected:
  // The service takes a reference to world_, and world_ gets a pointer back, so both members must
  // exist before this body runs. InitAd comes last because loads fail until the initialisation has
  // run.
  AdvertisingTest() : ads_(world_) {
    world_.advertising = &ads_;
    ads_.InitAd();
  }

  void RunFor(float seconds) {
    // The added 0.5 rounds to the nearest frame. A product such as 0.9 * 60 that lands just below
    // 54 would otherwise be cut to 53 frames.
    const int frames = static_cast<int>(seconds * 60.f + 0.5f);
    for (int i = 0; i < frames; ++i) world_.Tick(1.f / 60.f);
  }
  AdUnit Unit(const char* id = "unit-1") {
    // The reward name and the amount of 3 come back in the reward callback, where the overlay test
    // compares them.
    return AdUnitBuilder().SetUnitId(id).SetRewardName("金币").SetRewardAmount(3).Build();
  }
  // A rewarded video loaded and cached, with the recorder of its load.
  std::shared_ptr<Recorder> LoadRewarded() {
    auto r = std::make_shared<Recorder>();
    ads_.LoadRewardVideo(Unit(), r);
    // 72 frames, enough to pass the load delay of about one second and let both load events
    // arrive.
    RunFor(1.2f);
    return r;
  }
  std::shared_ptr<Recorder> LoadInterstitial() {
    auto r = std::make_shared<Recorder>();
    ads_.LoadInterstitial(Unit("full-1"), r);
    RunFor(1.2f);
    return r;
  }
  void Click(const char* path) {
    GameObject* o = world_.FindPath(path);
    // A failed ASSERT leaves only this helper, which must return void for it to compile. The
    // calling test carries on.
    ASSERT_NE(o, nullptr) << path;
    o->GetComponent<Button>()->Click();
  }

  World world_;
  AdService ads_;  // after world_: goes first
};

TEST_F(AdvertisingTest, ALoadAnswersAfterAboutASecondOnTheWorkerThread) {
  auto r = std::make_shared<Recorder>();
  EXPECT_TRUE(ads_.RewardVideoReady());  // ready before any load
  ads_.LoadRewardVideo(Unit(), r);
  // 54 frames end short of the load time, and the 12 frames that follow carry the clock to 1.1 s,
  // past it. The two checks bracket the moment of the answer from both sides.
  RunFor(0.9f);
  EXPECT_TRUE(r->events().empty());
  RunFor(0.2f);
  EXPECT_EQ(r->events(), (Events{"loaded", "cached"}));
  EXPECT_TRUE(r->allOffMainThread(std::this_thread::get_id()));
  ASSERT_EQ(ads_.records().rewardedUnits.size(), 1u);
  EXPECT_EQ(ads_.records().rewardedUnits[0].rewardName, "金币");
}

TEST_F(AdvertisingTest, AnEventIsPostedBeforeTheFrameAfterItsTimeDrainsTheQueue) {
  // A listener that posts, as game code does: the post is drained in the
  // first frame that starts after the event's time.
  struct Poster final : RewardVideoLoadListener {
    World* world = nullptr;
    std::vector<double>* drained = nullptr;
    void OnLoadFailed(int, const std::string&) override {}
    void OnLoaded(const LoadedAd&) override {}
    void OnCached() override {
      // Captures the two pointers by value rather than `this`, so the posted function does not
      // depend on the listener still being alive when it runs.
      world->Post([w = world, d = drained] { d->push_back(w->time()); });
    }
  };
  std::vector<double> drained;
  auto p = std::make_shared<Poster>();
  p->world = &world_;
  p->drained = &drained;
  ads_.LoadRewardVideo(Unit(), p);
  double reached = 0.0;
  // The 3 s limit ends the loop if the post never arrives, and the size check below then fails
  // instead of the test hanging.
  while (drained.empty() && world_.time() < 3.0) {
    // Keeps the last time that was still short of the load time, the point from which the delay is
    // measured.
    if (world_.time() < kAdLoadSeconds) reached = world_.time();
    world_.Tick(1.f / 60.f);
  }
  ASSERT_EQ(drained.size(), 1u);
  // Drained in the frame right after the one that reached 1 s.
  EXPECT_GE(drained[0], kAdLoadSeconds);
  // Leaves room for two frame steps: one that crosses the load time and one that drains the post.
  // A third step would exceed 2.5 frames.
  EXPECT_LT(drained[0] - reached, 2.5 / 60.0);
}

TEST_F(AdvertisingTest, InterstitialIsReadyOnlyWhileALoadedAdIsUnshown) {
  // Unlike a rewarded video, which reports ready before any load, an interstitial needs a loaded
  // ad.
  EXPECT_FALSE(ads_.InterstitialReady());
  auto load = LoadInterstitial();
  EXPECT_EQ(load->events(), (Events{"loaded", "cached"}));
  EXPECT_TRUE(ads_.InterstitialReady());
  auto show = std::make_shared<Recorder>();
  EXPECT_TRUE(ads_.ShowInterstitial(show));
  EXPECT_FALSE(ads_.InterstitialReady());
  EXPECT_FALSE(ads_.ShowInterstitial(std::make_shared<Recorder>()));  // nothing left to show
}

TEST_F(AdvertisingTest, AShownAdPlaysInTheOverlayAndEndsByItself) {
  LoadRewarded();
  auto r = std::make_shared<Recorder>();
  ASSERT_TRUE(ads_.ShowRewardVideo(r));
  for (const char* path : {"AdOverlay", "AdOverlay/跳过", "AdOverlay/关闭"})
    EXPECT_NE(world_.FindPath(path), nullptr) << path;
  // An opaque child covers the whole canvas: the screen hides the field, and
  // the renderer then draws no damage popup over the ad.
  const eng::GameObject* backdrop = world_.FindPath("AdOverlay/背景");
  ASSERT_NE(backdrop, nullptr);
  const auto covered = eng::UiSystem::ScreenRect(*backdrop);
  // ScreenRect may give no rectangle, so this has to hold before the dereferences below.
  ASSERT_TRUE(covered);
  EXPECT_LE(covered->x, 0.f);
  EXPECT_LE(covered->y, 0.f);
  EXPECT_GE(covered->x + covered->w, eng::kReferenceWidth);
  EXPECT_GE(covered->y + covered->h, eng::kReferenceHeight);
  EXPECT_GE(backdrop->GetComponent<eng::Image>()->color.a, 1.f);
  RunFor(0.1f);
  EXPECT_EQ(r->events(), (Events{"shown"}));
  // With the 0.1 s already run, this stops 0.2 s before the end of the ad. The next 0.4 s goes 0.2
  // s past it, so the overlay is seen on both sides of its end.
  RunFor(kAdSeconds - 0.3f);
  EXPECT_NE(world_.Find("AdOverlay"), nullptr);
  RunFor(0.4f);
  EXPECT_EQ(world_.Find("AdOverlay"), nullptr);
  EXPECT_EQ(r->events(),
            (Events{"shown", "completed", "verified", "verified with info", "closed"}));
  EXPECT_EQ(r->info.rewardName, "金币");
  EXPECT_EQ(r->info.rewardAmount, 3);
  EXPECT_TRUE(r->allOffMainThread(std::this_thread::get_id()));
  EXPECT_EQ(ads_.records().rewardedShows, 1);
  EXPECT_FALSE(ads_.ShowRewardVideo(std::make_shared<Recorder>()));  // the video was used
}

TEST_F(AdvertisingTest, TheOverlayButtonsSkipOrClose) {
  struct Case {
    AdKind kind;
    const char* button;
    Events events;
  };
  const Case cases[] = {
      {AdKind::Rewarded, "AdOverlay/跳过", {"shown", "skipped", "closed"}},
      {AdKind::Rewarded, "AdOverlay/关闭", {"shown", "closed"}},
      {AdKind::Interstitial, "AdOverlay/跳过", {"shown", "skipped", "closed"}},
      {AdKind::Interstitial, "AdOverlay/关闭", {"shown", "closed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    auto r = std::make_shared<Recorder>();
    if (c.kind == AdKind::Rewarded) {
      // Loaded again in each case, because a show uses up the ad.
      LoadRewarded();
      ASSERT_TRUE(ads_.ShowRewardVideo(r));
    } else {
      LoadInterstitial();
      ASSERT_TRUE(ads_.ShowInterstitial(r));
    }
    // The ad must still be playing here: none of the expected lists holds "completed".
    RunFor(1.f);
    Click(c.button);
    RunFor(0.1f);
    EXPECT_EQ(world_.Find("AdOverlay"), nullptr);
    EXPECT_EQ(r->events(), c.events);
  }
}

TEST_F(AdvertisingTest, InjectedOutcomesComeInOrderThenTheNormalOne) {
  struct Case {
    const char* name;
    AdShowOutcome outcome;
    Events rewarded;
    Events interstitial;
  };
  // Interstitials carry no reward, so their lists lack the two "verified" events. A doubled
  // completion still verifies the reward once, and an early close does not verify it at all.
  const Case cases[] = {
      {"show failure", AdShowOutcome::ShowFail, {"show failed"}, {"show failed"}},
      {"render failure", AdShowOutcome::RenderFail, {"render failed"}, {"render failed"}},
      {"early close", AdShowOutcome::CloseEarly, {"shown", "closed"}, {"shown", "closed"}},
      {"skip", AdShowOutcome::Skip, {"shown", "skipped", "closed"}, {"shown", "skipped", "closed"}},
      {"completed twice",
       AdShowOutcome::CompleteTwice,
       {"shown", "completed", "completed", "verified", "verified with info", "closed"},
       {"shown", "completed", "completed", "closed"}},
      {"completed and skipped",
       AdShowOutcome::CompleteAndSkip,
       {"shown", "completed", "verified", "verified with info", "skipped", "closed"},
       {"shown", "completed", "skipped", "closed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Outcomes are kept per ad kind and wait for the next show of that kind. Both can be set up
    // front, and the loads in between do not use them up.
    ads_.InjectShow(AdKind::Rewarded, c.outcome);
    ads_.InjectShow(AdKind::Interstitial, c.outcome);
    LoadRewarded();
    auto r = std::make_shared<Recorder>();
    ASSERT_TRUE(ads_.ShowRewardVideo(r));
    RunFor(kAdSeconds + 0.5f);
    EXPECT_EQ(r->events(), c.rewarded);
    LoadInterstitial();
    auto i = std::make_shared<Recorder>();
    ASSERT_TRUE(ads_.ShowInterstitial(i));
    RunFor(kAdSeconds + 0.5f);
    EXPECT_EQ(i->events(), c.interstitial);
    EXPECT_EQ(world_.Find("AdOverlay"), nullptr);
  }

  // Injected loads queue up: the first load fails, the second stops after "loaded", and the third
  // finds the queue empty and behaves normally.
  ads_.InjectLoad(AdKind::Rewarded, AdLoadOutcome::Fail);
  ads_.InjectLoad(AdKind::Rewarded, AdLoadOutcome::LoadedWithoutCached);
  EXPECT_EQ(LoadRewarded()->events(), (Events{"load failed"}));
  EXPECT_EQ(LoadRewarded()->events(), (Events{"loaded"}));
  EXPECT_EQ(LoadRewarded()->events(), (Events{"loaded", "cached"}));

  ads_.InjectReady(AdKind::Rewarded, false);
  ads_.InjectReady(AdKind::Interstitial, false);
  // The shows above used up their interstitials. Without this load the last check would fail, and
  // the false answer could not be put down to the injection. Each injected answer serves one
  // query.
  LoadInterstitial();
  EXPECT_FALSE(ads_.RewardVideoReady());
  EXPECT_FALSE(ads_.InterstitialReady());
  EXPECT_TRUE(ads_.RewardVideoReady());
  EXPECT_TRUE(ads_.InterstitialReady());
}

TEST_F(AdvertisingTest, LoadsFailUntilTheAndroidSideInitRanAndAFailingInitThrows) {
  // A second world is needed because the fixture's constructor has already initialised its own
  // service. It is declared before `ads`, so the service is destroyed first.
  World world;
  AdService ads(world);
  world.advertising = &ads;
  auto r = std::make_shared<Recorder>();
  ads.LoadRewardVideo(AdUnitBuilder().SetUnitId("u").Build(), r);
  for (int i = 0; i < 80; ++i) world.Tick(1.f / 60.f);
  EXPECT_EQ(r->events(), (Events{"load failed"}));

  // Holds for one call: the first init_ad throws and leaves the service uninitialised, while the
  // second returns "ok". Both count in initCalls.
  ads.InjectInitFailure();
  AndroidJavaObject init(world, kAdInitClass);
  EXPECT_THROW(init.Call("init_ad"), AndroidJavaException);
  EXPECT_FALSE(ads.initialised());
  EXPECT_EQ(init.Call("init_ad"), "ok");
  EXPECT_TRUE(ads.initialised());
  EXPECT_EQ(ads.records().initCalls, 2);
  EXPECT_THROW(init.Call("other"), AndroidJavaException);
  // An unknown class already fails in the constructor, an unknown method only when it is called.
  EXPECT_THROW(AndroidJavaObject(world, "com.example.Other"), AndroidJavaException);

  auto empty = std::make_shared<Recorder>();  // an empty unit ID never fills
  // The service is initialised by now, so this failure comes from the empty ID alone.
  ads.LoadInterstitial(AdUnitBuilder().Build(), empty);
  for (int i = 0; i < 80; ++i) world.Tick(1.f / 60.f);
  EXPECT_EQ(empty->events(), (Events{"load failed"}));
}

TEST_F(AdvertisingTest, AToastShowsItsTextForAboutTwoSeconds) {
  ads_.Toast("first");
  ads_.Toast("请先加载广告或等广告加载完成");
  RunFor(0.1f);
  ASSERT_NE(world_.Find("Toast"), nullptr);
  std::vector<Text*> texts;
  world_.Find("Toast")->GetComponentsInChildren(texts);
  ASSERT_EQ(texts.size(), 1u);  // the newer toast replaced the older
  EXPECT_EQ(texts[0]->text, "请先加载广告或等广告加载完成");
  // Together with the 0.1 s above this runs 0.1 s past the toast's lifetime.
  RunFor(kToastSeconds);
  EXPECT_EQ(world_.Find("Toast"), nullptr);
  // The record keeps the replaced toast as well, in call order.
  EXPECT_EQ(ads_.records().toasts, (Events{"first", "请先加载广告或等广告加载完成"}));
}

}  // namespace
}  // namespace eng
