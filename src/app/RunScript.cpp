/*
 * Reads an input script and turns each line into a ScriptAction, or the whole script into one
 * error. LoadRunScript reads the file up to a size limit and passes the text to ParseRunScript,
 * which splits it into lines; ParseLine takes the time and the verb, and ParseVerb the arguments.
 * The inner parsers return a reason, empty on success, to which the line number and then the file
 * name are added on the way out.
 */
#include "app/RunScript.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/Excerpt.h"
#include "platform/Ui.h"

namespace app {

namespace {

// Holds '\r' so that files with CRLF line ends parse the same. '\n' is absent because lines are
// already split when this is used.
constexpr std::string_view kBlank = " \t\r\f\v";

std::string_view Trim(std::string_view s) {
  const size_t b = s.find_first_not_of(kBlank);
  if (b == std::string_view::npos) return {};
  const size_t e = s.find_last_not_of(kBlank);
  return s.substr(b, e - b + 1);
}

// Splits off the first blank-separated word; `rest` gets what follows, trimmed.
std::string_view NextWord(std::string_view s, std::string_view& rest) {
  s = Trim(s);
  const size_t e = s.find_first_of(kBlank);
  if (e == std::string_view::npos) {
    rest = {};
    return s;
  }
  rest = Trim(s.substr(e));
  return s.substr(0, e);
}

// Decodes each character to check its value as well as its byte pattern. For E4 BF A1, `cp` starts
// at 4, becomes 0x13F and then 0x4FE1, which is at least `min` 0x800 and so accepted.
bool ValidUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t n = 0;
    unsigned min = 0;
    unsigned cp = 0;
    // A zero byte is refused although UTF-8 allows it.
    if (c == 0) return false;
    if (c < 0x80) {
      ++i;
      continue;
    }
    if ((c & 0xE0) == 0xC0) {
      n = 1;
      min = 0x80;
      cp = c & 0x1Fu;
    } else if ((c & 0xF0) == 0xE0) {
      n = 2;
      min = 0x800;
      cp = c & 0x0Fu;
    } else if ((c & 0xF8) == 0xF0) {
      n = 3;
      min = 0x10000;
      cp = c & 0x07u;
    } else {
      return false;
    }
    for (size_t k = 1; k <= n; ++k) {
      // The text ends in the middle of a character.
      if (i + k >= s.size()) return false;
      const auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // `min` catches overlong forms: C0 AF decodes to 0x2F, which fits in one byte. Surrogates and
    // values above 0x10FFFF are not characters either.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += n + 1;
  }
  return true;
}

// Refuses exponents, signs that make the value negative, trailing text, "inf" and "nan", so a time
// can be compared with the run's clock without further checks.
bool ParseTime(std::string_view s, double& out) {
  if (s.empty()) return false;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out, std::chars_format::fixed);
  return ec == std::errc() && p == end && std::isfinite(out) && out >= 0.0;
}

// Outside text in an error: bounded, control characters escaped.
std::string Quoted(std::string_view s) { return "'" + eng::Excerpt(s) + "'"; }

// Unlike ParseTime this lets negative numbers through: scroll needs them for its direction, and
// ParseTapPoint does its own range check.
bool ParseCoordinate(std::string_view s, float& out) {
  if (s.empty()) return false;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out, std::chars_format::fixed);
  return ec == std::errc() && p == end && std::isfinite(out);
}

// "" is the canvas' centre; else "X Y" inside the reference canvas.
std::string ParseTapPoint(std::string_view arg, float& x, float& y) {
  if (arg.empty()) {
    x = eng::kReferenceWidth / 2.f;
    y = eng::kReferenceHeight / 2.f;
    return {};
  }
  std::string_view rest;
  const std::string_view xs = NextWord(arg, rest);
  std::string_view extra;
  const std::string_view ys = NextWord(rest, extra);
  // With a single number `ys` is empty, which ParseCoordinate refuses, so one check covers too few
  // words, too many and malformed ones.
  if (!extra.empty() || !ParseCoordinate(xs, x) || !ParseCoordinate(ys, y))
    return "tap takes nothing or two decimal numbers X Y, got " + Quoted(arg);
  // The edges count as inside. The message spells out the canvas size and must follow the two
  // constants.
  if (x < 0.f || x > eng::kReferenceWidth || y < 0.f || y > eng::kReferenceHeight)
    return "tap point " + Quoted(arg) + " is off the 1080 x 1920 canvas";
  return {};
}

// Fills a's kind and arguments from the verb and what follows it; returns
// why the line is refused, or "" when it is taken.
std::string ParseVerb(std::string_view verb, std::string_view arg, ScriptAction& a) {
  using Kind = ScriptAction::Kind;
  if (verb == "click" || verb == "show" || verb == "wait") {
    if (arg.empty()) return std::string(verb) + " needs an object path";
    a.kind = verb == "click" ? Kind::Click : verb == "show" ? Kind::Show : Kind::Wait;
    // The rest of the line is the path, so it may hold blanks without quotes.
    a.path = std::string(arg);
    return {};
  }
  if (verb == "scroll") {
    // The path may hold blanks: the notches are the last word.
    const size_t cut = arg.find_last_of(kBlank);
    // For "Canvas/My List -2" the cut is the last blank: the path is "Canvas/My List" and the
    // notches "-2". With no blank at all both parts stay empty and the line is refused.
    const std::string_view path = cut == std::string_view::npos ? "" : Trim(arg.substr(0, cut));
    const std::string_view notches = cut == std::string_view::npos ? "" : arg.substr(cut + 1);
    if (path.empty() || !ParseCoordinate(notches, a.notches) || a.notches == 0.f)
      return "scroll needs an object path and a non-zero number of wheel notches, got " +
             Quoted(arg);
    a.kind = Kind::Scroll;
    a.path = std::string(path);
    return {};
  }
  if (verb == "tap") {
    a.kind = Kind::Tap;
    return ParseTapPoint(arg, a.x, a.y);
  }
  if (verb == "key") {
    const bool letter =
        arg.size() == 1 && ((arg[0] >= 'a' && arg[0] <= 'z') || (arg[0] >= 'A' && arg[0] <= 'Z'));
    if (!letter) return "key needs a single letter, got " + Quoted(arg);
    a.kind = Kind::Key;
    // Capitals are folded to lower case, so "K" and "k" give the same key.
    a.key = arg[0] >= 'A' && arg[0] <= 'Z' ? arg[0] - 'A' + 'a' : arg[0];
    return {};
  }
  if (verb == "pause" || verb == "resume" || verb == "quit") {
    if (!arg.empty()) return std::string(verb) + " takes no argument, got " + Quoted(arg);
    a.kind = verb == "pause" ? Kind::Pause : verb == "resume" ? Kind::Resume : Kind::Quit;
    return {};
  }
  return "unknown action " + Quoted(verb) +
         " (expected click, show, wait, scroll, tap, key, pause, resume or quit)";
}

// One non-blank, non-comment line: "AT VERB [ARGS]".
std::string ParseLine(std::string_view line, ScriptAction& a) {
  if (!ValidUtf8(line)) return "not valid UTF-8 text";
  std::string_view rest;
  const std::string_view atWord = NextWord(line, rest);
  if (!ParseTime(atWord, a.at))
    return "expected a time in seconds (a non-negative decimal number), got " + Quoted(atWord);
  std::string_view arg;
  const std::string_view verb = NextWord(rest, arg);
  if (verb.empty()) return "missing action after the time";
  return ParseVerb(verb, arg, a);
}

}  // namespace

RunScript ParseRunScript(std::string_view text) {
  RunScript script;
  // Editors may start a UTF-8 file with a byte-order mark; it is not part of line 1.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  int lineNo = 0;
  size_t pos = 0;
  // A last line without a newline is still read, as `nl` then becomes the text's size. `pos` ends
  // one past the size, which stops the loop.
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    if (nl == std::string_view::npos) nl = text.size();
    const std::string_view line = Trim(text.substr(pos, nl - pos));
    pos = nl + 1;
    ++lineNo;
    // Skipped lines have already been counted, so reported numbers match those in an editor.
    if (line.empty() || line.front() == '#') continue;
    ScriptAction a;
    a.line = lineNo;
    if (std::string why = ParseLine(line, a); !why.empty()) {
      // Dropping the lines already parsed means a bad script yields no actions at all, never its
      // first half.
      script.actions.clear();
      script.error = "line " + std::to_string(lineNo) + ": " + why;
      return script;
    }
    script.actions.push_back(std::move(a));
  }
  return script;
}

RunScript LoadRunScript(const std::filesystem::path& file, const std::function<bool()>& stop) {
  RunScript r;
  const std::string name = eng::Excerpt(file.string(), 1024);
  const auto fail = [&](const std::string& why) {
    r.actions.clear();
    r.error = name + ": " + why;
    return r;
  };
  // A blocking open or read (a FIFO with no writer yet) returns on a signal;
  // a stop request then ends the wait.
  const auto stopped = [&] {
    // Must be called straight after the failed call, while errno is still its own. An interruption
    // without a stop request returns false, and the callers then retry.
    if (errno != EINTR || !stop || !stop()) return false;
    r.stopped = true;
    return true;
  };
  std::error_code ec;
  // On Linux open() succeeds on a directory and only the read fails; this refuses it up front. The
  // `ec` form does not throw, so a missing file is left for open() to report.
  if (std::filesystem::is_directory(file, ec)) return fail("cannot read the script file");
  int fd = -1;
  while ((fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC)) < 0) {
    if (stopped()) return fail("stopped while waiting for the script file");
    if (errno != EINTR) return fail("cannot read the script file");
  }
  // Read in chunks up to a bound, so that an endless source (a device, a
  // pipe that never closes its end) gives an error instead of exhausting memory.
  std::string text;
  char buf[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (stopped()) {
        ::close(fd);
        return fail("stopped while waiting for the script file");
      }
      if (errno == EINTR) continue;
      ::close(fd);
      return fail("cannot read the script file");
    }
    if (n == 0) break;
    text.append(buf, static_cast<size_t>(n));
    // Checked after each chunk, so the text passes the limit by at most one buffer; a file of
    // exactly the limit is accepted.
    if (text.size() > kMaxScriptBytes) {
      ::close(fd);
      return fail("the script file is larger than " + std::to_string(kMaxScriptBytes >> 20) +
                  " MiB");
    }
  }
  ::close(fd);
  r = ParseRunScript(text);
  // Gives "FILE: line N: why", the form ScriptPlayer uses for errors while the script runs.
  if (!r.ok()) r.error = name + ": " + r.error;
  return r;
}

}  // namespace app
