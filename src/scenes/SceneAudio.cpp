// The sound service "AudioManager" with its sources "UI", "Weapon" and
// "史诗音效", the eleven cue clips, and the volume row on the home screen.
#include <string>

#include "platform/Audio.h"
#include "platform/Resources.h"
#include "scenes/MainScene.h"
#include "scenes/SceneUi.h"
#include "startup/AudioManager.h"

namespace {

using scene_ui::AddPicture;
using scene_ui::AddRect;

// Takes the bare file name: "ui_chose" becomes Audio/ui_chose.wav under the asset directory.
std::shared_ptr<const eng::AudioClip> Clip(const char* file) {
  return eng::LoadClip(eng::Resources::AssetDir() / "Audio" / (std::string(file) + ".wav"));
}

eng::AudioSource& AddSource(eng::World& world, eng::GameObject& parent, const char* name) {
  eng::AudioSource& source = world.CreateObject(name, &parent).AddComponent<eng::AudioSource>();
  // The same 0.5 at which the volume slider starts, so the slider's first position agrees with
  // what is heard; change both together.
  source.SetVolume(0.5f);
  return source;
}

void SetClips(AudioManager& audio) {
  audio.clipChose = Clip("ui_chose");
  audio.clipError = Clip("ui_error");
  audio.clipGemUp = Clip("ui_gemup");
  audio.clip鉴定 = Clip("ui_appraise");
  audio.clip穿戴 = Clip("ui_wear");
  audio.clipUpgrade = Clip("ui_upgrade");
  audio.clip出售 = Clip("ui_sell");
  audio.clipDodge = Clip("weapon_dodge");
  audio.clipDefense = Clip("weapon_defense");
  audio.clipHit普攻 = Clip("weapon_hit");
  audio.clipHit暴击 = Clip("weapon_crit");
}

// The row "音量设置" at the top right of the home screen: a label and a 0..1 slider.
eng::Slider& BuildVolumeRow(eng::World& world, eng::GameObject& parent) {
  eng::GameObject& row = world.CreateObject("音量设置", &parent);
  // Anchored to the parent's top right corner: the row ends 30 from the right edge and spans 105
  // to 165 below the top.
  AddRect(row, {1.f, 1.f}, {1.f, 1.f}, {1.f, 1.f}, {-30.f, -105.f}, {450.f, 60.f});
  eng::GameObject& label = world.CreateObject("Text", &row);
  AddRect(label, {0.f, 0.f}, {0.f, 1.f}, {0.f, 0.5f}, {}, {120.f, 0.f});
  label.AddComponent<eng::Text>().text = "音量";

  eng::GameObject& sliderObject = world.CreateObject("Slider", &row);
  // Stretched over the row and then shrunk: 450 - 135 gives a width of 315, and the shift of 68
  // puts its left edge at about 135, clear of the 120 wide label, and its right edge at the row's
  // end.
  AddRect(sliderObject, {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {68.f, 0.f}, {-135.f, -15.f});
  AddPicture(sliderObject, {0.35f, 0.35f, 0.35f, 0.9f});
  auto& slider = sliderObject.AddComponent<eng::Slider>();
  slider.minValue = 0.f;
  slider.maxValue = 1.f;
  // Sets the starting position without calling the slider's listeners.
  slider.SetValueWithoutNotify(0.5f);
  return slider;
}

}  // namespace

void BuildAudioSection(eng::World& world, MainSceneContext& ctx) {
  eng::GameObject& root = world.CreateObject("AudioManager");
  AddSource(world, root, "UI");
  AddSource(world, root, "Weapon");
  // This clip sits on its source directly, while the eleven cues are fields of AudioManager.
  AddSource(world, root, "史诗音效").clip = Clip("epic");

  auto& audio = root.AddComponent<AudioManager>();
  SetClips(audio);
  eng::GameObject* home = ctx.homePanel ? ctx.homePanel : ctx.canvas;
  // With neither a home screen nor a canvas the sound service is still built, only without a
  // slider.
  if (home != nullptr) audio.slider音量 = eng::RefOf(&BuildVolumeRow(world, *home));
}
