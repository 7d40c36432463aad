#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/World.h"

namespace {

using eng::AudioSource;
using eng::Camera;
using eng::RecordingAudioBackend;
using eng::Vec3;
using eng::World;

std::shared_ptr<const eng::AudioClip> Clip(const char* name) {
  return std::make_shared<const eng::AudioClip>(eng::AudioClip{name, nullptr});
}

// ---- Audio --------------------------------------------------------------

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() { world.audio = &backend; }
  AudioSource& AddSource(const char* name, eng::GameObject* parent = nullptr) {
    return world.CreateObject(name, parent).AddComponent<AudioSource>();
  }
  World world;
  RecordingAudioBackend backend;
};

TEST_F(AudioSourceTest, VolumeIsClampedAndNaNKeepsTheOldValue) {
  struct Case {
    float in;
    float expected;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  AudioSource& s = AddSource("S");
  s.SetVolume(0.25f);
  for (const Case& c : {Case{0.7f, 0.7f}, Case{-0.1f, 0.f}, Case{1.5f, 1.f}, Case{nan, 1.f},
                        Case{-inf, 0.f}, Case{inf, 1.f}, Case{0.f, 0.f}, Case{nan, 0.f}}) {
    s.SetVolume(c.in);
    EXPECT_EQ(s.volume(), c.expected) << "after SetVolume(" << c.in << ")";
  }
}

TEST_F(AudioSourceTest, EachPlayIsRecordedWithTimePathClipAndVolume) {
  eng::GameObject& root = world.CreateObject("AudioManager");
  AudioSource& ui = AddSource("UI", &root);
  AudioSource& weapon = AddSource("Weapon", &root);
  ui.clip = Clip("ui_chose");
  ui.SetVolume(0.5f);
  weapon.clip = Clip("weapon_hit");
  ui.Play();
  world.Tick(0.25f);
  world.timeScale = 2.f;
  world.Tick(0.1f);
  weapon.Play();
  ui.Play();

  const auto& plays = backend.plays();
  ASSERT_EQ(plays.size(), 3u);
  EXPECT_DOUBLE_EQ(plays[0].time, 0.0);
  EXPECT_EQ(plays[0].source, "AudioManager/UI");
  EXPECT_EQ(plays[0].clip, "ui_chose");
  EXPECT_EQ(plays[0].volume, 0.5f);
  EXPECT_NEAR(plays[1].time, 0.45, 1e-6);  // game time: 0.25 + 0.1 x 2
  EXPECT_EQ(plays[1].source, "AudioManager/Weapon");
  EXPECT_EQ(plays[1].clip, "weapon_hit");
  EXPECT_EQ(plays[1].volume, 1.f);
  EXPECT_EQ(plays[2].source, "AudioManager/UI");
}

// Hours of plays keep the record at a steady size, the latest plays in it.
TEST_F(AudioSourceTest, TheRecordKeepsTheLatestPlaysWithinItsBound) {
  AudioSource& s = AddSource("S");
  s.clip = Clip("hit");
  const size_t total = 10 * RecordingAudioBackend::kKeptPlays + 7;
  for (size_t i = 0; i < total; ++i) {
    s.SetVolume(static_cast<float>(i % 2));
    s.Play();
  }
  EXPECT_EQ(backend.playCount(), total);
  EXPECT_GE(backend.plays().size(), RecordingAudioBackend::kKeptPlays);
  EXPECT_LE(backend.plays().size(), 2 * RecordingAudioBackend::kKeptPlays);
  EXPECT_EQ(backend.plays().back().volume, static_cast<float>((total - 1) % 2));
  backend.Clear();
  EXPECT_EQ(backend.playCount(), 0u);
  EXPECT_TRUE(backend.plays().empty());
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipAndNoBackendMeansSilence) {
  AudioSource& s = AddSource("S");
  s.Play();
  EXPECT_TRUE(backend.plays().empty());
  world.audio = nullptr;
  s.clip = Clip("ui_chose");
  s.Play();  // silent, no crash
  EXPECT_TRUE(backend.plays().empty());
}

TEST_F(AudioSourceTest, ACopiedSourceKeepsClipAndVolume) {
  eng::GameObject& tmpl = world.CreateTemplate("T");
  AudioSource& s = tmpl.AddComponent<AudioSource>();
  s.clip = Clip("epic");
  s.SetVolume(0.3f);
  eng::GameObject* copy = world.Instantiate(tmpl, nullptr);
  ASSERT_NE(copy, nullptr);
  AudioSource* c = copy->GetComponent<AudioSource>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->clip, s.clip);
  EXPECT_EQ(c->volume(), 0.3f);
}

TEST(AudioClipTest, LoadClipNamesTheClipAfterItsFile) {
  eng::Debug::SetMuted(true);
  const auto clip = eng::LoadClip(eng::Resources::AssetDir() / "Audio" / "weapon_dodge.wav");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name, "weapon_dodge");
  ASSERT_NE(clip->data, nullptr);
  EXPECT_FALSE(clip->data->samples.empty());

  eng::LogCapture log;
  const auto missing = eng::LoadClip(eng::Resources::AssetDir() / "Audio" / "no_such.wav");
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->name, "no_such");
  EXPECT_EQ(missing->data, nullptr);
  EXPECT_FALSE(log.Lines().empty());
  eng::Debug::SetMuted(false);
}

// ---- Camera -------------------------------------------------------------

TEST(CameraTest, WorldToViewportPointMapsTheViewRectangleToUnitSquare) {
  World w;
  Camera& cam = w.CreateObject("Main Camera").AddComponent<Camera>();
  cam.gameObject().localPosition = {1.f, 3.f, -10.f};
  cam.orthographicSize = 8.f;  // 16 high
  cam.aspect = 0.5625f;        // 9 wide
  struct Case {
    Vec3 world;
    Vec3 viewport;
  };
  for (const Case& c : {
           Case{{1.f, 3.f, 0.f}, {0.5f, 0.5f, 10.f}}, Case{{-3.5f, -5.f, 0.f}, {0.f, 0.f, 10.f}},
           Case{{5.5f, 11.f, 0.f}, {1.f, 1.f, 10.f}},
           Case{{3.25f, 7.f, -10.f}, {0.75f, 0.75f, 0.f}},
           Case{{1.f, 3.f, -30.f}, {0.5f, 0.5f, -20.f}},  // behind the camera
       }) {
    const Vec3 v = cam.WorldToViewportPoint(c.world);
    EXPECT_NEAR(v.x, c.viewport.x, 1e-5f);
    EXPECT_NEAR(v.y, c.viewport.y, 1e-5f);
    EXPECT_NEAR(v.z, c.viewport.z, 1e-5f);
  }
}

TEST(CameraTest, ViewportFollowsTheCameraRotationButNotItsScale) {
  World w;
  Camera& cam = w.CreateObject("Cam").AddComponent<Camera>();
  cam.orthographicSize = 1.f;
  cam.aspect = 1.f;
  cam.gameObject().localScale = {5.f, 5.f, 5.f};
  cam.gameObject().RotateZ(90.f);  // the camera's right now points along world +y
  const Vec3 v = cam.WorldToViewportPoint({0.f, 1.f, 2.f});
  EXPECT_NEAR(v.x, 1.f, 1e-5f);
  EXPECT_NEAR(v.y, 0.5f, 1e-5f);
  EXPECT_NEAR(v.z, 2.f, 1e-5f);
}

TEST(CameraTest, MainCameraRegistersAtCreationAndClearsWhenRemoved) {
  World w;
  eng::GameObject& tmpl = w.CreateTemplate("Main Camera");
  tmpl.AddComponent<Camera>().isMain = true;
  EXPECT_EQ(w.mainCamera, nullptr);  // a template never runs

  eng::GameObject* first = w.Instantiate(tmpl, nullptr);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(w.mainCamera, first->GetComponent<Camera>());

  w.CreateObject("Other").AddComponent<Camera>();  // not main
  EXPECT_EQ(w.mainCamera, first->GetComponent<Camera>());

  eng::GameObject* second = w.Instantiate(tmpl, nullptr);
  EXPECT_EQ(w.mainCamera, second->GetComponent<Camera>());
  w.Destroy(first);  // no longer main: leaves the new main camera alone
  w.Tick(0.f);
  EXPECT_EQ(w.mainCamera, second->GetComponent<Camera>());

  w.Destroy(second);
  // Until the end of the frame the pointer stays, its object already absent.
  ASSERT_NE(w.mainCamera, nullptr);
  EXPECT_FALSE(w.mainCamera->gameObject().alive());
  w.Tick(0.f);
  EXPECT_EQ(w.mainCamera, nullptr);
}

}  // namespace
