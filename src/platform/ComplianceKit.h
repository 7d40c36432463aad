#pragma once
// The platform's anti-addiction compliance kit as this machine has it: a
// local stand-in that answers each user start-up with a code from a policy
// table, after a delay of game time, through the main-thread queue. It keeps
// its callbacks for the app's life.
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class World;

// "user-2=1030,user-9=9002": user identifier to code; nullopt when malformed.
// An empty text is an empty table.
std::optional<std::map<std::string, int, std::less<>>> ParseKitPolicy(std::string_view text);

// A finite decimal number of seconds from 0 to 3600; nullopt otherwise.
std::optional<float> ParseKitDelay(std::string_view text);

// One decision of the kit; only the code matters to the game.
struct KitResult {
  int code = 0;
  std::string extra;
};

struct KitInitOptions {
  std::string gameId;
  bool useTimeLimit = false;
  bool usePaymentLimit = false;
  bool showSwitchAccount = false;
};

class ComplianceKit {
 public:
  static constexpr int kAdmitted = 500;
  static constexpr float kDefaultDelaySeconds = 1.f;

  using ResultCallback = std::function<void(const KitResult&)>;
  using ExceptionCallback = std::function<void(const std::string& message)>;

  // `policy`: the code for each listed user (an unlisted user gets 500).
  ComplianceKit(World& world, std::map<std::string, int, std::less<>> policy,
                float delaySeconds = kDefaultDelaySeconds);
  ComplianceKit(const ComplianceKit&) = delete;
  ComplianceKit& operator=(const ComplianceKit&) = delete;

  // Keeps the callbacks; throws std::invalid_argument without a game id.
  void Init(const KitInitOptions& options, ResultCallback onResult, ExceptionCallback onException);
  // Decides for `userId`: the result callback gets its code after the delay.
  // Before Init the exception callback is all there is, so nothing happens.
  void StartUp(bool usePlatformLogin, const std::string& userId);
  // The player entered the game.
  void EnterGame() { ++enterGameCalls_; }

  // ---- For tests ---------------------------------------------------------
  // A result or an exception message delivered through the queue after
  // `delay` game seconds, as if the kit had decided so.
  void Deliver(int code, float delay = 0.f);
  void DeliverException(std::string message, float delay = 0.f);
  // When set, Init throws.
  bool failInit = false;
  // When cleared, start-ups get no answer.
  bool answerStartUps = true;
  int enterGameCalls() const { return enterGameCalls_; }
  bool initialised() const { return initialised_; }
  const KitInitOptions& initOptions() const { return options_; }
  // The user identifiers of the start-ups, in order.
  const std::vector<std::string>& startUps() const { return startUps_; }

 private:
  void Later(float delay, std::function<void()> fn);

  World& world_;
  std::map<std::string, int, std::less<>> policy_;
  float delay_;
  KitInitOptions options_;
  ResultCallback onResult_;
  ExceptionCallback onException_;
  bool initialised_ = false;
  int enterGameCalls_ = 0;
  std::vector<std::string> startUps_;
};

}  // namespace eng
