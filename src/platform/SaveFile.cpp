#include "platform/SaveFile.h"

#include <string>

#include "platform/AtomicFile.h"
#include "platform/Log.h"

namespace eng {

SaveFile::SaveFile(std::filesystem::path file) : file_(std::move(file)) {}

void SaveFile::Load() {
  StoreObject read = ReadStoreObject(file_, "damaged save file");
  object_ = std::move(read.object);
  set_aside_ = read.set_aside;
}

bool SaveFile::Exists(std::string_view key) const { return Get(key) != nullptr; }

const nlohmann::json* SaveFile::Get(std::string_view key) const {
  auto it = object_.find(std::string(key));
  return it == object_.end() ? nullptr : &*it;
}

void SaveFile::SetAside(std::string_view reason) {
  if (set_aside_) return;
  set_aside_ = eng::SetAside(file_, reason).has_value();
}

bool SaveFile::Write(const nlohmann::json& object) {
  auto fail = [&](const std::string& why) {
    Debug::Log("could not write save file " + file_.string() + ": " + why);
    return false;
  };
  if (!object.is_object()) return fail("content is not a JSON object");
  std::string text;
  try {
    text = object.dump(2, ' ', /*ensure_ascii=*/false) + "\n";
  } catch (const nlohmann::json::exception&) {
    return fail("content holds text that is not valid UTF-8");
  }
  std::string error;
  if (!WriteFileAtomic(file_, text, &error)) return fail(error);
  object_ = object;
  return true;
}

}  // namespace eng
