#pragma once
// Whole-file helpers for the stores: atomic replace, plain read, and keeping a
// byte-for-byte copy of a damaged file before the store starts over.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Writes `bytes` to a uniquely named temporary file in the target's folder
// (".<name>.tmp-<pid>-<n>-<stamp>"), flushes and fsyncs it, then renames it
// over `file` (and fsyncs the folder). The replaced file keeps the mode it
// had; a new file is private to the user (0600). On any failure the
// temporary file is removed, an existing `file` is left untouched, and false
// is returned with a short reason in `*error` (if given).
bool WriteFileAtomic(const std::filesystem::path& file, std::string_view bytes,
                     std::string* error = nullptr);

// Removes the temporary files that an interrupted WriteFileAtomic of `file`
// left in its folder: names of exactly that pattern only, and not those of a
// process that is still running. Returns how many were removed.
int RemoveStaleTempFiles(const std::filesystem::path& file);

// The whole content of `file`, or nullopt when it is missing or cannot be read
// (including when it is a folder).
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Copies `file` byte for byte (mode 0600) to `<name>.bad-<UTC YYYYMMDDTHHMMSSZ>` in the same
// folder; when that name is taken, `-1`, `-2`, … are appended, so an earlier copy
// is never overwritten. Writes one debug-log line naming the file, the copy and
// `reason`. Returns the copy's path, or nullopt (also logged) if copying failed.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file,
                                              std::string_view reason);

// Keeps a store from replacing a damaged file of which no copy exists yet.
// The store reports the damage with Damaged(), which sets the file aside once;
// before each replace it asks MayReplace(), which retries a copy that failed
// and, while there is none, refuses with a log line, so the file is never lost.
class DamageGuard {
 public:
  void Reset() { damaged_ = copied_ = false; }
  void Damaged(const std::filesystem::path& file, std::string_view reason);
  bool MayReplace(const std::filesystem::path& file);
  // The file was damaged and a copy of it has been made.
  bool setAside() const { return damaged_ && copied_; }

 private:
  bool damaged_ = false;
  bool copied_ = false;
};

// What a store finds in its file (see ReadStoreObject).
struct StoreObject {
  nlohmann::json object = nlohmann::json::object();  // always a JSON object
  bool damaged = false;  // the file was damaged; `guard` has it set aside
};

// Reads a store's file that must hold one JSON object. A missing file gives an
// empty object. A file that cannot be read, is not JSON, is nested deeper than
// kMaxJsonDepth or is not an object is
// set aside with a reason starting with `what` (e.g. "damaged save file"), and
// an empty object is returned. The damage is reported to `guard`.
StoreObject ReadStoreObject(const std::filesystem::path& file, std::string_view what,
                            DamageGuard& guard);

}  // namespace eng
