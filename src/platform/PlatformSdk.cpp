/*
 * Runs the sign-in flow on this machine. Init has to succeed before InitLogin, and InitLogin
 * before a login can complete with a token; the token file then links the calls, written by Login
 * and read by GetCachedToken and GetProfile. These three hand their work to Complete, which
 * applies an injected fault and posts the work with a delay, so checks inside a lambda fail
 * through the task, not at the call. Each public step is logged in calls_ before a check can
 * throw.
 */
#include "platform/PlatformSdk.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/AtomicFile.h"
#include "platform/World.h"

namespace eng {

namespace {

bool IsLowerOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }
bool IsLetterOrDigit(char c) { return IsLowerOrDigit(c) || (c >= 'A' && c <= 'Z'); }

// A fresh token: 40 letters and digits from the system's entropy source (not
// the game's seeded random source, which must stay reproducible).
std::string NewToken() {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device device;
  // Both bounds are inclusive and sizeof counts the terminating NUL: 62 characters give 63, so the
  // last index is 61.
  std::uniform_int_distribution<size_t> pick(0, sizeof kAlphabet - 2);
  std::string token(40, ' ');
  for (char& c : token) c = kAlphabet[pick(device)];
  return token;
}

}  // namespace

bool IsPlatformClientId(std::string_view v) {
  return v.size() == 18 && std::all_of(v.begin(), v.end(), IsLowerOrDigit);
}

bool IsPlatformClientToken(std::string_view v) {
  return v.size() == 40 && std::all_of(v.begin(), v.end(), IsLetterOrDigit);
}

bool IsHttpsUrl(std::string_view v) {
  constexpr std::string_view kScheme = "https://";
  if (v.substr(0, kScheme.size()) != kScheme || v.size() == kScheme.size()) return false;
  if (v[kScheme.size()] == '/') return false;  // no host
  return std::none_of(v.begin(), v.end(), [](char c) {
    // Without the cast, bytes from 0x80 up could be negative and would count as control characters
    // where char is signed.
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
  });
}

bool IsPlatformRegion(std::string_view v) { return v == "mainland" || v == "overseas"; }

PlatformSdk::PlatformSdk(World& world, std::string unionId)
    : world_(world), unionId_(std::move(unionId)) {}

std::filesystem::path PlatformSdk::tokenFile() const { return world_.dataDir / kTokenFileName; }

void PlatformSdk::Init(const PlatformSdkConfig& config) {
  calls_.emplace_back("Init");
  if (started_) throw PlatformException("platform start-up: already started");
  // The order must match kPlatformConfigKeys, since the index of a failed check picks the key. A
  // bad client ID and region are reported as "platform.clientId, platform.region".
  const bool ok[] = {IsPlatformClientId(config.clientId), IsPlatformClientToken(config.clientToken),
                     IsHttpsUrl(config.serverUrl), IsPlatformRegion(config.region)};
  std::string bad;
  for (size_t i = 0; i < std::size(ok); ++i)
    if (!ok[i]) bad += (bad.empty() ? "" : ", ") + std::string(kPlatformConfigKeys[i]);
  if (!bad.empty()) throw PlatformException("platform start-up: missing or malformed " + bad);
  // Reached only with four well-formed values, so a refused Init leaves started_ false and can be
  // repeated.
  config_ = config;
  started_ = true;
}

void PlatformSdk::InitLogin(const std::string& clientId) {
  calls_.emplace_back("InitLogin");
  RequireStarted("login initialisation");
  if (clientId != config_.clientId)
    throw PlatformException("login initialisation: not the client ID of the start-up");
  loginClientId_ = clientId;
  loginReady_ = true;
}

void PlatformSdk::RequireStarted(const char* what) const {
  if (!started_) throw PlatformException(std::string(what) + ": the SDK is not started");
}

template <class T>
Task<T> PlatformSdk::Complete(Op op, float delay, std::function<T()> produce) {
  const Fault fault = faults_.count(op) ? faults_.at(op) : Fault{};
  if (fault.outcome == Outcome::SyncThrow) throw PlatformException("the SDK refused the call");
  TaskCompletionSource<T> source;
  // Nothing is posted, so produce and its side effects never run: a Login with this fault writes
  // no token file.
  if (fault.outcome == Outcome::NoCompletion) return source.task();
  // The outcome is captured by value, so a later Inject does not change a call already under way.
  auto finish = [source, outcome = fault.outcome, produce = std::move(produce)]() mutable {
    switch (outcome) {
      case Outcome::SdkError:
        source.SetException(PlatformException("the platform reported an error"));
        return;
      case Outcome::OtherError:
        source.SetException(std::runtime_error("the connection was reset"));
        return;
      default:
        break;
    }
    try {
      source.SetResult(produce());
    } catch (...) {
      source.SetException(std::current_exception());
    }
  };
  // Completions arrive through the main-thread queue, after the delay.
  PostAfter(world_, delay + fault.delaySeconds, std::move(finish));
  return source.task();
}

Task<std::string> PlatformSdk::Login() {
  calls_.emplace_back("Login");
  // loginReady_ is read when the delay has passed, so an InitLogin made in the meantime still
  // counts. The lambda holds a plain `this`: the SDK object must outlive the pending completion.
  return Complete<std::string>(Op::Login, kLoginSeconds, [this] {
    if (!loginReady_) throw PlatformException("login: the login is not initialised");
    std::string token = NewToken();
    if (!WriteFileAtomic(tokenFile(), token))
      throw PlatformException("login: the sign-in cannot be remembered");
    return token;
  });
}

Task<std::string> PlatformSdk::GetCachedToken() {
  calls_.emplace_back("GetCachedToken");
  return Complete<std::string>(Op::CachedToken, 0.f, [this] {
    RequireStarted("cached token");
    std::optional<std::string> token = ReadFile(tokenFile());
    // The content is checked as well as the presence, so a cut-off file counts as no sign-in.
    if (!token || !IsPlatformClientToken(*token))
      throw PlatformException("cached token: no earlier sign-in");
    return *token;
  });
}

Task<PlatformProfile> PlatformSdk::GetProfile() {
  calls_.emplace_back("GetProfile");
  return Complete<PlatformProfile>(Op::Profile, 0.f, [this] {
    RequireStarted("profile");
    // Tested before the override, so a profile set by SetProfileJson still needs a token file.
    if (!ReadFile(tokenFile())) throw PlatformException("profile: not signed in");
    if (overrideProfile_) return PlatformProfile{profileJson_};
    return PlatformProfile{nlohmann::json{{"unionid", unionId_}}.dump()};
  });
}

}  // namespace eng
