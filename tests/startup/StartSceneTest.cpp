// The start scene with the platform and compliance-kit stand-ins: set-up,
// the check for an earlier sign-in, the login button, the kit's decisions,
// the start button and results that arrive after the scene is gone.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "app/HeadlessRunner.h"
#include "platform/AtomicFile.h"
#include "platform/ComplianceKit.h"
#include "platform/Config.h"
#include "platform/PlatformSdk.h"
#include "platform/Ui.h"
#include "scenes/StartScene.h"
#include "startup/PlatformLoginController.h"

namespace {

using eng::PlatformSdk;
using Op = PlatformSdk::Op;
using Outcome = PlatformSdk::Outcome;

// Marker values: no log line may contain "MARKER" or "mark3r".
constexpr const char* kConfig = R"({
  "platform.clientId": "mark3rc1ient0000ab",
  "platform.clientToken": "MARKERtoken0000000000000000000000000000x",
  "platform.serverUrl": "https://MARKER.example",
  "platform.region": "mainland"
})";
constexpr const char* kUnionId = "MARKER-UNION-7";
constexpr float kFrame = 1.f / 60.f;

// A main scene that only has what the tests look for.
void BuildStubMainScene(eng::World& world) {
  eng::GameObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<eng::Canvas>();
  world.CreateObject("顶部控制Panel", &canvas);
}

class StartSceneTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    config_ = eng::Config::Parse(kConfig).value();
    Open();
  }
  void TearDown() override {
    log_.reset();
    GameFixture::TearDown();
  }

  // Stand-ins and the start scene on the current world.
  void Open(std::map<std::string, int, std::less<>> policy = {}) {
    sdk_ = std::make_unique<PlatformSdk>(world(), kUnionId);
    kit_ = std::make_unique<eng::ComplianceKit>(world(), std::move(policy), 1.f);
    world().config = &config_;
    world().platformSdk = sdk_.get();
    world().complianceKit = kit_.get();
    world().RegisterScene(0, &BuildStartScene);
    world().RegisterScene(1, &BuildStubMainScene);
    log_ = std::make_unique<eng::LogCapture>();
  }
  void Load() { world().LoadSceneNow(0); }
  // A second launch on the same data folder; without `keepSignIn` as a
  // device that never signed in.
  void Relaunch(bool keepSignIn = false) {
    log_.reset();
    Restart();
    Open();
    if (!keepSignIn) std::filesystem::remove(sdk_->tokenFile());
  }

  void Run(float seconds) {
    for (float t = 0.f; t < seconds; t += kFrame) world().Tick(kFrame);
  }
  bool Shown(const char* path) {
    eng::GameObject* o = world().FindPath(path);
    return o != nullptr && o->activeInHierarchy();
  }
  void Click(const char* path) {
    std::string error;
    ASSERT_TRUE(app::QueueClick(world(), path, &error)) << error;
    world().Tick(kFrame);  // the press
    world().Tick(kFrame);  // the release: the click
  }
  PlatformLoginController& controller() {
    return *world().Find("PlatformLoginController")->GetComponent<PlatformLoginController>();
  }
  // The screen as "login start loading", each 0 or 1.
  std::string Screen() {
    return std::to_string(Shown("Canvas/ButtonPlatform登录")) + " " +
           std::to_string(Shown("Canvas/GameStar")) + " " + std::to_string(Shown("Canvas/加载中"));
  }
  void SignInEarlier() { eng::WriteFileAtomic(sdk_->tokenFile(), std::string(40, 'a')); }
  void ExpectCleanLog() {
    for (const std::string& line : log_->Lines()) {
      EXPECT_EQ(line.find("MARKER"), std::string::npos) << line;
      EXPECT_EQ(line.find("mark3r"), std::string::npos) << line;
      EXPECT_EQ(line.find("unionid\""), std::string::npos) << line;
      EXPECT_EQ(line.find("script error"), std::string::npos) << line;
    }
  }

  eng::Config config_;
  std::unique_ptr<PlatformSdk> sdk_;
  std::unique_ptr<eng::ComplianceKit> kit_;
  std::unique_ptr<eng::LogCapture> log_;
};

TEST_F(StartSceneTest, SetUpCallsInOrderWithTheConfiguredValues) {
  Load();
  EXPECT_EQ(Screen(), "1 0 0");  // as loaded
  EXPECT_FALSE(world().FindPath("Canvas/LoadPanel")->activeSelf());
  EXPECT_EQ(sdk_->calls(), (std::vector<std::string>{"Init", "InitLogin"}));
  EXPECT_EQ(controller().clientID, "mark3rc1ient0000ab");
  EXPECT_EQ(sdk_->startedWith().clientToken, "MARKERtoken0000000000000000000000000000x");
  EXPECT_EQ(sdk_->startedWith().serverUrl, "https://MARKER.example");
  EXPECT_EQ(sdk_->startedWith().region, "mainland");
  EXPECT_EQ(sdk_->loginClientId(), "mark3rc1ient0000ab");
  ASSERT_TRUE(kit_->initialised());
  EXPECT_EQ(kit_->initOptions().gameId, "mark3rc1ient0000ab");
  EXPECT_TRUE(kit_->initOptions().useTimeLimit);
  EXPECT_TRUE(kit_->initOptions().usePaymentLimit);
  EXPECT_FALSE(kit_->initOptions().showSwitchAccount);

  world().Tick(kFrame);  // the first frame starts the check without waiting for it
  EXPECT_EQ(sdk_->calls().back(), "GetCachedToken");
  ExpectCleanLog();
}

TEST_F(StartSceneTest, RefusedSetUpSkipsTheRestAndOffersLogin) {
  struct Case {
    const char* name;
    const char* json;
    bool kitFails;
    std::vector<std::string> calls;
    bool kitReady;
  };
  const std::vector<Case> cases = {
      {"malformed token",
       R"({"platform.clientId": "mark3rc1ient0000ab", "platform.clientToken": "MARKER",
           "platform.serverUrl": "https://MARKER.example", "platform.region": "mainland"})",
       false,
       {"Init"},
       false},
      {"no values at all", "{}", false, {"Init"}, false},
      {"kit refuses", kConfig, true, {"Init", "InitLogin"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    config_ = eng::Config::Parse(c.json).value();
    Relaunch();
    kit_->failInit = c.kitFails;
    Load();
    EXPECT_EQ(sdk_->calls(), c.calls);
    EXPECT_EQ(kit_->initialised(), c.kitReady);
    EXPECT_EQ(Screen(), "1 0 0");
    EXPECT_TRUE(log_->Contains("platform set-up failed"));
    Run(1.f);  // the check fails too: the SDK is not started, or nothing answers
    EXPECT_EQ(Screen(), "1 0 0");
    ExpectCleanLog();
  }
}

TEST_F(StartSceneTest, EarlierSignInAndItsFailures) {
  struct Case {
    const char* name;
    bool signedIn;
    Op op;
    Outcome outcome;
    const char* profile;  // nullptr: the stand-in's own
    std::vector<std::string> startUps;
    const char* logged;  // nullptr: nothing
  };
  const std::vector<Case> cases = {
      {"admitted", true, Op::Login, Outcome::Normal, nullptr, {kUnionId}, nullptr},
      {"empty unionid passes",
       true,
       Op::Login,
       Outcome::Normal,
       R"({"unionid": ""})",
       {""},
       nullptr},
      {"no earlier sign-in", false, Op::Login, Outcome::Normal, nullptr, {}, "PlatformException"},
      {"token: other error", true, Op::CachedToken, Outcome::OtherError, nullptr, {}, ": error: "},
      {"token: sync throw",
       true,
       Op::CachedToken,
       Outcome::SyncThrow,
       nullptr,
       {},
       "PlatformException"},
      {"profile: SDK error",
       true,
       Op::Profile,
       Outcome::SdkError,
       nullptr,
       {},
       "PlatformException"},
      {"profile: other error", true, Op::Profile, Outcome::OtherError, nullptr, {}, ": error: "},
      {"profile without unionid",
       true,
       Op::Login,
       Outcome::Normal,
       R"({"name": "MARKER"})",
       {},
       "no unionid"},
      {"null unionid", true, Op::Login, Outcome::Normal, R"({"unionid": null})", {}, "no unionid"},
      {"number unionid", true, Op::Login, Outcome::Normal, R"({"unionid": 17})", {}, "no unionid"},
      {"object unionid",
       true,
       Op::Login,
       Outcome::Normal,
       R"({"unionid": {"MARKER": 1}})",
       {},
       "no unionid"},
      {"broken JSON",
       true,
       Op::Login,
       Outcome::Normal,
       R"({"unionid": "MARKER)",
       {},
       "not valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Relaunch();
    if (c.signedIn) SignInEarlier();
    sdk_->Inject(c.op, {c.outcome, 0.f});
    if (c.profile) sdk_->SetProfileJson(c.profile);
    Load();
    Run(0.5f);
    EXPECT_EQ(kit_->startUps(), c.startUps);
    if (c.logged == nullptr) {
      EXPECT_EQ(Screen(), "0 0 0");  // the token alone admits nobody
      Run(1.f);
      EXPECT_EQ(Screen(), "0 1 0");  // the kit's 500
      EXPECT_EQ(kit_->enterGameCalls(), 1);
      EXPECT_TRUE(log_->Lines().empty()) << log_->Lines()[0];
    } else {
      EXPECT_EQ(Screen(), "1 0 0");
      ASSERT_EQ(log_->Lines().size(), 1u);
      EXPECT_TRUE(log_->Contains("earlier sign-in not usable"));
      EXPECT_TRUE(log_->Contains(c.logged)) << log_->Lines()[0];
    }
    ExpectCleanLog();
  }
}

TEST_F(StartSceneTest, LoginButtonReactsOnlyToTheSdksOwnFailures) {
  struct Case {
    const char* name;
    Op op;
    Outcome outcome;
    const char* profile;
    bool logged;
    bool admitted;
  };
  const std::vector<Case> cases = {
      {"signs in", Op::Login, Outcome::Normal, nullptr, false, true},
      {"login: SDK error", Op::Login, Outcome::SdkError, nullptr, true, false},
      {"login: sync throw", Op::Login, Outcome::SyncThrow, nullptr, true, false},
      {"profile: SDK error", Op::Profile, Outcome::SdkError, nullptr, true, false},
      {"login: other error", Op::Login, Outcome::OtherError, nullptr, false, false},
      {"profile without unionid", Op::Login, Outcome::Normal, R"({"x": 1})", false, false},
      {"never completes", Op::Login, Outcome::NoCompletion, nullptr, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Relaunch();
    Load();
    Run(0.2f);  // no earlier sign-in: the login button stays offered
    log_->Clear();
    sdk_->Inject(c.op, {c.outcome, 0.f});
    if (c.profile) sdk_->SetProfileJson(c.profile);
    Click("Canvas/ButtonPlatform登录");
    Run(3.f);
    EXPECT_EQ(log_->Contains("platform login failed: PlatformException"), c.logged);
    if (!c.logged) {
      EXPECT_TRUE(log_->Lines().empty()) << log_->Lines()[0];
    }
    if (c.admitted) {
      EXPECT_EQ(kit_->startUps(), std::vector<std::string>{kUnionId});
      EXPECT_EQ(Screen(), "0 1 0");
      // Remembered for later runs, readable by the owner alone.
      struct stat st {};
      ASSERT_EQ(::stat(sdk_->tokenFile().c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 0777, 0600u);
    } else {
      EXPECT_TRUE(kit_->startUps().empty());
      EXPECT_EQ(Screen(), "1 0 0");
    }
    ExpectCleanLog();
  }
}

TEST_F(StartSceneTest, KitCodesAndTheExceptionCallback) {
  struct Case {
    int code;  // 0: the exception callback
    const char* before;
    const char* after;
    bool admitted;
    int enterGame;
  };
  const Case cases[] = {
      {500, "1 0 0", "0 1 0", true, 1},   {1000, "0 1 0", "1 0 0", false, 0},
      {1030, "0 1 0", "1 0 0", false, 0}, {9002, "0 1 0", "1 0 0", false, 0},
      {1001, "0 1 0", "0 1 0", false, 0}, {0, "0 1 0", "1 0 0", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Relaunch();
    Load();
    Run(0.2f);
    log_->Clear();
    controller().RefreshUI(c.before[0] == '1', c.before[2] == '1');
    if (c.code == 0) {
      kit_->DeliverException("MARKER user data");
    } else {
      kit_->Deliver(c.code);
    }
    EXPECT_EQ(Screen().substr(0, 3), std::string(c.before).substr(0, 3)) << "inside the call";
    Run(0.1f);
    EXPECT_EQ(Screen().substr(0, 3), std::string(c.after).substr(0, 3));
    EXPECT_EQ(controller().admitted, c.admitted);
    EXPECT_EQ(kit_->enterGameCalls(), c.enterGame);
    EXPECT_EQ(log_->Contains("防沉迷初始化异常"), c.code == 0);
    ExpectCleanLog();
  }
}

TEST_F(StartSceneTest, StartLoadsTheMainSceneOnlyAfterAdmission) {
  Load();
  Run(0.2f);
  // Shown without the kit's 500 (as a stray change would): taps are ignored.
  controller().RefreshUI(false, true);
  Click("Canvas/GameStar");
  Run(0.1f);
  EXPECT_EQ(world().activeScene(), 0);
  EXPECT_EQ(Screen(), "0 1 0");
  // A 500 admits; a later 1030 takes it back again.
  kit_->Deliver(500);
  kit_->Deliver(1030, 0.5f);
  Run(1.f);
  controller().RefreshUI(false, true);
  Click("Canvas/GameStar");
  Run(0.1f);
  EXPECT_EQ(world().activeScene(), 0);

  kit_->Deliver(500);
  Run(0.1f);
  // Within the click's frame the handler has hidden its own object and shown
  // the text; the load it asked for first takes effect once the frame is over.
  std::string screenAfterHandler;
  world().FindPath("Canvas/GameStar")->GetComponent<eng::Button>()->AddListener([&] {
    screenAfterHandler = Screen() + " scene " + std::to_string(world().activeScene());
  });
  Click("Canvas/GameStar");
  EXPECT_EQ(screenAfterHandler, "0 0 1 scene 0");
  EXPECT_EQ(world().activeScene(), 1);
  EXPECT_NE(world().FindPath("Canvas/顶部控制Panel"), nullptr);
  EXPECT_EQ(world().Find("PlatformLoginController"), nullptr);
  ExpectCleanLog();
}

TEST_F(StartSceneTest, OverlappingSignInsReportEachAndTheLastWins) {
  sdk_->Inject(Op::CachedToken, {Outcome::Normal, 3.f});  // the check is slow
  Load();
  Run(0.2f);
  Click("Canvas/ButtonPlatform登录");  // a login alongside it
  Run(2.2f);                           // login 1 s, kit 1 s: admitted
  EXPECT_EQ(Screen(), "0 1 0");
  Run(1.f);  // the check's token arrives (the login remembered one): it hides both
  EXPECT_EQ(Screen(), "0 0 0");
  Run(1.2f);  // its own start-up is answered: admitted again
  EXPECT_EQ(Screen(), "0 1 0");
  EXPECT_EQ(kit_->startUps(), (std::vector<std::string>{kUnionId, kUnionId}));
  EXPECT_EQ(kit_->enterGameCalls(), 2);
  ExpectCleanLog();
}

TEST_F(StartSceneTest, LateResultsAfterTheSceneChangeTouchNothing) {
  SignInEarlier();
  sdk_->Inject(Op::Profile, {Outcome::Normal, 4.f});  // the check waits for its profile
  Load();
  Run(0.2f);
  kit_->Deliver(500);
  Run(0.1f);
  Click("Canvas/GameStar");
  Run(0.1f);
  ASSERT_EQ(world().activeScene(), 1);
  EXPECT_EQ(kit_->enterGameCalls(), 1);

  kit_->Deliver(1030);
  kit_->Deliver(500);
  kit_->DeliverException("late");
  Run(0.5f);
  EXPECT_EQ(kit_->enterGameCalls(), 2);  // the enter-game call of a late 500 still runs
  Run(5.f);  // the check's profile arrives: its start-up still runs, and is admitted
  EXPECT_EQ(kit_->startUps(), std::vector<std::string>{kUnionId});
  EXPECT_EQ(kit_->enterGameCalls(), 3);
  EXPECT_NE(world().FindPath("Canvas/顶部控制Panel"), nullptr);
  ExpectCleanLog();
}

TEST_F(StartSceneTest, TheSignInIsRememberedAcrossRunsAndTheSettingsWipe) {
  Load();
  Run(0.2f);
  Click("Canvas/ButtonPlatform登录");
  Run(2.5f);
  ASSERT_EQ(Screen(), "0 1 0");
  const std::string token = ReadFile(sdk_->tokenFile());
  EXPECT_EQ(token.size(), 40u);

  // Key D wipes the settings, never the sign-in.
  settings().DeleteAll();
  settings().Save();
  Relaunch(/*keepSignIn=*/true);
  Load();
  Run(1.5f);
  EXPECT_EQ(Screen(), "0 1 0");  // no login click needed
  EXPECT_EQ(sdk_->calls(),
            (std::vector<std::string>{"Init", "InitLogin", "GetCachedToken", "GetProfile"}));
  for (const std::string& line : log_->Lines()) EXPECT_EQ(line.find(token), std::string::npos);
}

}  // namespace
