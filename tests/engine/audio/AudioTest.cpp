/*
 * Plays sounds through a headless backend that records events, then compares those events and the
 * source's state after stepping the world. Playback advances by the real time of each step
 * multiplied by pitch, so the tests choose clip lengths and step sizes that land just before and
 * just after an expected end.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace Engine {
namespace {

using Kind = AudioEvent::Kind;

class AudioFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    AudioMixer& mixer = audio.Mixer();
    for (const char* g : {"Vehicle", "Character", "World", "Interface", "Music"}) {
      // Group and exposed parameter share one name, so SetFloat("Interface") changes the group the
      // source plays through.
      mixer.AddGroup(g);
      mixer.Expose(g, g);
    }
    source = GameObject::Create(world, "Interface")->AddComponent<AudioSource>();
    source->outputGroup = "Interface";
  }
  HeadlessAudioBackend& Rec() { return *audio.Recorder(); }

  World world;
  // Initialised from world, which therefore has to be declared first.
  Audio& audio = Audio::Of(world);
  AudioSource* source = nullptr;
};

TEST_F(AudioFixture, MixerVolumesAreRecordedAndMinus80IsSilence) {
  AudioMixer& mixer = audio.Mixer();
  EXPECT_TRUE(mixer.SetFloat("Interface", -15));
  EXPECT_FALSE(mixer.SetFloat("Nope", 0));
  float db = 0;
  ASSERT_TRUE(mixer.GetFloat("Interface", db));
  EXPECT_EQ(db, -15);
  // Decibels become a factor by 10^(dB / 20): 10^(-15 / 20) is about 0.1778.
  EXPECT_NEAR(mixer.EffectiveGain("Interface"), 0.17783f, 1e-4f);
  mixer.SetFloat("Interface", -200);  // kept at the floor
  mixer.GetFloat("Interface", db);
  EXPECT_EQ(db, -80);
  // Exactly zero at the floor, where the formula alone would still give 0.0001.
  EXPECT_EQ(mixer.EffectiveGain("Interface"), 0.0f);
  source->volume = 0.5f;
  EXPECT_EQ(source->EffectiveVolume(), 0.0f);
  mixer.SetFloat("Interface", 0);
  EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.5f);

  // One event for each accepted change (-15, -200, 0); the refused "Nope" leaves none. The second
  // holds the clamped -80, not the -200 asked for.
  ASSERT_EQ(Rec().Count(Kind::MixerVolume), 3u);
  EXPECT_EQ(Rec().Last(Kind::MixerVolume)->clip, "Interface");
  EXPECT_EQ(Rec().Events()[1].volume, -80);
}

TEST_F(AudioFixture, OneShotEndsAfterItsLengthOfRealTimeEvenWithTimeStopped) {
  world.GetTime().timeScale = 0;  // a paused game: sounds still run on real time
  source->PlayOneShot(MakeAudioClip("click", 0.5f));
  EXPECT_TRUE(source->IsPlaying());
  // Four steps make 0.4 s of the 0.5 s clip; the fifth reaches its end.
  world.StepFrames(4, 0.1f);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(Rec().Count(Kind::Finish, "click"), 0u);
  world.Step(0.1f);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(Rec().Count(Kind::Finish, "click"), 1u);
  EXPECT_EQ(Rec().Count(Kind::PlayOneShot, "click"), 1u);
}

TEST_F(AudioFixture, PitchShortensAndLoopsNeverEnd) {
  source->clip = MakeAudioClip("engine", 1);
  source->pitch = 2;
  source->Play();
  // At pitch 2 the 1 s clip lasts 0.5 s, so 0.4 s of steps puts the position at 0.8.
  world.StepFrames(4, 0.1f);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 0.8f, 1e-4f);
  world.Step(0.1f);
  EXPECT_FALSE(source->IsPlaying());

  source->loop = true;
  source->SetPitch(1);
  source->Play();
  // 2.5 s of a 1 s loop wraps twice and leaves 0.5.
  world.StepFrames(25, 0.1f);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 0.5f, 1e-3f);
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  // Only the explicit Stop counts; the first playback ran out by itself.
  EXPECT_EQ(Rec().Count(Kind::Stop, "engine"), 1u);
}

TEST_F(AudioFixture, PauseOfAllOutputHoldsEverySound) {
  source->PlayOneShot(MakeAudioClip("select", 1));
  world.StepFrames(5, 0.1f);
  AudioListener::SetPause(world, true);
  EXPECT_TRUE(AudioListener::Pause(world));
  world.StepFrames(20, 0.1f);
  EXPECT_TRUE(source->IsPlaying());  // paused, not ended
  AudioListener::SetPause(world, false);
  world.StepFrames(4, 0.1f);
  EXPECT_TRUE(source->IsPlaying());
  // Played time is 0.5 + 0.4 before this step, the 2 s of pause not counting; 0.11 instead of 0.1
  // passes the end despite float rounding.
  world.Step(0.11f);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(Rec().Count(Kind::Pause), 1u);
  EXPECT_EQ(Rec().Count(Kind::Resume), 1u);
}

TEST_F(AudioFixture, ClipAtAPointPlaysFromATemporaryObjectThatGoesAway) {
  GameObject* go = audio.PlayClipAtPoint(MakeAudioClip("metal", 0.3f), {1, 2, 3}, 0.8f);
  Ref<GameObject> ref(go);
  const AudioEvent* played = Rec().Last(Kind::Play, "metal");
  ASSERT_NE(played, nullptr);
  EXPECT_EQ(played->position, Vector3(1, 2, 3));
  EXPECT_EQ(played->spatialBlend, 1.0f);
  EXPECT_FLOAT_EQ(played->volume, 0.8f);
  world.StepFrames(2, 0.1f);
  EXPECT_TRUE(ref);
  // Brings the total to 0.5 s, past the 0.3 s clip, with frames to spare for the object's removal.
  world.StepFrames(3, 0.1f);
  EXPECT_FALSE(ref);
}

TEST_F(AudioFixture, PlayRestartsAndDisablingStops) {
  source->clip = MakeAudioClip("music", 10);
  source->Play();
  world.StepFrames(3, 0.5f);
  source->Play();
  // The second Play starts over from the beginning instead of going on from 1.5 s.
  EXPECT_NEAR(source->Time(), 0.0f, 1e-6f);
  source->SetEnabled(false);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(Rec().Count(Kind::Play, "music"), 2u);
}

}  // namespace
}  // namespace Engine
