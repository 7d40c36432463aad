/*
 * Mirrors one JSON object between memory and a file: Load fills it, Get and Exists look keys up in
 * it, and Write swaps in new content only after the file has been written. Load resets the damage
 * guard that Write asks before it replaces the file.
 */
#include "platform/SaveFile.h"

#include <string>

#include "platform/AtomicFile.h"
#include "platform/Log.h"

namespace eng {

SaveFile::SaveFile(std::filesystem::path file) : file_(std::move(file)) {}

void SaveFile::Load() {
  guard_.Reset();
  RemoveStaleTempFiles(file_);
  StoreObject read = ReadStoreObject(file_, "damaged save file", guard_);
  object_ = std::move(read.object);
}

bool SaveFile::Exists(std::string_view key) const { return Get(key) != nullptr; }

const nlohmann::json* SaveFile::Get(std::string_view key) const {
  auto it = object_.find(std::string(key));
  return it == object_.end() ? nullptr : &*it;
}

void SaveFile::SetAside(std::string_view reason) { guard_.Damaged(file_, reason); }

bool SaveFile::Write(const nlohmann::json& object, std::string* error) {
  auto fail = [&](const std::string& why) {
    Debug::Log("could not write save file " + file_.string() + ": " + why);
    if (error) *error = file_.string() + ": " + why;
    return false;
  };
  if (!object.is_object()) return fail("content is not a JSON object");
  if (!guard_.MayReplace(file_)) return fail("the damaged file could not be set aside");
  std::string text;
  try {
    // The dump uses the strict error handler, which throws on ill-formed UTF-8, so bad text is
    // caught here while the old file is still in place.
    text = object.dump(2, ' ', /*ensure_ascii=*/false) + "\n";
  } catch (const nlohmann::json::exception&) {
    return fail("content holds text that is not valid UTF-8");
  }
  std::string why;
  if (!WriteFileAtomic(file_, text, &why)) return fail(why);
  object_ = object;
  return true;
}

}  // namespace eng
