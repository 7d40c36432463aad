/*
 * Runs the audio service against a recording backend and checks how its volume follows a slider
 * and the settings store, and which source and clip a cue plays. Most tests build a small service
 * by hand through the fixture and tick one frame, after which the slider, the three source volumes
 * and the saved file can be compared; the last one uses the scene's own audio section.
 * AudioManager::Instance is static state shared by all tests, so it has to be cleared before a new
 * service is meant to take over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "platform/Audio.h"
#include "platform/Settings.h"
#include "platform/Ui.h"
#include "scenes/MainScene.h"
#include "startup/AudioManager.h"

namespace {

using Cue = void (AudioManager::*)();

// The clip's second member stays null; the tests identify a clip by its name alone.
std::shared_ptr<const eng::AudioClip> Clip(const std::string& name) {
  return std::make_shared<const eng::AudioClip>(eng::AudioClip{name, nullptr});
}

class AudioManagerTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Instance is static and would carry over from an earlier test; a service that finds a live
    // one removes itself, as the later-copy test shows.
    AudioManager::Instance.reset();
    world().audio = &backend;
  }
  void TearDown() override {
    AudioManager::Instance.reset();
    GameFixture::TearDown();
  }

  // A service object with its three sources (volume 1 as the scene left them)
  // and a slider standing at `sliderValue`; runs to its first frame. The
  // service's object is `lastRoot` (absent once it removed itself).
  AudioManager* AddService(float sliderValue = 0.5f) {
    eng::GameObject& root = world().CreateObject("AudioManager");
    // Taken before the tick because a duplicate service destroys its object during that frame; the
    // reference then turns empty, where a plain pointer would dangle.
    lastRoot = root.ref();
    for (const char* name : {"UI", "Weapon", "史诗音效"})
      world().CreateObject(name, &root).AddComponent<eng::AudioSource>();
    root.Find("史诗音效")->GetComponent<eng::AudioSource>()->clip = Clip("epic");
    eng::GameObject& sliderObject = world().CreateObject("Slider");
    slider = &sliderObject.AddComponent<eng::Slider>();
    slider->SetValueWithoutNotify(sliderValue);
    AudioManager& audio = root.AddComponent<AudioManager>();
    // The slider has to be assigned before the tick, since the service binds it and applies the
    // starting volume by the end of its first frame.
    audio.slider音量 = eng::RefOf(slider);
    world().Tick(1.f / 60);
    return lastRoot ? &audio : nullptr;
  }

  // Returns the volumes in the fixed order UI, Weapon, 史诗音效, read from the sources themselves and
  // not from the service.
  std::vector<float> Volumes(const AudioManager& audio) const {
    std::vector<float> v;
    for (const char* name : {"UI", "Weapon", "史诗音效"})
      v.push_back(audio.gameObject().Find(name)->GetComponent<eng::AudioSource>()->volume());
    return v;
  }

  // What a second launch would read from the settings file.
  std::optional<float> SavedVolume() const {
    // A fresh store loaded from disk sees only what was really saved; a value set in memory
    // without a save would not show up.
    eng::SettingsStore reread(dataDir() / "settings.json");
    reread.Load();
    // A missing key gives nullopt, which keeps "never saved" apart from a saved volume of 0.
    if (!reread.HasKey("音量")) return std::nullopt;
    return reread.GetFloat("音量");
  }

  eng::RecordingAudioBackend backend;
  // Points at the slider of the latest AddService call, so a test that adds two services must keep
  // the first pointer itself.
  eng::Slider* slider = nullptr;
  eng::Ref<eng::GameObject> lastRoot;
};

// With no stored value the service starts at 0.5. The slider already stands there, so setting it
// is no change, no callback runs and the key is never written.
TEST_F(AudioManagerTest, FirstRunWithTheSliderAtHalfStoresNothing) {
  const AudioManager& audio = *AddService(0.5f);
  EXPECT_EQ(slider->value(), 0.5f);
  EXPECT_EQ(Volumes(audio), (std::vector<float>{0.5f, 0.5f, 0.5f}));
  EXPECT_FALSE(settings().HasKey("音量"));
  EXPECT_FALSE(SavedVolume().has_value());
}

// Here the default moves the slider from 1 to 0.5. That counts as a change, so the callback stores
// and saves 0.5 although the player touched nothing.
TEST_F(AudioManagerTest, FirstRunWithTheSliderElsewhereStoresAndSavesHalf) {
  const AudioManager& audio = *AddService(1.f);
  EXPECT_EQ(slider->value(), 0.5f);
  EXPECT_EQ(Volumes(audio), (std::vector<float>{0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(SavedVolume(), 0.5f);
}

// Example: a stored 1.7 is clamped to 1, the slider moves from 0.9 to 1, and that change writes 1
// back over the 1.7. NaN, infinity and an integer fall back to 0.5 instead of being clamped.
TEST_F(AudioManagerTest, StoredVolumeIsClampedByTheSliderAndBadValuesCountAsMissing) {
  struct Case {
    const char* what;
    void (*store)(eng::SettingsStore&);
    float expected;
  };
  const Case cases[] = {
      {"in range", [](eng::SettingsStore& s) { s.SetFloat("音量", 0.2f); }, 0.2f},
      {"above 1", [](eng::SettingsStore& s) { s.SetFloat("音量", 1.7f); }, 1.f},
      {"below 0", [](eng::SettingsStore& s) { s.SetFloat("音量", -3.f); }, 0.f},
      {"NaN",
       [](eng::SettingsStore& s) { s.SetFloat("音量", std::numeric_limits<float>::quiet_NaN()); },
       0.5f},
      {"infinity",
       [](eng::SettingsStore& s) { s.SetFloat("音量", std::numeric_limits<float>::infinity()); },
       0.5f},
      {"an int", [](eng::SettingsStore& s) { s.SetInt("音量", 1); }, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The service survives scene loads, so each round removes the previous objects by hand, ticks
    // a zero-length frame and clears Instance before building the next service.
    for (const auto& root : world().roots()) world().Destroy(root.get());
    world().Tick(0.f);
    AudioManager::Instance.reset();
    c.store(settings());
    // The slider starts at 0.9 because no case expects that value; every round therefore causes a
    // change that is written back.
    const AudioManager& audio = *AddService(0.9f);
    EXPECT_EQ(slider->value(), c.expected);
    EXPECT_EQ(Volumes(audio), (std::vector<float>(3, c.expected)));
    EXPECT_EQ(settings().GetFloat("音量", -1.f), c.expected);  // the slider reported the change
  }
}

TEST_F(AudioManagerTest, EverySliderChangeSetsAllThreeVolumesAndSaves) {
  const AudioManager& audio = *AddService(0.5f);
  slider->SetValue(0.8f);
  EXPECT_EQ(Volumes(audio), (std::vector<float>{0.8f, 0.8f, 0.8f}));
  EXPECT_EQ(SavedVolume(), 0.8f);
  // Zero is a valid volume: it must be saved as 0 and not be treated as missing.
  slider->SetValue(0.f);
  EXPECT_EQ(Volumes(audio), (std::vector<float>{0.f, 0.f, 0.f}));
  EXPECT_EQ(SavedVolume(), 0.f);
}

TEST_F(AudioManagerTest, ALaterCopyRemovesItselfAndTheLiveServiceKeepsEverything) {
  AudioManager& first = *AddService(0.5f);
  // The next AddService call replaces `slider`, and the first service's slider is needed again
  // further down.
  eng::Slider* firstSlider = slider;
  EXPECT_EQ(AddService(0.5f), nullptr);
  EXPECT_FALSE(lastRoot);
  EXPECT_EQ(AudioManager::Instance.get(), &first);
  slider->SetValue(0.9f);  // the copy never bound its slider
  EXPECT_EQ(Volumes(first), (std::vector<float>{0.5f, 0.5f, 0.5f}));
  EXPECT_FALSE(settings().HasKey("音量"));
  firstSlider->SetValue(0.6f);
  EXPECT_EQ(Volumes(first), (std::vector<float>{0.6f, 0.6f, 0.6f}));

  first.clipChose = Clip("ui_chose");
  first.UIChose();
  ASSERT_EQ(backend.plays().size(), 1u);
  // The backend records a source by its path from the root object, hence the prefix.
  EXPECT_EQ(backend.plays()[0].source, "AudioManager/UI");
}

TEST_F(AudioManagerTest, TheServiceSurvivesASceneLoad) {
  world().RegisterScene(1, [](eng::World& w) { w.CreateObject("Other"); });
  AudioManager& audio = *AddService(0.5f);
  world().LoadSceneNow(1);
  EXPECT_TRUE(audio.gameObject().alive());
  EXPECT_EQ(AudioManager::Instance.get(), &audio);
}

// The three cues cover one of each source, so a missing UI, 史诗音效 or Weapon child is met once each,
// along with the missing slider and clips.
TEST_F(AudioManagerTest, WithoutChildrenSliderOrClipsTheCuesAreSilent) {
  AudioManager& audio = world().CreateObject("AudioManager").AddComponent<AudioManager>();
  world().Tick(1.f / 60);
  for (Cue cue : {&AudioManager::UIChose, &AudioManager::史诗音效, &AudioManager::WeaponHit暴击})
    (audio.*cue)();
  EXPECT_TRUE(backend.plays().empty());
  EXPECT_FALSE(settings().HasKey("音量"));
}

// A null store only turns off loading and saving: the slider still moves from 0.3 to the default
// 0.5, and later changes still reach the sources.
TEST_F(AudioManagerTest, WithoutAStoreTheVolumeStartsAtHalfAndFollowsTheSlider) {
  world().settings = nullptr;
  const AudioManager& audio = *AddService(0.3f);
  EXPECT_EQ(Volumes(audio), (std::vector<float>{0.5f, 0.5f, 0.5f}));
  slider->SetValue(0.7f);
  EXPECT_EQ(Volumes(audio), (std::vector<float>{0.7f, 0.7f, 0.7f}));
}

// The scene's service: each cue plays its own clip on its own source.
TEST_F(AudioManagerTest, SceneCuesPlayTheirClipOnTheirSource) {
  // Only the audio section is built, with an empty context, so the service comes with the scene's
  // own clips and sources and not the fixture's.
  world().RegisterScene(1, [](eng::World& w) {
    MainSceneContext ctx;
    BuildAudioSection(w, ctx);
  });
  world().LoadSceneNow(1);
  world().Tick(1.f / 60);
  AudioManager* audio = AudioManager::Instance.get();
  ASSERT_NE(audio, nullptr);

  struct Case {
    Cue cue;
    const char* source;
    const char* clip;
  };
  const Case cases[] = {
      {&AudioManager::UIChose, "UI", "ui_chose"},
      {&AudioManager::UIError, "UI", "ui_error"},
      {&AudioManager::UIGemUp, "UI", "ui_gemup"},
      {&AudioManager::UI鉴定, "UI", "ui_appraise"},
      {&AudioManager::UI穿戴, "UI", "ui_wear"},
      {&AudioManager::UIUpgrade, "UI", "ui_upgrade"},
      {&AudioManager::UI出售, "UI", "ui_sell"},
      {&AudioManager::史诗音效, "史诗音效", "epic"},
      {&AudioManager::WeaponDefense, "Weapon", "weapon_defense"},
      {&AudioManager::WeaponDodge, "Weapon", "weapon_dodge"},
      {&AudioManager::WeaponHit普攻, "Weapon", "weapon_hit"},
      {&AudioManager::WeaponHit暴击, "Weapon", "weapon_crit"},
  };
  for (const Case& c : cases) {
    // Clearing before each cue makes the size check mean that this cue alone played exactly one
    // sound.
    backend.Clear();
    (audio->*c.cue)();
    ASSERT_EQ(backend.plays().size(), 1u) << c.clip;
    EXPECT_EQ(backend.plays()[0].source, std::string("AudioManager/") + c.source);
    EXPECT_EQ(backend.plays()[0].clip, c.clip);
    // Nothing is stored in this test, so the default of 0.5 applies.
    EXPECT_EQ(backend.plays()[0].volume, 0.5f);
  }
  // The epic source keeps the clip the scene gave it, after any other cue.
  audio->UIChose();
  // Drops the UIChose play, so entry 0 is the epic cue; at() throws if that cue recorded nothing.
  backend.Clear();
  audio->史诗音效();
  EXPECT_EQ(backend.plays().at(0).clip, "epic");
}

}  // namespace
