/*
 * Ties each ad button to a count of views that is limited per day. Awake reads the stored counts,
 * InitDate finds today's day and the stored one, and 限制 then either starts a count again at 0 or
 * locks a button whose count is used up. A tap asks AdManager for an ad, and only a show that
 * succeeds reaches CountView. Both kinds share this code through Kind, whose references write
 * straight to the controller's fields.
 */
#include "ads/AdController.h"

#include <chrono>

#include "ads/AdManager.h"
#include "data/DataManager.h"
#include "platform/Config.h"
#include "platform/Http.h"
#include "platform/HttpDate.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/World.h"

namespace {

constexpr const char* kDayKey = "day";
constexpr auto kNetDateDeadline = std::chrono::milliseconds(3000);

// "次数:" + count + "/20": the total is the fixed text, whatever the limit.
std::string CountLabel(int32_t count) { return "次数:" + std::to_string(count) + "/20"; }

}  // namespace

void AdController::Awake() {
  if (eng::Button* b = btReward.get())
    b->AddListener([self = SelfRef(this)] {
      if (AdController* c = self.get()) c->OnBtReward();
    });
  if (eng::Button* b = btFull.get())
    b->AddListener([self = SelfRef(this)] {
      if (AdController* c = self.get()) c->OnBtFullAd();
    });
  if (const eng::SettingsStore* store = world().settings) {
    if (store->HasKey(kRewardKey)) reward次数 = store->GetInt(kRewardKey, reward次数);
    if (store->HasKey(kFullKey)) full次数 = store->GetInt(kFullKey, full次数);
  }
  // The counts must be read before this call, which writes them back when no day is stored, and 限制
  // must follow it because it compares the two days set here.
  InitDate();
  Reward限制();
  Full限制();
}

void AdController::InitDate() {
  const std::string date = GetNetDateTime(world().config);
  if (const auto t = eng::ParseHttpDate(date)) {
    const std::string day = eng::LocalDayOfMonth(*t);
    if (!day.empty()) day今天 = day;
  }
  // Without a date nothing is reset or written: the stored counts hold as on
  // the same day, so a failed request never gives a free reset.
  if (!day今天) eng::Debug::Log("ad limits: no network date, the stored counts are kept");
  eng::SettingsStore* store = world().settings;
  if (store == nullptr) return;
  if (store->HasKey(kDayKey)) {
    day参照 = store->GetString(kDayKey);
  } else if (day今天) {
    store->SetString(kDayKey, *day今天);
    store->SetInt(kRewardKey, reward次数);
    store->SetInt(kFullKey, full次数);
    store->Save();
  }
}

void AdController::Reward限制() { 限制(RewardKind()); }
void AdController::Full限制() { 限制(FullKind()); }

void AdController::限制(Kind kind) {
  // day参照 keeps the day read at set-up even after the first kind has stored the new one, so the
  // second kind still sees a change and resets too. On a first start it is empty, which also
  // differs from a known day such as "05", and the count starts at 0.
  if (day今天 && day参照 != day今天) {
    kind.count = 0;
    if (eng::SettingsStore* store = world().settings) {
      store->SetInt(kind.key, 0);
      store->SetString(kDayKey, *day今天);
      store->Save();
    }
  } else if (kind.count >= kind.limit) {
    if (eng::Button* b = kind.button.get()) {
      b->gameObject().SetActive(true);
      b->interactable = false;
    }
  }
  if (eng::Text* label = kind.label.get()) label->text = CountLabel(kind.count);
}

std::string AdController::GetNetDateTime(const eng::Config* config) {
  const std::optional<std::string> url = config ? config->Get("netdate.url") : std::nullopt;
  if (!url || url->empty()) return {};
  // The reply is waited for here, so Awake can be held up until the deadline.
  const eng::HttpResult result = eng::HttpGet(*url, kNetDateDeadline);
  if (!result.ok()) return {};
  return result.response->Header("Date").value_or("");
}

void AdController::OnBtReward() {
  AdManager* manager = AdManager::Instance.get();
  // A tap that could not show an ad counts nothing and keeps the button.
  if (manager == nullptr || !manager->ShowRewardAd()) return;
  CountView(RewardKind());
}

void AdController::OnBtFullAd() {
  AdManager* manager = AdManager::Instance.get();
  if (manager == nullptr || !manager->interstitalFullAd ||
      !manager->interstitalFullAd->ShowInterstitalFullAd())
    return;
  CountView(FullKind());
}

void AdController::CountView(Kind kind) {
  if (eng::Button* b = kind.button.get()) b->gameObject().SetActive(false);
  // With a limit of 20, a count of 19 becomes 20 here and the button is locked below. When
  // AdManager shows it again after the pay, it is visible but does not react.
  kind.count = AddSaturating(kind.count, 1);
  if (eng::Text* label = kind.label.get()) label->text = CountLabel(kind.count);
  if (eng::SettingsStore* store = world().settings) {
    store->SetInt(kind.key, kind.count);
    store->Save();
  }
  if (kind.count >= kind.limit)
    if (eng::Button* b = kind.button.get()) b->interactable = false;
}
