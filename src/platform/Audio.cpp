/*
 * Loads clips and passes each play to the world's audio backend, if there is one; the recording
 * backend turns it into a log entry.
 */
#include "platform/Audio.h"

#include <algorithm>
#include <cmath>

#include "platform/Resources.h"
#include "platform/World.h"

namespace eng {

std::shared_ptr<const AudioClip> LoadClip(const std::filesystem::path& path) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = path.stem().string();
  clip->data = LoadWav(path);
  return clip;
}

void AudioSource::SetVolume(float v) {
  // std::clamp would let a NaN through, so the old volume stays.
  if (!std::isnan(v)) volume_ = std::clamp(v, 0.f, 1.f);
}

void AudioSource::Play() {
  if (!clip) return;
  if (AudioBackend* out = world().audio) out->OnPlay(*this, world().time());
}

void RecordingAudioBackend::OnPlay(const AudioSource& source, double gameTime) {
  // Dropping the older half at twice the bound keeps the cost per play constant.
  if (plays_.size() >= 2 * kKeptPlays)
    plays_.erase(plays_.begin(), plays_.end() - static_cast<std::ptrdiff_t>(kKeptPlays));
  // Counted apart from the record, so trimming does not lower it: the 8193rd play finds 8192
  // entries, drops 4096 and leaves 4097.
  ++count_;
  plays_.push_back(PlayRecord{gameTime, source.gameObject().Path(),
                              source.clip ? source.clip->name : "", source.volume()});
}

}  // namespace eng
