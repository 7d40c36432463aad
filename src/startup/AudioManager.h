#pragma once
// The sound service: three sources, twelve cues and the stored volume "音量".
#include <memory>

#include "platform/Audio.h"
#include "platform/Object.h"
#include "platform/Ui.h"

class AudioManager : public eng::Script<AudioManager> {
 public:
  static eng::Ref<AudioManager> Instance;

  eng::Ref<eng::Slider> slider音量;  // scene

 private:
  eng::Ref<eng::AudioSource> audioUI;
  eng::Ref<eng::AudioSource> audioWeapon;
  eng::Ref<eng::AudioSource> audio史诗;

 public:
  std::shared_ptr<const eng::AudioClip> clipChose, clipError, clipGemUp, clip鉴定, clip穿戴,
      clipUpgrade, clip出售, clipDodge, clipDefense, clipHit普攻, clipHit暴击;  // scene

  void Awake() override;
  void Start() override;

  void UIChose();
  void UIError();
  void UIGemUp();
  void UI鉴定();
  void UI穿戴();
  void UIUpgrade();
  void UI出售();
  void 史诗音效();
  void WeaponDefense();
  void WeaponDodge();
  void WeaponHit普攻();
  void WeaponHit暴击();

 private:
  void OnSlider音量(float value);
  // The stored "音量", or 0.5 when there is none (or it is not a finite float).
  float StoredVolume() const;
  // The volume of the UI, weapon and epic sources, in that order.
  void SetVolumes(float value);
};
