/*
 * Picks the configuration source and checks it against one table of key rules. LoadGameConfig
 * resolves the path, uses the built-in sample when there is no default file, and otherwise loads
 * the file and has BadConfigKeys list the keys that break a rule. Bad keys are only logged: the
 * configuration is still returned, so its readers must cope with absent values.
 */
#include "app/GameConfig.h"

#include <system_error>

#include "app/SampleConfig.h"
#include "platform/ComplianceKit.h"
#include "platform/DataDir.h"
#include "platform/Log.h"
#include "platform/PlatformSdk.h"

namespace app {

namespace {

bool NotEmpty(std::string_view v) { return !v.empty(); }
bool AnyText(std::string_view) { return true; }
bool IsPolicy(std::string_view v) { return eng::ParseKitPolicy(v).has_value(); }
bool IsDelay(std::string_view v) { return eng::ParseKitDelay(v).has_value(); }

struct KeyRule {
  const char* key;
  bool required;
  bool (*valid)(std::string_view);
};

// Every key the game and the stand-ins read.
constexpr KeyRule kRules[] = {
    {"platform.clientId", true, &eng::IsPlatformClientId},
    {"platform.clientToken", true, &eng::IsPlatformClientToken},
    {"platform.serverUrl", true, &eng::IsHttpsUrl},
    {"platform.region", true, &eng::IsPlatformRegion},
    {"ads.rewardId", true, &NotEmpty},
    {"ads.fullId", true, &NotEmpty},
    {"netdate.url", true, &eng::IsHttpsUrl},
    {"standin.platform.unionid", false, &AnyText},
    {"standin.kit.policy", false, &IsPolicy},
    {"standin.kit.delaySeconds", false, &IsDelay},
};

}  // namespace

std::vector<std::string> BadConfigKeys(const eng::Config& config) {
  std::vector<std::string> bad;
  for (const KeyRule& rule : kRules) {
    const std::optional<std::string> value = config.Get(rule.key);
    // An absent key is bad only if required, but a present one is checked even if optional:
    // standin.kit.policy may be left out, yet a value ParseKitPolicy refuses is listed.
    if (value ? !rule.valid(*value) : rule.required) bad.emplace_back(rule.key);
  }
  return bad;
}

std::string_view SampleConfigText() { return kSampleConfigJson; }

eng::Config LoadGameConfig(const std::optional<std::filesystem::path>& flag) {
  const std::optional<std::filesystem::path> file = eng::ResolveConfigFile(flag, kAppName);
  std::error_code ec;
  // The sample is used only when exists() answers a plain no. If the lookup itself fails, `ec` is
  // set and control goes on to the next check, as it does for a missing --config file, and the
  // result there is an empty configuration.
  if (!file || (!flag && !std::filesystem::exists(*file, ec) && !ec)) {
    eng::Debug::Log(std::string("no configuration file") +
                    (file ? " at " + file->string() : std::string()) +
                    "; using the built-in sample values");
    return eng::Config::Parse(SampleConfigText()).value_or(eng::Config{});
  }
  if (!std::filesystem::exists(*file, ec)) {
    eng::Debug::Log("config file " + file->string() + " cannot be read; running without it");
    return eng::Config{};
  }
  bool damaged = false;
  eng::Config config = eng::Config::Load(*file, &damaged);
  // A damaged file skips the key check, so its keys are not also reported as missing.
  if (damaged) return config;
  const std::vector<std::string> bad = BadConfigKeys(config);
  if (!bad.empty()) {
    std::string keys;
    for (const std::string& k : bad) keys += (keys.empty() ? "" : ", ") + k;
    eng::Debug::Log("config file " + file->string() + ": missing or malformed keys: " + keys);
  }
  return config;
}

}  // namespace app
