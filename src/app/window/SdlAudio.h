#pragma once
// Sound output through SDL audio: each source plays one voice at a time (a
// restart cuts its previous sound), distinct sources mix.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace app::window {

class SdlAudio : public eng::AudioBackend {
 public:
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // False (with the reason in error()) when no audio device could be opened;
  // the game then runs silent.
  bool ok() const { return device_ != 0; }
  const std::string& error() const { return error_; }

  void OnPlay(const eng::AudioSource& source, double gameTime) override;

 private:
  struct Voice {
    const void* source = nullptr;  // identity of the playing source
    std::shared_ptr<const eng::AudioClipData> clip;
    double position = 0.0;  // in clip samples
    double step = 1.0;      // clip samples per output sample
    float volume = 1.f;
  };
  static void Callback(void* self, Uint8* stream, int len);
  void Mix(Sint16* out, int samples);

  SDL_AudioDeviceID device_ = 0;
  int rate_ = 22050;
  std::vector<Voice> voices_;  // guarded by the device lock
  std::string error_;
};

}  // namespace app::window
