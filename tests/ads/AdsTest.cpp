// The ad buttons' daily limits against the network date, and the ad
// manager's load, show and pay cycle, in the main scene with the advertising
// stand-in and a date server on 127.0.0.1.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "GameFixture.h"
#include "ads/AdController.h"
#include "ads/AdManager.h"
#include "data/DataManager.h"
#include "platform/Advertising.h"
#include "platform/Camera.h"
#include "platform/Config.h"
#include "platform/Log.h"
#include "platform/ScopedTimeZone.h"
#include "platform/TestHttpServer.h"
#include "platform/Ui.h"
#include "scenes/MainScene.h"

namespace {

using eng::AdKind;
using eng::AdLoadOutcome;
using eng::AdShowOutcome;

constexpr const char* kPanel = "Canvas/首页Panel/广告Panel";
constexpr const char* kReward = "Canvas/首页Panel/广告Panel/btReward";
constexpr const char* kFull = "Canvas/首页Panel/广告Panel/btFull";
// Today for the date server: the 15th (in the pinned zone, UTC).
constexpr const char* kToday = "Wed, 15 Mar 2023 10:00:00 GMT";

// A complete answer without a body; Content-Length 0 tells the client not to wait for one. The
// date goes in as given, so a test can also send text that is no date.
std::string DateAnswer(const std::string& date) {
  return "HTTP/1.1 200 OK\r\nDate: " + date + "\r\nContent-Length: 0\r\n\r\n";
}

// Each test calls Configure, and Store where it needs earlier counts, before it loads the scene,
// because the day check runs during the load.
class AdsTest : public GameFixture {
 protected:
  void SetUp() override {
    // The base comes first: it opens the world that the ad service is built on.
    GameFixture::SetUp();
    ads_ = std::make_unique<eng::AdService>(world());
    world().advertising = ads_.get();
  }
  void TearDown() override {
    // The service goes before the world it was built on, and the date server goes last, when no
    // world is left that could ask it.
    ads_.reset();
    GameFixture::TearDown();
    server_.reset();
  }

  // The configuration: the unit IDs and the date server's address ("" for
  // none; a server answering `answer` when given).
  void Configure(std::optional<std::string> answer = DateAnswer(kToday)) {
    nlohmann::json doc = {{"ads.rewardId", "reward-unit"}, {"ads.fullId", "full-unit"}};
    // No answer means no server and no netdate.url key. An empty string is different: the server
    // starts and the address is set, but there is no text to answer with.
    if (answer) {
      server_ = std::make_unique<TestHttpServer>(*answer);
      doc["netdate.url"] = server_->Url();
    }
    WriteFile(dataDir() / "config.json", doc.dump());
    config_ = eng::Config::Load(dataDir() / "config.json");
    // The world keeps a pointer to this fixture's member. A world opened by Restart starts without
    // it, so Configure has to run again after each Restart.
    world().config = &config_;
  }
  // Seeds the store that the world already points to, so the next scene load reads these values.
  // Without a day the key stays absent, as on a first start.
  void Store(int reward, int full, std::optional<std::string> day) {
    settings().SetInt("reward次数", reward);
    settings().SetInt("full次数", full);
    if (day) settings().SetString("day", *day);
  }
  void LoadMainScene() {
    world().RegisterScene(kMainSceneIndex, &BuildMainScene);
    world().LoadSceneNow(kMainSceneIndex);
  }
  void RunFor(float realSeconds) {
    // Rounds to the nearest whole frame: 0.4 s gives 24 frames and 2 s gives 120. These are real
    // seconds; at the game's time scale of 1.2 they advance game time by 0.48 s and 2.4 s.
    const int frames = static_cast<int>(realSeconds * 60.f + 0.5f);
    for (int i = 0; i < frames; ++i) world().Tick(1.f / 60.f);
  }
  // Looked up on every call instead of cached, so it follows scene reloads and restarts. The main
  // scene must be loaded, since the lookup result is dereferenced without a test.
  AdController& controller() { return *world().FindPath(kPanel)->GetComponent<AdController>(); }
  eng::GameObject& Object(const char* path) { return *world().FindPath(path); }
  eng::Button& ButtonAt(const char* path) { return *Object(path).GetComponent<eng::Button>(); }
  std::string Label(const char* name) {
    return world().FindPath(std::string(kPanel) + "/" + name)->GetComponent<eng::Text>()->text;
  }
  int Gems() { return DataManager::Instance->listPlayer.at(0)->gem; }
  // Reads the count from the save file, while Gems reads the live player. Comparing both tells a
  // payment that was written from one that only changed memory.
  int SavedGems() {
    const auto doc = nlohmann::json::parse(ReadFile(savePath()));
    return doc.at("listPlayer").at(0).at("gem").get<int>();
  }
  // Loads the main scene and waits until both first loads are in.
  void StartAndLoad() {
    LoadMainScene();
    RunFor(2.f);
  }

  // Pins the day of the month that kToday stands for: 10:00 GMT on the 15th is already the 16th at
  // UTC+14 and still the 14th at UTC-12.
  ScopedTimeZone zone_{"UTC0"};
  std::unique_ptr<TestHttpServer> server_;
  eng::Config config_;
  std::unique_ptr<eng::AdService> ads_;
};

// ---- Daily limits -----------------------------------------------------------------

TEST_F(AdsTest, FirstStartStoresTodayAndZeroCounts) {
  Configure();
  LoadMainScene();
  EXPECT_EQ(settings().GetString("day"), "15");
  // The fallback of -1 tells a stored zero from a missing key.
  EXPECT_EQ(settings().GetInt("reward次数", -1), 0);
  EXPECT_EQ(settings().GetInt("full次数", -1), 0);
  EXPECT_EQ(Label("textReward次数"), "次数:0/20");
  EXPECT_EQ(Label("textFull次数"), "次数:0/20");
  EXPECT_FALSE(Object(kReward).activeSelf());  // untouched: loads hidden
  EXPECT_TRUE(ButtonAt(kReward).interactable);
  // Saved, not only set: a new store reads the same.
  eng::SettingsStore reread(dataDir() / "settings.json");
  reread.Load();
  EXPECT_EQ(reread.GetString("day"), "15");
  // One scene load asks the date server exactly once, for both ad kinds together.
  EXPECT_EQ(server_->requests().size(), 1u);
}

TEST_F(AdsTest, TheDayDecidesBetweenResetAndTheLimitCheck) {
  struct Case {
    const char* name;
    int reward, full;
    const char* day;
    // Replaces the controller's limit for rewarded videos only; the interstitial limit keeps its
    // value.
    int rewardLimit;
    int wantReward, wantFull;
    bool rewardAtLimit;  // shown and not reacting
    const char* wantDay;
  };
  const Case cases[] = {
      {"same day at the limit", 20, 3, "15", 20, 20, 3, true, "15"},
      {"same day over the limit", 25, 0, "15", 20, 25, 0, true, "15"},
      {"same day below the limit", 19, 19, "15", 20, 19, 19, false, "15"},
      {"new day", 20, 7, "14", 20, 0, 0, false, "15"},
      // Only the day of the month counts: a stored "15" from another month stays.
      {"same day of another month", 12, 4, "15", 20, 12, 4, false, "15"},
      {"designer limit below 20", 5, 0, "15", 5, 5, 0, true, "15"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Configure();
    Store(c.reward, c.full, c.day);
    // The limit is changed right after the scene is built, inside the load itself, so it is in
    // place before the limit check. With 5 views stored and a limit of 5 the button is already at
    // its limit.
    world().RegisterScene(kMainSceneIndex, [limit = c.rewardLimit](eng::World& w) {
      BuildMainScene(w);
      w.FindPath(kPanel)->GetComponent<AdController>()->reward限制 = limit;
    });
    world().LoadSceneNow(kMainSceneIndex);
    // No frame has run yet: the date answer, the reset and the labels must all be settled when
    // LoadSceneNow returns.
    EXPECT_EQ(controller().reward次数, c.wantReward);
    EXPECT_EQ(controller().full次数, c.wantFull);
    EXPECT_EQ(settings().GetInt("reward次数", -1), c.wantReward);
    EXPECT_EQ(settings().GetString("day"), c.wantDay);
    // The label's "/20" is fixed text: with a limit of 5 it still reads "次数:5/20".
    EXPECT_EQ(Label("textReward次数"), "次数:" + std::to_string(c.wantReward) + "/20");
    EXPECT_EQ(Label("textFull次数"), "次数:" + std::to_string(c.wantFull) + "/20");
    // At the limit the button is visible but dead; below it the button is live but hidden until an
    // ad is ready. So 25 views give shown and not interactable, 19 give hidden and interactable.
    EXPECT_EQ(Object(kReward).activeSelf(), c.rewardAtLimit);
    EXPECT_EQ(ButtonAt(kReward).interactable, !c.rewardAtLimit);
    RunFor(2.f);  // the first loads: only a kind under its limit loads
    EXPECT_EQ(ads_->records().rewardedUnits.size(), c.rewardAtLimit ? 0u : 1u);
    // Every case leaves the interstitial count below its limit, so that kind loads once each time,
    // whatever the rewarded count does.
    EXPECT_EQ(ads_->records().interstitialUnits.size(), 1u);
    // The next case needs a new world, a service built on that world, and an empty store, because
    // Restart reopens the same data folder with its settings file.
    Restart();
    ads_ = std::make_unique<eng::AdService>(world());
    world().advertising = ads_.get();
    settings().DeleteAll();
  }
}

TEST_F(AdsTest, WithoutAUsableDateNothingIsResetOrWritten) {
  struct Case {
    const char* name;
    std::optional<std::string> answer;
  };
  const Case cases[] = {
      {"no address", std::nullopt},
      {"no Date header", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"},
      {"not a date", DateAnswer("yesterday")},
      {"error status", "HTTP/1.1 503 Busy\r\nDate: " + std::string(kToday) + "\r\n\r\n"},
      {"never answers", std::string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Configure(c.answer);
    // Day "03" differs from the server's 15th, so a wrongly accepted date, such as the one sent
    // with the 503 status, would show up as counts reset to 0.
    Store(20, 4, "03");
    eng::LogCapture log;
    LoadMainScene();
    EXPECT_EQ(controller().reward次数, 20);
    EXPECT_EQ(controller().full次数, 4);
    EXPECT_EQ(settings().GetString("day"), "03");
    EXPECT_TRUE(Object(kReward).activeSelf());  // the limit check as on the same day
    EXPECT_FALSE(ButtonAt(kReward).interactable);
    EXPECT_EQ(Label("textReward次数"), "次数:20/20");
    EXPECT_EQ(Label("textFull次数"), "次数:4/20");
    // Each kind of failure must be reported in exactly one line, neither silently nor once per ad
    // kind.
    int lines = 0;
    for (const std::string& line : log.Lines())
      lines += line.find("network date") != std::string::npos;
    EXPECT_EQ(lines, 1);
    Restart();
    ads_ = std::make_unique<eng::AdService>(world());
    world().advertising = ads_.get();
    settings().DeleteAll();
    // Configure without an answer leaves server_ alone, so the last server is dropped here before
    // the start without a date below.
    server_.reset();
  }
  // And a first start without a date writes nothing at all.
  Configure(std::nullopt);
  LoadMainScene();
  EXPECT_FALSE(settings().HasKey("day"));
  EXPECT_FALSE(settings().HasKey("reward次数"));
}

// ---- Load, show and pay -------------------------------------------------------------

TEST_F(AdsTest, ARewardedVideoWatchedToTheEndPaysSavesAndLoadsTheNext) {
  Configure();
  // Two views below the limit of 20: the first tap makes 19 and still allows another load, the
  // second makes 20 and ends them.
  Store(18, 0, "15");
  LoadMainScene();
  const int gems = Gems();
  // 24 frames at scale 1.2 are 0.48 s of game time, just short of the loader's first step.
  RunFor(0.4f);  // 0.5 s of game time have not passed at the time scale 1.2
  EXPECT_TRUE(ads_->records().rewardedUnits.empty());
  RunFor(1.6f);
  ASSERT_EQ(ads_->records().rewardedUnits.size(), 1u);
  EXPECT_TRUE(Object(kReward).activeSelf());  // cached: shown
  EXPECT_TRUE(AdManager::Instance->rewardVideoAdLoadSuccess);

  ButtonAt(kReward).Click();
  EXPECT_FALSE(AdManager::Instance->rewardVideoAdLoadSuccess);  // cleared by the show
  EXPECT_FALSE(Object(kReward).activeSelf());
  // The view is counted, stored and shown at the tap, before the video has played; the gems follow
  // only at its end.
  EXPECT_EQ(controller().reward次数, 19);
  EXPECT_EQ(settings().GetInt("reward次数"), 19);
  EXPECT_EQ(Label("textReward次数"), "次数:19/20");
  ASSERT_NE(world().Find("AdOverlay"), nullptr);

  // The ad runs in game time, so its length is divided by the scale to get real seconds; the extra
  // 0.2 s leaves room for the closing events.
  RunFor(eng::kAdSeconds / 1.2f + 0.2f);
  EXPECT_EQ(world().Find("AdOverlay"), nullptr);
  EXPECT_EQ(Gems(), gems + 50);
  EXPECT_EQ(SavedGems(), gems + 50);  // saved at once, not at the quit
  EXPECT_EQ(Object("Canvas/顶部控制Panel/宝石/Text").GetComponent<eng::Text>()->text,
            std::to_string(gems + 50));
  ASSERT_EQ(ads_->records().rewardedUnits.size(), 2u);  // the next video
  RunFor(1.f);
  EXPECT_TRUE(Object(kReward).activeSelf());

  // The view that reaches the limit: paid, nothing more loaded, shown not reacting.
  ButtonAt(kReward).Click();
  EXPECT_FALSE(ButtonAt(kReward).interactable);
  RunFor(eng::kAdSeconds / 1.2f + 0.2f);
  EXPECT_EQ(Gems(), gems + 100);
  // Still two units: the count reached 20 at the tap, so the end of this video asks for no third
  // one.
  EXPECT_EQ(ads_->records().rewardedUnits.size(), 2u);
  EXPECT_TRUE(Object(kReward).activeSelf());
  EXPECT_FALSE(ButtonAt(kReward).interactable);
}

TEST_F(AdsTest, TheAdUnitsAreBuiltAsTabled) {
  Configure();
  StartAndLoad();
  ASSERT_EQ(ads_->records().rewardedUnits.size(), 1u);
  ASSERT_EQ(ads_->records().interstitialUnits.size(), 1u);
  const eng::AdUnit& r = ads_->records().rewardedUnits[0];
  EXPECT_EQ(r.unitId, "reward-unit");
  EXPECT_EQ(r.acceptedWidth, 1080);
  EXPECT_EQ(r.acceptedHeight, 1920);
  EXPECT_EQ(r.rewardName, "金币");
  EXPECT_EQ(r.rewardAmount, 3);
  EXPECT_EQ(r.userId, "user123");
  EXPECT_EQ(r.mediaExtra, "media_extra");
  EXPECT_EQ(r.express, true);
  ASSERT_TRUE(r.videoOption);
  EXPECT_TRUE(r.videoOption->muted);
  EXPECT_FALSE(r.muted);
  const eng::AdUnit& f = ads_->records().interstitialUnits[0];
  EXPECT_EQ(f.unitId, "full-unit");
  EXPECT_EQ(f.acceptedWidth, 414);
  EXPECT_EQ(f.acceptedHeight, 300);
  EXPECT_EQ(f.muted, false);
  // The interstitial unit must carry none of the settings that belong to the rewarded one.
  EXPECT_FALSE(f.rewardName || f.rewardAmount || f.userId || f.mediaExtra || f.express ||
               f.videoOption);
  // One initialisation serves the loads of both kinds.
  EXPECT_EQ(ads_->records().initCalls, 1);
}

TEST_F(AdsTest, EachShowEndingPaysAtMostOnce) {
  struct Case {
    const char* name;
    AdShowOutcome outcome;
    int paid;     // times
    // Reloading goes with being paid: an ending that pays nothing also asks for no new ad.
    bool reload;  // the next ad of that kind was asked for
  };
  const Case cases[] = {
      {"played out", AdShowOutcome::PlayOut, 1, true},
      {"skipped", AdShowOutcome::Skip, 1, true},
      {"closed early", AdShowOutcome::CloseEarly, 0, false},
      {"show failure", AdShowOutcome::ShowFail, 0, false},
      {"render failure", AdShowOutcome::RenderFail, 0, false},
      {"completed twice", AdShowOutcome::CompleteTwice, 1, true},
      {"completed and skipped", AdShowOutcome::CompleteAndSkip, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Configure();
    // Both kinds get the same ending, so one pass checks the two payment paths together.
    ads_->InjectShow(AdKind::Rewarded, c.outcome);
    ads_->InjectShow(AdKind::Interstitial, c.outcome);
    StartAndLoad();
    // Taken anew in each case, because the save file survives Restart and gems paid in earlier
    // cases carry over.
    const int gems = Gems();
    ButtonAt(kReward).Click();
    ButtonAt(kFull).Click();  // the rewarded overlay is up: this one cannot show
    RunFor(eng::kAdSeconds / 1.2f + 0.3f);
    ButtonAt(kFull).Click();
    RunFor(eng::kAdSeconds / 1.2f + 0.3f);
    // A paid case adds 50 + 20 = 70 gems. "completed twice" must add 70 as well, not 140.
    EXPECT_EQ(Gems(), gems + c.paid * (50 + 20));
    EXPECT_EQ(ads_->records().rewardedUnits.size(), c.reload ? 2u : 1u);
    EXPECT_EQ(ads_->records().interstitialUnits.size(), c.reload ? 2u : 1u);
    // The view counts even when the show fails or is closed early. The interstitial was tapped
    // twice but stands at 1, so the tap during the rewarded overlay was not counted.
    EXPECT_EQ(controller().reward次数, 1);
    EXPECT_EQ(controller().full次数, 1);
    if (!c.reload) {  // that kind stays away until the next start
      RunFor(2.f);
      EXPECT_FALSE(Object(kReward).activeSelf());
      EXPECT_FALSE(Object(kFull).activeSelf());
    }
    Restart();
    ads_ = std::make_unique<eng::AdService>(world());
    world().advertising = ads_.get();
    settings().DeleteAll();
  }
}

TEST_F(AdsTest, AnInterstitialPaysTwentyAndKeepsItsFlagUntilShown) {
  Configure();
  StartAndLoad();
  // The same holder is watched through the whole show, so its flag can be compared before and
  // after the shown event.
  auto& holder = *AdManager::Instance->interstitalFullAd;
  EXPECT_TRUE(holder.interstitialFullAdLoadSuccess);
  EXPECT_TRUE(Object(kFull).activeSelf());  // loaded: shown
  const int gems = Gems();
  ButtonAt(kFull).Click();
  // Unlike the rewarded flag, which the tap itself clears, this one waits for an event that
  // arrives in a later frame.
  EXPECT_TRUE(holder.interstitialFullAdLoadSuccess);  // until the shown event
  RunFor(0.1f);
  EXPECT_FALSE(holder.interstitialFullAdLoadSuccess);
  RunFor(eng::kAdSeconds / 1.2f + 0.2f);
  EXPECT_EQ(Gems(), gems + 20);
  EXPECT_EQ(SavedGems(), gems + 20);
  EXPECT_EQ(settings().GetInt("full次数"), 1);
  EXPECT_EQ(ads_->records().interstitialUnits.size(), 2u);
}

TEST_F(AdsTest, ATapWithNoAdReadyCountsNothingAndShowsTheToast) {
  Configure();
  // Two different ways to have no ad: the video loads but its cached event does not come, and the
  // interstitial load fails outright. Both are set before the scene starts, since they apply to
  // the first loads.
  ads_->InjectLoad(AdKind::Rewarded, AdLoadOutcome::LoadedWithoutCached);
  ads_->InjectLoad(AdKind::Interstitial, AdLoadOutcome::Fail);
  StartAndLoad();
  EXPECT_FALSE(Object(kReward).activeSelf());  // never cached
  EXPECT_FALSE(Object(kFull).activeSelf());    // load failed
  eng::LogCapture log;
  ButtonAt(kReward).Click();  // as a scene control bound to it would
  ButtonAt(kFull).Click();
  EXPECT_EQ(controller().reward次数, 0);
  EXPECT_EQ(controller().full次数, 0);
  EXPECT_EQ(settings().GetInt("reward次数"), 0);
  // One toast per tap, in tap order. The texts differ by one character, 等 for the rewarded video
  // and 等待 for the interstitial, so the comparison also shows which path produced which.
  EXPECT_EQ(ads_->records().toasts, (std::vector<std::string>{"请先加载广告或等广告加载完成",
                                                              "请先加载广告或等待广告加载完成"}));
  EXPECT_TRUE(log.Contains("请先加载广告或等广告加载完成"));
  EXPECT_TRUE(log.Contains("请先加载广告或等待广告加载完成"));
  // Neither tap got as far as asking the service for a show.
  EXPECT_EQ(ads_->records().rewardedShows + ads_->records().interstitialShows, 0);
}

TEST_F(AdsTest, TheLoaderWaitsForTheReadyTestAndSkipsKindsAtTheirLimit) {
  Configure();
  // Answers are used up one per ready test, so two entries hold the loader back twice before the
  // test passes.
  ads_->InjectReady(AdKind::Rewarded, false);
  ads_->InjectReady(AdKind::Rewarded, false);
  LoadMainScene();
  RunFor(1.2f / 1.2f);  // 1 s of game time: two "not ready" answers
  EXPECT_TRUE(ads_->records().rewardedUnits.empty());
  // The run now totals 1.5 real seconds, or 1.8 s of game time, enough for a third ready test and
  // the load after it.
  RunFor(0.5f);
  EXPECT_EQ(ads_->records().rewardedUnits.size(), 1u);
  EXPECT_EQ(ads_->records().interstitialUnits.size(), 1u);

  Restart();
  ads_ = std::make_unique<eng::AdService>(world());
  world().advertising = ads_.get();
  Configure();
  // The stored day equals the server's, so the counts are kept rather than reset, and both kinds
  // start at their limit.
  Store(20, 20, "15");
  StartAndLoad();
  EXPECT_TRUE(ads_->records().rewardedUnits.empty());
  EXPECT_TRUE(ads_->records().interstitialUnits.empty());
}

TEST_F(AdsTest, AFailingInitIsLoggedAndTheLoadsFailQuietly) {
  Configure();
  // Has to be set before the scene loads, because the ad manager initialises the service during
  // the start.
  ads_->InjectInitFailure();
  eng::LogCapture log;
  StartAndLoad();
  EXPECT_TRUE(log.Contains("ad initialisation failed"));
  EXPECT_EQ(ads_->records().rewardedUnits.size(), 1u);  // LoadAd still ran
  EXPECT_FALSE(Object(kReward).activeSelf());
  EXPECT_FALSE(Object(kFull).activeSelf());
  // The failure must be handled inside the ad code; an exception escaping from a script would
  // leave such a line in the log.
  for (const std::string& line : log.Lines())
    EXPECT_EQ(line.find("script error"), std::string::npos) << line;
}

TEST_F(AdsTest, TheRewardVerifiedLineListsElevenFieldsInOrder) {
  Configure();
  StartAndLoad();
  eng::LogCapture log;
  ButtonAt(kReward).Click();
  RunFor(eng::kAdSeconds / 1.2f + 0.2f);
  std::string line;
  // Keeps the last matching line; the assertion below catches the case where there is none.
  for (const std::string& l : log.Lines())
    if (l.find("reward verified") != std::string::npos) line = l;
  ASSERT_FALSE(line.empty());
  size_t at = 0;
  for (const char* field :
       {"rewardName=金币", "rewardAmount=3", "tradeId=", "verify=true", "serverVerify=", "adnName=",
        "reason=", "errorCode=", "errorMsg=", "rewardType=", "proposedReward="}) {
    // Each search starts where the previous field was found, so a field that appears too early
    // gives npos. The search is case-sensitive, so "verify=true" cannot match inside
    // "serverVerify=".
    const size_t next = line.find(field, at);
    ASSERT_NE(next, std::string::npos) << field << " in " << line;
    at = next;
  }
}

// The panel's buttons and labels, once shown, keep clear of each other, of
// every other widget of the home screen and the battle HUD, and of the
// columns above the two fighters where their damage digits rise.
TEST_F(AdsTest, ThePanelOverlapsNoOtherWidgetNorTheFightersColumns) {
  Configure();
  LoadMainScene();
  RunFor(5.f);  // both buttons shown, the first enemy in reach
  ASSERT_TRUE(Object(kReward).activeInHierarchy());
  ASSERT_TRUE(Object(kFull).activeInHierarchy());

  const auto overlap = [](const eng::Rect& a, const eng::Rect& b) {
    // The comparisons are strict, so rectangles that only share an edge do not overlap: one ending
    // at x = 100 and one starting at 100 are clear of each other.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  };
  std::vector<std::pair<std::string, eng::Rect>> ads, others;
  const eng::GameObject* panel = world().FindPath(kPanel);
  // A std::function rather than a plain lambda, because the body calls itself for the children.
  const std::function<void(const eng::GameObject&, bool)> collect = [&](const eng::GameObject& o,
                                                                        bool inPanel) {
    // Passed by value, so the mark reaches everything below the panel but not the panel's
    // siblings.
    inPanel = inPanel || &o == panel;
    // Skips the whole subtree: a child of an inactive object is not on screen either.
    if (!o.activeInHierarchy()) return;
    if (o.GetComponent<eng::Text>() != nullptr || o.GetComponent<eng::Image>() != nullptr)
      if (const auto r = eng::UiSystem::ScreenRect(o))
        (inPanel ? ads : others).emplace_back(o.Path(), *r);
    for (const auto& child : o.children()) collect(*child, inPanel);
  };
  collect(Object("Canvas/首页Panel"), false);
  collect(Object("Canvas/战斗显示Panel"), false);
  // Fixes the number of rectangles, so the loops below cannot pass merely because nothing was
  // collected.
  ASSERT_EQ(ads.size(), 8u);  // two buttons with their captions, two names, two counts

  for (const auto& [path, r] : ads) {
    SCOPED_TRACE(path);
    EXPECT_GE(r.x, 0.f);
    EXPECT_LE(r.x + r.w, eng::kReferenceWidth);
    for (const auto& [other, o] : others) EXPECT_FALSE(overlap(r, o)) << other;
  }
  // Sibling widgets do not overlap (a button's caption lies inside it).
  for (size_t i = 0; i < ads.size(); ++i) {
    for (size_t j = i + 1; j < ads.size(); ++j) {
      // Parents are collected before their children, so only the later entry can lie inside the
      // earlier one. The added "/" keeps a sibling whose name merely begins the same from being
      // skipped.
      if (ads[j].first.rfind(ads[i].first + "/", 0) == 0) continue;
      EXPECT_FALSE(overlap(ads[i].second, ads[j].second)) << ads[i].first << " " << ads[j].first;
    }
  }

  // The fighters' columns: 110 canvas pixels either side of each.
  const eng::Camera* camera = world().mainCamera;
  // The fighters live in world space; the camera's viewport x, a fraction of the screen width,
  // times the reference width puts them in the same units as the widgets.
  ASSERT_NE(camera, nullptr);
  std::vector<float> fighters;
  for (const auto& root : world().roots())
    if (root->alive() && (root->name == "Player" || root->name == "山贼" || root->name == "刀客"))
      fighters.push_back(camera->WorldToViewportPoint(root->position()).x * eng::kReferenceWidth);
  // The player and at least one enemy must be present, or the column check would prove little. For
  // a fighter at x = 500 a widget has to end before 390 or begin after 610.
  ASSERT_GE(fighters.size(), 2u);
  for (const float x : fighters)
    for (const auto& [path, r] : ads)
      EXPECT_TRUE(r.x + r.w < x - 110.f || r.x > x + 110.f) << path << " at " << x;
}

TEST_F(AdsTest, OneLiveManagerKeptAcrossSceneLoads) {
  Configure();
  LoadMainScene();
  AdManager* first = AdManager::Instance.get();
  ASSERT_NE(first, nullptr);
  // The surviving manager must be linked to the controller of the scene that is loaded now.
  EXPECT_EQ(first->adController.get(), &controller());
  world().LoadSceneNow(kMainSceneIndex);  // a second copy destroys itself
  // A few frames let the second copy's destruction finish before the roots are counted.
  RunFor(0.1f);
  EXPECT_EQ(AdManager::Instance.get(), first);
  int managers = 0;
  // Counts live roots only, so a manager already destroyed but still listed does not raise the
  // number.
  for (const auto& root : world().roots()) managers += root->alive() && root->name == "AdManager";
  EXPECT_EQ(managers, 1);
}

}  // namespace
