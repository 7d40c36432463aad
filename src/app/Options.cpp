/*
 * Turns the command line into an Options value or the first error found. ParseOptions walks the
 * arguments once, taking switches alone and other options with the argument after them, and checks
 * the --screenshot and --at pair only at the end, so their order is free. The number parsers
 * accept an argument only if all of it is a number.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/Excerpt.h"

namespace app {

namespace {

// from_chars takes no blanks and no sign for an unsigned type, and `p == end` refuses a tail:
// "-1", " 7" and "12x" all fail. 18446744073709551616 is one past the 64-bit range and fails
// through `ec`.
bool ParseSeed(std::string_view s, uint64_t& out) {
  if (s.empty()) return false;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

// A finite, non-negative decimal number of seconds.
bool ParseSeconds(std::string_view s, double& out) {
  if (s.empty()) return false;
  const char* end = s.data() + s.size();
  // The fixed format reads no exponent: for "1e3" it stops after the 1, so `p` is not at the end
  // and the text is refused.
  auto [p, ec] = std::from_chars(s.data(), end, out, std::chars_format::fixed);
  // from_chars also reads "inf" and "nan", so the finite check is needed.
  return ec == std::errc() && p == end && std::isfinite(out) && out >= 0.0;
}

}  // namespace

// The default of 60 seconds and the exit codes are spelled out here; keep them in step with the
// constants in Options.h.
std::string Usage() {
  return "usage: swordsman [--headless] [--data-dir DIR] [--seed N] [--seconds S]\n"
         "                 [--script FILE] [--screenshot FILE --at SECONDS] [--main-scene]\n"
         "                 [--config FILE]\n"
         "       swordsman --help\n"
         "\n"
         "  --headless         run without a window, fixed 1/60 s frames, as fast as possible\n"
         "  --data-dir DIR     folder of the saved game and the settings\n"
         "  --seed N           seed of the random source (default 1)\n"
         "  --seconds S        stop after S seconds of real time (headless default 60)\n"
         "  --script FILE      input script, one action a line (AT in seconds):\n"
         "                     'AT click PATH', 'AT show PATH', 'AT wait PATH',\n"
         "                     'AT scroll PATH N', 'AT tap [X Y]', 'AT key K',\n"
         "                     'AT pause', 'AT resume', 'AT quit' (see the README)\n"
         "  --screenshot FILE  run to the moment --at SECONDS, write that frame as PNG, quit\n"
         "  --main-scene       boot straight into the main scene\n"
         "  --config FILE      configuration file (default: ~/.config/swordsman/config.json)\n"
         "  --help             print this text\n"
         "\n"
         "exit codes: 0 done, 1 failure (no display, no font, boot or write error),\n"
         "            2 bad command line or script, 3 a script action could not be done\n";
}

ParsedOptions ParseOptions(std::span<const std::string_view> args) {
  ParsedOptions r;
  Options& o = r.options;
  // Needed because 0 is both the default of `at` and a valid moment, so the value can't show
  // whether --at was given.
  bool haveAt = false;
  auto fail = [&r](std::string msg) {
    r.status = ParsedOptions::Status::Error;
    r.error = std::move(msg);
    return r;
  };

  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view a = args[i];
    if (a == "--help" || a == "-h") {
      // Help ends the parse at once, so later mistakes go unreported; an error before it wins.
      r.status = ParsedOptions::Status::Help;
      return r;
    }
    if (a == "--headless") {
      o.headless = true;
      continue;
    }
    if (a == "--main-scene") {
      o.mainScene = true;
      continue;
    }
    // A new option with a value must be added here as well as to the branches below, or it is
    // refused as unknown.
    const bool takesValue = a == "--data-dir" || a == "--seed" || a == "--seconds" ||
                            a == "--script" || a == "--screenshot" || a == "--at" ||
                            a == "--config";
    if (!takesValue) return fail("unknown option '" + eng::Excerpt(a) + "'");
    if (i + 1 >= args.size()) return fail(std::string(a) + " needs a value");
    // The next argument is taken whatever it looks like: "--script --headless" names a file
    // "--headless". If an option is repeated, the last value wins.
    const std::string_view v = args[++i];
    if (a == "--data-dir" || a == "--script" || a == "--screenshot" || a == "--config") {
      // An empty path means "not given" in Options, so an explicit empty value is refused instead
      // of being silently ignored.
      if (v.empty()) return fail(std::string(a) + " needs a non-empty value");
      const std::filesystem::path p{std::string(v)};
      if (a == "--data-dir") o.dataDir = p;
      if (a == "--script") o.script = p;
      if (a == "--screenshot") o.screenshot = p;
      if (a == "--config") o.configFile = p;
    } else if (a == "--seed") {
      if (!ParseSeed(v, o.seed))
        return fail("--seed needs a whole number, got '" + eng::Excerpt(v) + "'");
    } else {
      double s = 0.0;
      if (!ParseSeconds(v, s))
        return fail(std::string(a) + " needs a non-negative number of seconds, got '" +
                    eng::Excerpt(v) + "'");
      if (a == "--seconds") o.seconds = s;
      if (a == "--at") {
        o.at = s;
        haveAt = true;
      }
    }
  }
  if (!o.screenshot.empty() && !haveAt) return fail("--screenshot needs --at SECONDS");
  if (o.screenshot.empty() && haveAt) return fail("--at needs --screenshot FILE");
  return r;
}

}  // namespace app
