/*
 * Plays clips by summing voices into one 16-bit mono stream. OnPlay adds a voice from the caller's
 * thread while SDL's audio thread pulls samples through Callback into Mix, which drops voices that
 * have run out. Both sides change voices_, so OnPlay edits it with the device locked, which holds
 * the callback off.
 */
#include "app/window/SdlAudio.h"

#include <algorithm>
#include <cmath>

namespace app::window {

SdlAudio::SdlAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error_ = SDL_GetError();
    return;
  }
  SDL_AudioSpec want{};
  want.freq = 22050;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = &SdlAudio::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    error_ = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  // The device may open at another rate than asked for. Steps divide by this rate: a 22050 Hz clip
  // on a 44100 Hz device steps 0.5, so each sample is used twice.
  rate_ = have.freq > 0 ? have.freq : want.freq;
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::OnPlay(const eng::AudioSource& source, double /*gameTime*/) {
  if (device_ == 0) return;
  std::shared_ptr<const eng::AudioClipData> data = source.clip ? source.clip->data : nullptr;
  SDL_LockAudioDevice(device_);
  // Runs before the clip is checked, so playing a source with no usable clip still cuts its
  // previous sound.
  std::erase_if(voices_, [&](const Voice& v) { return v.source == &source; });
  if (data && !data->samples.empty() && data->sampleRate > 0) {
    Voice v;
    v.source = &source;
    v.clip = std::move(data);
    v.step = static_cast<double>(v.clip->sampleRate) / rate_;
    v.volume = source.volume();
    voices_.push_back(std::move(v));
  }
  SDL_UnlockAudioDevice(device_);
}

void SdlAudio::Callback(void* self, Uint8* stream, int len) {
  static_cast<SdlAudio*>(self)->Mix(reinterpret_cast<Sint16*>(stream),
                                    len / static_cast<int>(sizeof(Sint16)));
}

void SdlAudio::Mix(Sint16* out, int samples) {
  for (int i = 0; i < samples; ++i) {
    float sum = 0.f;
    for (Voice& v : voices_) {
      const auto at = static_cast<size_t>(v.position);
      if (at >= v.clip->samples.size()) continue;
      sum += static_cast<float>(v.clip->samples[at]) * v.volume;
      v.position += v.step;
    }
    // Two voices at 30000 sum to 60000, which is held at 32767 instead of overflowing 16 bits.
    out[i] = static_cast<Sint16>(std::clamp(sum, -32768.f, 32767.f));
  }
  std::erase_if(voices_, [](const Voice& v) {
    return static_cast<size_t>(v.position) >= v.clip->samples.size();
  });
}

}  // namespace app::window
