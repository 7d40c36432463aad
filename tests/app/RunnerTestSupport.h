#pragma once
// Runs the swordsman executable as a child process (no shell), with some
// environment variables changed, and collects its exit code and output.
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"

extern char** environ;

namespace runner_test {

struct ProcessResult {
  int exitCode = -1;  // -1: did not exit normally
  std::string out, err;
};

using ::TempDir;

inline std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The arguments joined by spaces, to name a run in a trace.
inline std::string CommandLine(const std::vector<std::string>& args) {
  std::string shown;
  for (const auto& a : args) shown += (shown.empty() ? "" : " ") + a;
  return shown;
}

// Starts args[0] with `args`, stdin and stderr on /dev/null, stdout on `outFd`
// (/dev/null when -1); `closeFd` (when not -1) is closed in the child.
// Returns the child's pid, or -1.
inline pid_t SpawnQuiet(std::vector<std::string> args, int outFd, int closeFd) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  if (closeFd >= 0) posix_spawn_file_actions_addclose(&fa, closeFd);
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  if (outFd >= 0)
    posix_spawn_file_actions_adddup2(&fa, outFd, 1);
  else
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  return rc == 0 ? pid : -1;
}

// Runs SWORDSMAN_BINARY with `args`; `env` sets (value) or removes (nullopt) variables.
inline ProcessResult RunSwordsman(
    const std::vector<std::string>& args,
    const std::map<std::string, std::optional<std::string>>& env = {}) {
  ProcessResult r;
  TempDir io;
  const std::string outFile = (io.path() / "out").string(), errFile = (io.path() / "err").string();

  std::vector<std::string> envStore;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string kv = *e;
    const std::string key = kv.substr(0, kv.find('='));
    if (env.count(key) == 0) envStore.push_back(kv);
  }
  for (const auto& [k, v] : env)
    if (v) envStore.push_back(k + "=" + *v);
  std::vector<char*> envp;
  for (auto& s : envStore) envp.push_back(s.data());
  envp.push_back(nullptr);

  std::vector<std::string> argStore = {SWORDSMAN_BINARY};
  argStore.insert(argStore.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& s : argStore) argv.push_back(s.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&fa, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&fa);
  if (rc != 0) {
    r.err = "posix_spawn failed";
    return r;
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
  r.out = ReadAll(outFile);
  r.err = ReadAll(errFile);
  return r;
}

// An X server of its own (Xvfb on a free display), stopped at the end of its
// scope. display() is empty when Xvfb is not installed or did not start.
class XvfbServer {
 public:
  XvfbServer() {
    const char* xvfb = "/usr/bin/Xvfb";
    if (::access(xvfb, X_OK) != 0) return;
    int fds[2];
    if (::pipe(fds) != 0) return;
    const std::string fd = std::to_string(fds[1]);
    pid_ = SpawnQuiet({xvfb, "-displayfd", fd, "-screen", "0", "800x1400x24", "-nolisten", "tcp"},
                      -1, fds[0]);
    ::close(fds[1]);
    if (pid_ < 0) {
      ::close(fds[0]);
      return;
    }
    // The server writes its display number once it accepts connections.
    std::string number;
    char c = 0;
    while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~XvfbServer() { Stop(); }
  // Ends the server now (its clients lose their connection).
  void Stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
  }
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// Environment of a child with no display.
inline std::map<std::string, std::optional<std::string>> NoDisplay() {
  return {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}};
}

// The folder tests/walks/NAME of the source tree: a walk's script and save.
inline std::filesystem::path WalkDir(const std::string& name) {
  return std::filesystem::path(SWORDSMAN_SOURCE_DIR) / "tests" / "walks" / name;
}

// The run ended with `exitCode`, its error naming script line `line` and
// holding `reason`.
inline void ExpectStoppedAtLine(const ProcessResult& r, int exitCode, int line,
                                const std::string& reason) {
  EXPECT_EQ(r.exitCode, exitCode) << r.err;
  EXPECT_NE(r.err.find("line " + std::to_string(line)), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(reason), std::string::npos) << r.err;
}

// The text of `p` parsed as JSON; null when the file is missing or not JSON.
inline nlohmann::json ReadJson(const std::filesystem::path& p) {
  if (!std::filesystem::exists(p)) return nullptr;
  nlohmann::json j = nlohmann::json::parse(ReadAll(p), nullptr, false);
  return j.is_discarded() ? nlohmann::json() : j;
}

// What a walk run gives: the exit code, stdout and stderr, and the save it
// left (null when none was written).
struct WalkResult : ProcessResult {
  nlohmann::json save;
};

// How a walk run starts: in the main scene unless told otherwise; the seed and
// the seconds when set; then `more` arguments; `env` is added to the
// environment (no display, the fixture's configuration folder).
struct WalkOptions {
  bool mainScene = true;
  std::optional<unsigned> seed;
  std::string seconds;
  std::vector<std::string> more;
  std::map<std::string, std::optional<std::string>> env;
};

// A walk of tests/walks/NAME run by the executable, headless, in a temporary
// data folder that starts with copies of the walk's save.json and
// settings.json (those it has), and with a configuration folder of its own
// (empty unless written: the built-in sample values). With no name the data
// folder starts empty.
class WalkFixture {
 public:
  explicit WalkFixture(const std::string& walk = "") {
    std::filesystem::create_directories(data());
    if (walk.empty()) return;
    walk_ = WalkDir(walk);
    for (const char* file : {"save.json", "settings.json"})
      if (std::filesystem::exists(walk_ / file))
        std::filesystem::copy_file(walk_ / file, data() / file);
  }

  // The walk's folder, and a script in it.
  const std::filesystem::path& walk() const { return walk_; }
  std::filesystem::path Script(const std::string& name = "script.txt") const {
    return walk_ / name;
  }
  // The temporary folder holding the data folder, for scripts of the test's own.
  const TempDir& dir() const { return dir_; }
  std::filesystem::path data() const { return dir_.path() / "data"; }
  std::filesystem::path configHome() const { return dir_.path() / "config"; }
  nlohmann::json Save() const { return ReadJson(data() / "save.json"); }
  nlohmann::json Settings() const { return ReadJson(data() / "settings.json"); }

  // Runs `script` (the walk's own script.txt when empty).
  WalkResult Run(const std::filesystem::path& script = {}, const WalkOptions& options = {}) const {
    std::vector<std::string> args = {"--headless"};
    if (options.mainScene) args.push_back("--main-scene");
    args.insert(args.end(), {"--data-dir", data().string(), "--script",
                             (script.empty() ? Script() : script).string()});
    if (options.seed) args.insert(args.end(), {"--seed", std::to_string(*options.seed)});
    if (!options.seconds.empty()) args.insert(args.end(), {"--seconds", options.seconds});
    args.insert(args.end(), options.more.begin(), options.more.end());
    auto env = NoDisplay();
    env["XDG_CONFIG_HOME"] = configHome().string();
    for (const auto& [k, v] : options.env) env[k] = v;
    WalkResult r;
    static_cast<ProcessResult&>(r) = RunSwordsman(args, env);
    r.save = Save();
    return r;
  }
  // Runs a script of the test's own, written into the temporary folder.
  WalkResult RunText(const std::string& script, const WalkOptions& options = {}) const {
    return Run(dir_.Write("own-script.txt", script), options);
  }

 private:
  TempDir dir_;
  std::filesystem::path walk_;
};

}  // namespace runner_test
