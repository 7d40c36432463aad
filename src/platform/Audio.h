#pragma once
// Sound clips, audio sources and the output behind them.
//
// A source holds one clip and a volume; Play() restarts it from the start of
// its clip, cutting off whatever that source was playing, while distinct
// sources mix. The output is the world's AudioBackend (world.audio); with no
// backend the game is silent. Headless runs and tests use the recording
// backend, which logs each play.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/AudioClipData.h"
#include "platform/Object.h"

namespace eng {

// A named clip; `data` may be absent (a clip whose file could not be read
// still plays, silently).
struct AudioClip {
  std::string name;
  std::shared_ptr<const AudioClipData> data;
};

// The clip read from a WAV file, named after the file without its extension.
std::shared_ptr<const AudioClip> LoadClip(const std::filesystem::path& path);

class AudioSource : public Script<AudioSource> {
 public:
  std::shared_ptr<const AudioClip> clip;

  float volume() const { return volume_; }
  // Clamped to [0, 1]; NaN is ignored.
  void SetVolume(float v);
  // Restarts the source on its clip; a source without a clip plays nothing.
  void Play();

 private:
  float volume_ = 1.f;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // A source (re)starts its clip at `gameTime`.
  virtual void OnPlay(const AudioSource& source, double gameTime) = 0;
};

// The headless backend: records each play with its time, source, clip and
// volume. The record is bounded: it holds at least the last kKeptPlays plays
// (at most twice as many), so a run of many hours keeps a steady size.
class RecordingAudioBackend : public AudioBackend {
 public:
  static constexpr size_t kKeptPlays = 4096;
  struct PlayRecord {
    double time = 0.0;
    std::string source;  // object path of the source
    std::string clip;    // clip name
    float volume = 0.f;
  };
  void OnPlay(const AudioSource& source, double gameTime) override;
  // The most recent plays, oldest first.
  const std::vector<PlayRecord>& plays() const { return plays_; }
  // Every play since the start (or the last Clear), also those dropped.
  uint64_t playCount() const { return count_; }
  void Clear() {
    plays_.clear();
    count_ = 0;
  }

 private:
  std::vector<PlayRecord> plays_;
  uint64_t count_ = 0;
};

}  // namespace eng
