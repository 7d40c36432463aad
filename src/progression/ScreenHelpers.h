#pragma once
// Small steps the progression screens share: the player record, the cues and
// writes to widgets that may be absent (each a no-op then).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "platform/Object.h"
#include "platform/Ui.h"
#include "startup/AudioManager.h"

namespace progression {

// DataManager.listPlayer[0], or null while there is none.
inline DataPlayer* PlayerRecord() {
  DataManager* data = DataManager::Instance.get();
  if (data == nullptr || data->listPlayer.empty()) return nullptr;
  return data->listPlayer[0].get();
}

// Plays one cue of the sound service, when there is one.
inline void Cue(void (AudioManager::*cue)()) {
  if (AudioManager* audio = AudioManager::Instance.get()) (audio->*cue)();
}

inline void SetText(const eng::Ref<eng::Text>& text, std::string value) {
  if (text) text->text = std::move(value);
}

inline void SetText(const eng::Ref<eng::Text>& text, int64_t value) {
  SetText(text, std::to_string(value));
}

// Shows or hides the object of a button.
inline void ShowButton(const eng::Ref<eng::Button>& button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

// Entry `index` of a list of records, or null when out of range or absent.
template <class Entry>
Entry* EntryAt(const std::vector<std::shared_ptr<Entry>>& list, int index) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
  return list[static_cast<size_t>(index)].get();
}

inline void Show(const eng::Ref<eng::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace progression
