/*
 * Plays the game's sound cues through sources found on child objects, and keeps their volume in
 * step with the slider and the settings store. Awake has to come before Start, because it finds
 * the sources whose volume Start sets. A cue puts its clip on the source of its group, so cues of
 * one group replace each other's clip while the other group's source is untouched.
 */
#include "startup/AudioManager.h"

#include <cmath>
#include <limits>

#include "platform/Settings.h"
#include "platform/World.h"

eng::Ref<AudioManager> AudioManager::Instance;

namespace {

constexpr const char* kVolumeKey = "音量";
constexpr float kDefaultVolume = 0.5f;

// A missing child gives an empty reference, which the playing and volume code checks, so that
// group merely stays silent.
eng::Ref<eng::AudioSource> SourceOfChild(const eng::GameObject& self, const char* name) {
  const eng::GameObject* child = self.Find(name);
  return child ? child->GetRef<eng::AudioSource>() : eng::Ref<eng::AudioSource>{};
}

// Puts the clip on the source and plays it from the start.
void PlayCue(const eng::Ref<eng::AudioSource>& source,
             const std::shared_ptr<const eng::AudioClip>& clip) {
  eng::AudioSource* s = source.get();
  if (s == nullptr) return;
  s->clip = clip;
  s->Play();
}

}  // namespace

void AudioManager::Awake() {
  // The first instance to wake claims the shared reference; a later one finds it taken and
  // destroys its own object.
  if (!Instance) {
    Instance = SelfRef(this);
    audioWeapon = SourceOfChild(gameObject(), "Weapon");
    audioUI = SourceOfChild(gameObject(), "UI");
    audio史诗 = SourceOfChild(gameObject(), "史诗音效");
  } else {
    world().Destroy(&gameObject());
  }
  world().DontDestroyOnLoad(gameObject());
}

void AudioManager::Start() {
  float volume = StoredVolume();
  if (eng::Slider* slider = slider音量.get()) {
    slider->AddListener([self = SelfRef(this)](float value) {
      if (AudioManager* m = self.get()) m->OnSlider音量(value);
    });
    slider->SetValue(volume);
    // Reads the value back so that the sources get what the slider really holds, not the raw
    // stored number. Without a slider the stored value is used as it is.
    volume = slider->value();
  }
  SetVolumes(volume);
}

float AudioManager::StoredVolume() const {
  const eng::SettingsStore* store = world().settings;
  if (store == nullptr || !store->HasKey(kVolumeKey)) return kDefaultVolume;
  // A value of another type, NaN or an infinity counts as missing.
  const float v = store->GetFloat(kVolumeKey, std::numeric_limits<float>::quiet_NaN());
  // A stored 0.8 comes back as 0.8, while NaN gives 0.5.
  return std::isfinite(v) ? v : kDefaultVolume;
}

void AudioManager::SetVolumes(float value) {
  for (const auto* source : {&audioUI, &audioWeapon, &audio史诗})
    if (eng::AudioSource* s = source->get()) s->SetVolume(value);
}

void AudioManager::OnSlider音量(float value) {
  SetVolumes(value);
  // Without a store the new volume is still heard but not kept. With one, every change is saved at
  // once.
  if (eng::SettingsStore* store = world().settings) {
    store->SetFloat(kVolumeKey, value);
    store->Save();
  }
}

void AudioManager::UIChose() { PlayCue(audioUI, clipChose); }
void AudioManager::UIError() { PlayCue(audioUI, clipError); }
void AudioManager::UIGemUp() { PlayCue(audioUI, clipGemUp); }
void AudioManager::UI鉴定() { PlayCue(audioUI, clip鉴定); }
void AudioManager::UI穿戴() { PlayCue(audioUI, clip穿戴); }
void AudioManager::UIUpgrade() { PlayCue(audioUI, clipUpgrade); }
void AudioManager::UI出售() { PlayCue(audioUI, clip出售); }

// Plays whatever clip the scene gave the epic source.
void AudioManager::史诗音效() {
  if (eng::AudioSource* s = audio史诗.get()) s->Play();
}

void AudioManager::WeaponDefense() { PlayCue(audioWeapon, clipDefense); }
void AudioManager::WeaponDodge() { PlayCue(audioWeapon, clipDodge); }
void AudioManager::WeaponHit普攻() { PlayCue(audioWeapon, clipHit普攻); }
void AudioManager::WeaponHit暴击() { PlayCue(audioWeapon, clipHit暴击); }
