/*
 * Replaces files through a synced temporary and a rename, and keeps copies of damaged files before
 * a store overwrites them. A store loads through ReadStoreObject, which reads, checks and parses,
 * and reports damage to its DamageGuard. The guard copies the file with SetAside and remembers
 * whether that worked. Before saving, the store must ask MayReplace itself, because
 * WriteFileAtomic knows nothing of the guard. TempPrefixFor is shared by the writer and
 * RemoveStaleTempFiles, so a change to the name pattern must be made in both.
 */
#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <system_error>

#include "platform/JsonDepth.h"
#include "platform/Log.h"

namespace eng {
namespace fs = std::filesystem;

namespace {

std::string ErrnoText(const char* what, int err) {
  return std::string(what) + ": " + std::strerror(err);
}

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

// Writes all of `bytes` to `fd` and fsyncs it; returns 0 or the errno.
int WriteAllAndSync(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      // The signal came before any byte was taken, so the same range is tried again.
      if (errno == EINTR) continue;
      return errno;
    }
    // write may take less than it was given: with 10 bytes left and 6 taken, the next turn offers
    // the last 4.
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  // The data must be on disk before the caller renames, or a crash could leave the final name on
  // incomplete content.
  if (::fsync(fd) != 0) return errno;
  return 0;
}

// Closes `fd`, reporting a close error (some file systems report write errors here).
int CloseChecked(int fd) { return ::close(fd) == 0 ? 0 : errno; }

std::string TempPrefixFor(const fs::path& file) { return "." + file.filename().string() + ".tmp-"; }

fs::path TempNameFor(const fs::path& file) {
  // The process id separates running instances, the counter separates calls within one, and the
  // clock bits make a clash with a leftover from an earlier process of the same id unlikely.
  static std::atomic<unsigned> counter{0};
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  std::string name = TempPrefixFor(file) + std::to_string(::getpid()) + "-" +
                     std::to_string(counter.fetch_add(1)) + "-" +
                     std::to_string(static_cast<unsigned long long>(ticks) & 0xffffffULL);
  // Same folder as the target, since rename cannot cross file systems.
  return file.parent_path() / name;
}

void SyncFolder(const fs::path& folder) {
  // A bare file name has an empty parent path, which stands for the current folder.
  int dfd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Best effort: the new file is already in place by now, so a failure here is not reported.
  if (dfd < 0) return;
  ::fsync(dfd);
  ::close(dfd);
}

std::string UtcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
  return buf;
}

}  // namespace

bool WriteFileAtomic(const fs::path& file, std::string_view bytes, std::string* error) {
  // True for an empty path and for one that ends in a slash, such as "saves/".
  if (file.filename().empty()) {
    SetError(error, "no file name");
    return false;
  }
  // The replacement gets the mode of the file it replaces; a new file is 0600.
  struct stat old {};
  // The mask drops the file type bits: 0100644 becomes 0644.
  const mode_t mode = ::stat(file.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0600;
  fs::path temp;
  int fd = -1;
  // A name clash with a leftover temporary file is retried with a new name.
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temp = TempNameFor(file);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // Only a name clash is worth another attempt; any other error would come back with each new
    // name.
    if (fd < 0 && errno != EEXIST) {
      SetError(error, ErrnoText("cannot create temporary file", errno));
      return false;
    }
  }
  if (fd < 0) {
    SetError(error, "cannot create temporary file: name clash");
    return false;
  }
  int err = ::fchmod(fd, mode) == 0 ? 0 : errno;  // exact, whatever the umask
  if (err == 0) err = WriteAllAndSync(fd, bytes);
  // Closed even after a failed write, so the descriptor does not leak; the earlier error is the
  // one reported.
  int close_err = CloseChecked(fd);
  if (err == 0) err = close_err;
  if (err != 0) {
    ::unlink(temp.c_str());
    SetError(error, ErrnoText("cannot write temporary file", err));
    return false;
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    // Saved first, because unlink may overwrite errno.
    err = errno;
    ::unlink(temp.c_str());
    SetError(error, ErrnoText("cannot replace file", err));
    return false;
  }
  // The rename is a change to the folder, so the folder needs its own fsync to make it durable.
  SyncFolder(file.parent_path());
  return true;
}

int RemoveStaleTempFiles(const fs::path& file) {
  const std::string prefix = TempPrefixFor(file);
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  int removed = 0;
  std::error_code ec;
  // An unreadable folder or a failed step sets `ec` and ends the loop; the count so far is still
  // returned.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
    // "<pid>-<n>-<stamp>": three runs of digits, as TempNameFor makes them.
    const std::string rest = name.substr(prefix.size());
    int dashes = 0;
    bool digits = true, empty = false;
    size_t runStart = 0;
    // Runs one step past the end so that the last run is checked too, without counting a dash.
    // "12-0-99" passes with two dashes; "12--99" fails because its middle run is empty.
    for (size_t i = 0; i <= rest.size(); ++i) {
      if (i == rest.size() || rest[i] == '-') {
        empty = empty || i == runStart;
        if (i < rest.size()) ++dashes;
        runStart = i + 1;
      } else if (rest[i] < '0' || rest[i] > '9') {
        digits = false;
      }
    }
    if (!digits || empty || dashes != 2) continue;
    // A writer that still runs (another instance in the middle of a save) keeps its file.
    const long pid = std::strtol(rest.c_str(), nullptr, 10);
    // Signal 0 delivers nothing and only tests for the process. Files with this process's own id
    // count as leftovers, so this must not run while another thread here is saving the same file.
    if (pid > 0 && pid != ::getpid() && ::kill(static_cast<pid_t>(pid), 0) == 0) continue;
    // Kept apart from `ec`, so that one file that cannot be removed does not end the scan.
    std::error_code rm;
    if (it->is_regular_file(rm) && fs::remove(it->path(), rm)) {
      ++removed;
      Debug::Log("removed " + it->path().string() + ", left by an interrupted save");
    }
  }
  return removed;
}

std::optional<std::string> ReadFile(const fs::path& file) {
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string out;
  char buf[64 * 1024];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    // A folder can be opened read-only but not read, so it ends up here.
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return out;
}

std::optional<fs::path> SetAside(const fs::path& file, std::string_view reason) {
  auto fail = [&](const std::string& why) -> std::optional<fs::path> {
    Debug::Log("could not set aside " + file.string() + " (" + std::string(reason) + "): " + why);
    return std::nullopt;
  };
  // Read in full before any copy is created, so an unreadable source leaves no empty copy behind.
  std::optional<std::string> bytes = ReadFile(file);
  if (!bytes) return fail(ErrnoText("cannot read it", errno));

  const std::string base = file.filename().string() + ".bad-" + UtcStamp();
  for (int n = 0; n < 10000; ++n) {
    fs::path copy = file.parent_path() / (n == 0 ? base : base + "-" + std::to_string(n));
    // O_EXCL: an existing copy is never opened, let alone overwritten.
    int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return fail(ErrnoText("cannot create copy", errno));
    }
    int err = WriteAllAndSync(fd, *bytes);
    int close_err = CloseChecked(fd);
    if (err == 0) err = close_err;
    if (err != 0) {
      ::unlink(copy.c_str());
      return fail(ErrnoText("cannot write copy", err));
    }
    SyncFolder(file.parent_path());
    Debug::Log("set aside " + file.string() + " as " + copy.string() + ": " + std::string(reason));
    // Reached only after the content was written, synced and closed without error; DamageGuard
    // takes a returned path as proof of a complete copy.
    return copy;
  }
  return fail("too many earlier copies");
}

void DamageGuard::Damaged(const fs::path& file, std::string_view reason) {
  damaged_ = true;
  // Further reports make no second copy until Reset; after a failed copy, each report tries again.
  if (!copied_) copied_ = SetAside(file, reason).has_value();
}

bool DamageGuard::MayReplace(const fs::path& file) {
  if (!damaged_ || copied_) return true;
  std::error_code ec;
  // An error while probing does not count as gone; the code then goes on to try a copy.
  if (!fs::exists(file, ec) && !ec) return true;  // gone: nothing left to keep
  copied_ = SetAside(file, "damaged file, before replacing it").has_value();
  if (!copied_)
    Debug::Log("kept " + file.string() +
               " as it is: it is damaged and no copy of it could be made");
  return copied_;
}

StoreObject ReadStoreObject(const fs::path& file, std::string_view what, DamageGuard& guard) {
  StoreObject result;
  // Returns `result` with its object still the empty default, since that is assigned only after
  // the last check.
  auto damaged = [&](std::string_view why) {
    guard.Damaged(file, std::string(what) + ": " + std::string(why));
    result.damaged = true;
    return result;
  };
  std::optional<std::string> bytes = ReadFile(file);
  if (!bytes) {
    std::error_code ec;
    // Probed only after the read failed, to tell a missing file from an unreadable one.
    if (!fs::exists(file, ec) && !ec) return result;  // first run: no file yet
    return damaged("cannot be read");
  }
  // Measured on the raw text, so a document that is too deep is never built.
  if (JsonNestingDepth(*bytes, kMaxJsonDepth) > kMaxJsonDepth)
    return damaged("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
  nlohmann::json doc = nlohmann::json::parse(*bytes, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) return damaged("not valid JSON");
  if (!doc.is_object()) return damaged("not a JSON object");
  result.object = std::move(doc);
  return result;
}

}  // namespace eng
