#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/window/OggClip.h"
#include "engine/window/OpenAlAudio.h"

namespace Engine {
namespace {

struct Levels {
  float left = 0;
  float right = 0;
  float Peak() const { return std::max(left, right); }
};

// The world's sound rendered through OpenAL's loopback device, with one source playing the
// synthesised 440 Hz tone (half of full scale) through the "Sfx" group.
class SoundTest : public ::testing::Test {
 protected:
  SoundTest() {
    Audio& audio = Audio::Of(world);
    audio.Mixer().AddGroup("Sfx");
    auto backend = OpenAlAudio::OpenLoopback(world, ContentFiles(ROADHAVEN_TEST_DATA));
    sound = backend.get();
    audio.SetBackend(std::move(backend));
    GameObject* listener = GameObject::Create(world, "Listener");
    listener->AddComponent<AudioListener>();
    GameObject* go = GameObject::Create(world, "Speaker");
    source = go->AddComponent<AudioSource>();
    source->clip = MakeAudioClip("Tone", 1.0f);
    source->outputGroup = "Sfx";
  }

  // Peak levels per channel over the second half of the next `seconds` of output (OpenAL fades
  // a changed gain in over the first few milliseconds).
  Levels Listen(float seconds) {
    sound->Update();
    const auto frames = static_cast<int32_t>(seconds * OpenAlAudio::kLoopbackRate);
    const std::vector<float> out = sound->Render(frames);
    Levels l;
    for (size_t i = out.size() / 4 * 2; i + 1 < out.size(); i += 2) {
      l.left = std::max(l.left, std::fabs(out[i]));
      l.right = std::max(l.right, std::fabs(out[i + 1]));
    }
    return l;
  }

  World world;
  World::Scope scope{world};
  OpenAlAudio* sound = nullptr;
  AudioSource* source = nullptr;
};

TEST_F(SoundTest, MixerDecibelsDriveTheGain) {
  source->Play();
  const float full = Listen(0.2f).Peak();
  ASSERT_GT(full, 0.2f);

  Audio::Of(world).Mixer().SetGroupVolumeDb("Sfx", -6);
  EXPECT_NEAR(Listen(0.2f).Peak() / full, 0.5f, 0.03f);

  Audio::Of(world).Mixer().SetGroupVolumeDb("Master", -80);
  Audio::Of(world).Mixer().SetGroupVolumeDb("Sfx", 0);
  EXPECT_LT(Listen(0.2f).Peak(), 1e-4f) << "-80 dB of a parent group silences its children";
}

TEST_F(SoundTest, PositionedSourcesPanTowardTheirSide) {
  source->spatialBlend = 1;
  for (float x : {5.0f, -5.0f}) {
    source->GetTransform().SetPosition({x, 0, 0});
    source->Play();
    const Levels l = Listen(0.2f);
    if (x > 0) {
      EXPECT_GT(l.right, l.left * 1.5f) << "a source to the listener's right";
    } else {
      EXPECT_GT(l.left, l.right * 1.5f) << "a source to the listener's left";
    }
    source->Stop();
  }
}

TEST_F(SoundTest, LoopsOneShotsPitchAndPause) {
  // Once through: the one-second tone is over after its second.
  source->PlayOneShot(source->clip);
  Listen(1.05f);
  EXPECT_LT(Listen(0.1f).Peak(), 1e-4f);

  // Twice as fast ends in half the time.
  source->pitch = 2;
  source->Play();
  Listen(0.55f);
  EXPECT_LT(Listen(0.1f).Peak(), 1e-4f);

  source->pitch = 1;
  source->loop = true;
  source->Play();
  Listen(1.2f);
  EXPECT_GT(Listen(0.1f).Peak(), 0.2f) << "a looping clip goes round";

  Audio::Of(world).SetPaused(true);
  EXPECT_LT(Listen(0.1f).Peak(), 1e-4f);
  Audio::Of(world).SetPaused(false);
  EXPECT_GT(Listen(0.1f).Peak(), 0.2f);
  source->Pause();
  EXPECT_LT(Listen(0.1f).Peak(), 1e-4f);
}

TEST_F(SoundTest, APlayingSourceIsFollowedEveryFrame) {
  source->loop = true;
  source->Play();
  const float full = Listen(0.2f).Peak();
  ASSERT_GT(full, 0.2f);

  source->volume = 0.5f;  // a fade step, made while the clip plays
  EXPECT_NEAR(Listen(0.2f).Peak() / full, 0.5f, 0.03f);
  source->mute = true;
  EXPECT_LT(Listen(0.2f).Peak(), 1e-4f) << "a muted source is silent however loud it is set";
  source->mute = false;
  source->volume = 1;

  // A positioned source moving from the listener's right to its left while it sounds.
  source->spatialBlend = 1;
  source->GetTransform().SetPosition({5, 0, 0});
  Levels l = Listen(0.2f);
  EXPECT_GT(l.right, l.left * 1.5f);
  source->GetTransform().SetPosition({-5, 0, 0});
  l = Listen(0.2f);
  EXPECT_GT(l.left, l.right * 1.5f);
}

TEST_F(SoundTest, LongClipsStreamThroughSmallBuffers) {
  sound->SetStreamAboveSeconds(0.5);  // the one-second tone counts as long here
  source->loop = true;
  source->Play();
  EXPECT_EQ(sound->StreamingCount(), 1u);
  // Three times round the clip, a frame's worth at a time: the stream wraps without a gap.
  for (int i = 0; i < 15; ++i) EXPECT_GT(Listen(0.2f).Peak(), 0.2f) << "at " << (i + 1) * 0.2f << " s";

  source->loop = false;
  source->Play();
  for (int i = 0; i < 4; ++i) EXPECT_GT(Listen(0.2f).Peak(), 0.2f);
  Listen(0.3f);
  EXPECT_LT(Listen(0.2f).Peak(), 1e-4f) << "a stream that is not looping ends with its clip";
  sound->Update();
  EXPECT_EQ(sound->SourceCount(), 0u);
}

TEST_F(SoundTest, AClipThatCannotBeFoundStaysSilent) {
  source->clip = MakeAudioClip("NoSuchClip", 1.0f);
  source->Play();
  EXPECT_LT(Listen(0.1f).Peak(), 1e-4f);
  EXPECT_EQ(sound->SourceCount(), 0u);
}

TEST(OggClipTest, DecodesTheToneAndRefusesOtherBytes) {
  std::ifstream in(std::string(ROADHAVEN_TEST_DATA) + "/sounds/Tone.ogg", std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  DecodedClip clip;
  std::string error;
  ASSERT_TRUE(OggClip::Decode(bytes, clip, error)) << error;
  EXPECT_EQ(clip.channels, 1);
  EXPECT_EQ(clip.frequency, 44100);
  EXPECT_NEAR(clip.Length(), 1.0f, 0.01f);

  for (const std::vector<uint8_t>& bad :
       {std::vector<uint8_t>{}, std::vector<uint8_t>{'O', 'g', 'g', 'S', 0, 2},
        std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 8))}) {
    error.clear();
    // A stream cut short plays what it holds; anything else is refused with a reason.
    if (OggClip::Decode(bad, clip, error)) {
      EXPECT_FALSE(clip.samples.empty());
    } else {
      EXPECT_FALSE(error.empty());
    }
  }
}

}  // namespace
}  // namespace Engine
