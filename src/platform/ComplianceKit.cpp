/*
 * Parses the policy and delay texts, and answers user start-ups from the resulting table. Init has
 * to come before StartUp, which until then only records the identifier. Results and exception
 * messages alike pass through Later, and the callback is picked when the task runs, not when it is
 * queued.
 */
#include "platform/ComplianceKit.h"

#include <charconv>
#include <cmath>

#include "platform/Task.h"
#include "platform/World.h"

namespace eng {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

std::optional<std::map<std::string, int, std::less<>>> ParseKitPolicy(std::string_view text) {
  std::map<std::string, int, std::less<>> table;
  text = Trim(text);
  while (!text.empty()) {
    const size_t comma = text.find(',');
    const std::string_view pair = Trim(text.substr(0, comma));
    // One trailing comma is accepted, as "a=1," leaves nothing to parse, but "a=1,,b=2" yields an
    // empty pair and rejects the whole text.
    text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    const size_t eq = pair.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    const std::string_view user = Trim(pair.substr(0, eq));
    const std::string_view code = Trim(pair.substr(eq + 1));
    int value = 0;
    const char* end = code.data() + code.size();
    auto [p, ec] = std::from_chars(code.data(), end, value);
    // `p != end` catches trailing characters such as "12x"; a number too large for int is caught
    // by `ec`.
    if (user.empty() || code.empty() || ec != std::errc() || p != end) return std::nullopt;
    // A user listed twice gets the last code.
    table[std::string(user)] = value;
  }
  return table;
}

std::optional<float> ParseKitDelay(std::string_view text) {
  double v = 0.0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v, std::chars_format::fixed);
  // from_chars also reads "inf" and "nan", hence the finite test. The fixed format stops at an
  // exponent, so "1e3" fails on `p != end`.
  if (text.empty() || ec != std::errc() || p != end || !std::isfinite(v) || v < 0.0 || v > 3600.0)
    return std::nullopt;
  return static_cast<float>(v);
}

ComplianceKit::ComplianceKit(World& world, std::map<std::string, int, std::less<>> policy,
                             float delaySeconds)
    : world_(world), policy_(std::move(policy)), delay_(delaySeconds) {}

void ComplianceKit::Init(const KitInitOptions& options, ResultCallback onResult,
                         ExceptionCallback onException) {
  // Both checks come before any assignment, so a refused Init leaves the earlier state as it was.
  if (failInit) throw std::invalid_argument("compliance kit: initialisation refused");
  if (options.gameId.empty()) throw std::invalid_argument("compliance kit: no game identifier");
  options_ = options;
  onResult_ = std::move(onResult);
  onException_ = std::move(onException);
  initialised_ = true;
}

void ComplianceKit::StartUp(bool /*usePlatformLogin*/, const std::string& userId) {
  startUps_.push_back(userId);
  if (!initialised_ || !answerStartUps) return;
  auto it = policy_.find(userId);
  Deliver(it == policy_.end() ? kAdmitted : it->second, delay_);
}

void ComplianceKit::Deliver(int code, float delay) {
  // The task holds a plain `this`, so the kit must outlive its queued answers.
  Later(delay, [this, code] {
    if (onResult_) onResult_(KitResult{code, {}});
  });
}

void ComplianceKit::DeliverException(std::string message, float delay) {
  Later(delay, [this, message = std::move(message)] {
    if (onException_) onException_(message);
  });
}

void ComplianceKit::Later(float delay, std::function<void()> fn) {
  PostAfter(world_, delay, std::move(fn));
}

}  // namespace eng
