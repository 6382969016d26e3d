#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/DestroyAudioObject.h"
#include "ui/audio/IAudioListenerPose.h"
#include "ui/audio/IPauseScreenView.h"

namespace GameAssets::Scripts::Audio {
namespace {

using Kind = Engine::AudioEvent::Kind;

// The audio manager on the headless sound output, which records every voice and mixer change.
// Frames of 0.05 s of real time; game time may be stopped by the test.
struct AudioWorld : ::testing::Test {
  static constexpr float kFrame = 0.05f;
  Engine::World world;
  Engine::World::Scope scope{world};
  AudioManager* audio = Engine::GameObject::Create(world, "AudioManager")->AddComponent<AudioManager>();
  // Bound while the fixture is constructed, so `AddComponent` must already have given the manager
  // its music source. Member order matters here: world, scope, manager, then the references taken
  // from them.
  Engine::AudioSource& music = *audio->musicAudioSource;
  const Engine::HeadlessAudioBackend& recorder = *Engine::Audio::Of(world).Recorder();

  float Db(const char* group) const {
    // A group the mixer doesn't know fails the test with its name, and 0 is returned unless the
    // lookup wrote something else.
    float db = 0;
    EXPECT_TRUE(Engine::Audio::Of(const_cast<Engine::World&>(world)).Mixer().GetFloat(group, db)) << group;
    return db;
  }
  void Seconds(float s) { world.StepSeconds(s, kFrame); }
};

TEST_F(AudioWorld, VolumesAreDecibelsAndUnmutingRestoresTheLastSoundVolume) {
  audio->SetSoundVolume(-12);
  audio->SetMusicVolume(-6);
  for (const char* group : {"Vehicle", "Character", "World", "Interface"}) EXPECT_FLOAT_EQ(Db(group), -12) << group;
  EXPECT_FLOAT_EQ(Db("Music"), -6);
  // Muting covers the three world groups only; interface and music keep their levels. Unmuting
  // must bring back -12, the volume set last, rather than 0 dB.
  audio->MuteGameWorld(true);
  for (const char* group : {"Vehicle", "Character", "World"}) EXPECT_FLOAT_EQ(Db(group), -80) << group;
  EXPECT_FLOAT_EQ(Db("Interface"), -12);
  EXPECT_FLOAT_EQ(Db("Music"), -6);
  audio->MuteGameWorld(false);
  for (const char* group : {"Vehicle", "Character", "World"}) EXPECT_FLOAT_EQ(Db(group), -12) << group;
  // Checks the last change that reached the output, besides the value the mixer reports.
  EXPECT_FLOAT_EQ(recorder.Last(Kind::MixerVolume, "World")->volume, -12);
}

TEST_F(AudioWorld, StoppingFadesInRealTimeStepsThenClearsTheClip) {
  // Five real seconds are only 0.000005 s of game time at this scale, so a fade counted in game
  // time would hardly move.
  world.GetTime().timeScale = 1e-6f;  // a screen stopped the game: fades go on
  music.volume = 1;
  music.clip = audio->introTrack;
  music.Play();
  audio->StopMusic();
  Seconds(5);
  EXPECT_NEAR(music.volume, 0.5f, 0.02f);
  EXPECT_EQ(music.clip, audio->introTrack);
  EXPECT_TRUE(music.IsPlaying());
  // The fade from 1 takes about ten seconds: half is left at 5 s, and 10.2 s is just past the end.
  // The clip must stay set until then, as the source is still audible.
  Seconds(5.2f);
  EXPECT_LT(music.volume, 0.01f);
  EXPECT_EQ(music.clip, nullptr);
  EXPECT_FALSE(music.IsPlaying());
}

TEST_F(AudioWorld, TheIntroStartsAtOnceFromSilenceAndIsNotFadedAgain) {
  music.volume = 0;
  audio->PlayIntroTrack();
  EXPECT_EQ(recorder.Count(Kind::Play, "IntroTrack"), 1u) << "a silent source needs no fade-out";
  EXPECT_TRUE(music.loop);
  Seconds(5);
  EXPECT_NEAR(music.volume, 0.5f, 0.02f);
  Seconds(5.5f);
  EXPECT_FLOAT_EQ(music.volume, 1);

  audio->PlayIntroTrack();
  Seconds(1);
  EXPECT_FLOAT_EQ(music.volume, 1) << "the intro already plays";
  EXPECT_EQ(recorder.Count(Kind::Play, "IntroTrack"), 1u);

  // From full volume a new track waits for the fade-out of the old one.
  audio->musicTracks = {Engine::MakeAudioClip("Drive", 60)};
  // The source is at volume 1 here, so the old track needs its ten seconds: nothing new at 9 s,
  // the new track by 10.5 s.
  audio->PlayRandomTrack();
  Seconds(9);
  EXPECT_EQ(recorder.Count(Kind::Play, "Drive"), 0u);
  Seconds(1.5f);
  EXPECT_EQ(recorder.Count(Kind::Play, "Drive"), 1u);
  EXPECT_FALSE(music.loop);
}

TEST_F(AudioWorld, ThePlaylistChainsRandomTracksAndAnEmptyOnePlaysNothing) {
  audio->musicTracks.clear();
  // At zero volume a track starts inside the call, so a wrongly started one would show up in the
  // count at once.
  music.volume = 0;
  audio->PlayRandomTrack();
  Seconds(1);
  EXPECT_EQ(recorder.Count(Kind::Play), 0u);

  audio->musicTracks = {Engine::MakeAudioClip("A", 2), Engine::MakeAudioClip("B", 2)};
  audio->PlayRandomTrack();
  EXPECT_EQ(recorder.Count(Kind::Play), 1u);
  // Each track ends after 2 s; the next first fades the source out from where its fade-in got.
  Seconds(2.1f);
  EXPECT_EQ(recorder.Count(Kind::Play), 1u);
  Seconds(40);
  EXPECT_GE(recorder.Count(Kind::Play), 3u);
  audio->StopAllMusicTasks();
  // Counted after the stop, so tracks chained earlier don't matter. The 40 s before gave at least
  // two further starts, which makes 30 s without one meaningful.
  const size_t played = recorder.Count(Kind::Play);
  Seconds(30);
  EXPECT_EQ(recorder.Count(Kind::Play), played) << "stopped routines chain nothing";
}

TEST_F(AudioWorld, OneShotsPlayTheirClipsOnTheInterfaceSource) {
  const std::vector<std::pair<std::function<void()>, Engine::AudioClipPtr>> shots = {
      {[&] { audio->PlayOpenWindowSound(); }, audio->openWindowSound},
      {[&] { audio->PlayPaintSound(); }, audio->paintSound},
      {[&] { audio->PlayRefuelSound(); }, audio->refuelSound},
      {[&] { audio->PlayRepairSound(); }, audio->repairSound},
      {[&] { audio->PlaySelectSound(); }, audio->selectSound},
      {[&] { audio->PlaySuccessSound(); }, audio->successSound},
      {[&] { audio->PlayFailedSound(); }, audio->failedSound},
      {[&] { audio->PlayClickSound(); }, audio->clickSound},
      {[&] { audio->PlayAddCoinsClip(); }, audio->addCoins},
      {[&] { audio->PlayCameraShotSound(); }, audio->cameraShot},
      {[&] { audio->PlayRaceCountdownSound(); }, audio->raceCountdownSound},
      {[&] { audio->PlayRaceStartSound(); }, audio->raceStartSound},
      {[&] { audio->PlayEngineStartSound(); }, audio->engineStartSound},
      {[&] { audio->PlayEmergencySound(); }, audio->emergencyCarSound},
  };
  // Counts go by clip name, so the clips in the table need distinct names: two entries sharing one
  // would reach 4 instead of 2.
  for (const auto& [play, clip] : shots) {
    play();
    play();  // one-shots overlap
    EXPECT_EQ(recorder.Count(Kind::PlayOneShot, clip->name), 2u) << clip->name;
    EXPECT_EQ(recorder.Last(Kind::PlayOneShot, clip->name)->group, "Interface") << clip->name;
  }
  audio->PlayCollisionEffect({4, 0, -2});
  const Engine::AudioEvent* hit = recorder.Last(Kind::PlayOneShot, "MetalCollision");
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->position, (Engine::Vector3{4, 0, -2}));
}

TEST_F(AudioWorld, TheListenerFollowsTheGameplayCameraThenThePreviewCamera) {
  struct Pose : IGameplayCameraPose, IPreviewCameraPose {
    Engine::Transform* t = nullptr;
    Engine::Transform* GameplayCameraTransform() override { return t; }
    Engine::Transform* PreviewCameraTransform() override { return t; }
  };
  Engine::Transform& listener = Engine::GameObject::Create(world, "Listener")->GetTransform();
  audio->audioListener = &listener;
  Pose gameplay, preview;
  gameplay.t = &Engine::GameObject::Create(world, "Rig")->GetTransform();
  gameplay.t->SetPosition({1, 2, 3});
  preview.t = &Engine::GameObject::Create(world, "Menu")->GetTransform();
  preview.t->SetPosition({-5, 0, 0});
  // A start position that no check expects, so a listener that was never moved can't pass.
  listener.SetPosition({9, 9, 9});
  world.RegisterSingle<IPreviewCameraPose>(&preview);
  Seconds(kFrame);
  EXPECT_EQ(listener.Position(), (Engine::Vector3{-5, 0, 0}));
  // Both poses are registered now, and the gameplay one must win.
  world.RegisterSingle<IGameplayCameraPose>(&gameplay);
  Seconds(kFrame);
  EXPECT_EQ(listener.Position(), (Engine::Vector3{1, 2, 3}));
  // The poses live on the test's stack while the world belongs to the fixture and outlives them,
  // so they are unregistered before the test returns. With neither left, the listener goes to the
  // origin.
  world.UnregisterSingle<IGameplayCameraPose>(&gameplay);
  world.UnregisterSingle<IPreviewCameraPose>(&preview);
  Seconds(kFrame);
  EXPECT_EQ(listener.Position(), Engine::Vector3::zero);
}

TEST_F(AudioWorld, AOneShotObjectWaitsForThePauseScreenToClose) {
  struct PauseScreen : IPauseScreenView {
    bool visible = true;
    bool PauseScreenVisible() const override { return visible; }
  } pause;
  world.RegisterSingle<IPauseScreenView>(&pause);
  Engine::Ref<Engine::GameObject> shot = Engine::GameObject::Create(world, "Shot");
  auto* source = shot->AddComponent<Engine::AudioSource>();
  shot->AddComponent<DestroyAudioObject>();
  source->clip = Engine::MakeAudioClip("Horn", 0.5f);
  source->Play();
  // Well past the 0.5 s clip, so only the visible pause screen keeps the object alive.
  Seconds(2);
  EXPECT_TRUE(shot) << "the sound ended under the pause screen";
  pause.visible = false;
  Seconds(kFrame * 2);
  // The `Ref` tests false once its object is destroyed, which a plain pointer could not show.
  EXPECT_FALSE(shot);
  world.UnregisterSingle<IPauseScreenView>(&pause);
}

}  // namespace
}  // namespace GameAssets::Scripts::Audio
