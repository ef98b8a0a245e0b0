/*
 * Checks sound playback by measuring what comes out. Most fixture tests swap in an AudioSystem
 * that records interleaved stereo, play generated tones through an AudioSource, advance the engine
 * and then measure loudness or frequency in a window of the recording. Window times count from the
 * creation of that system or from the last ClearCapture, so they must match the RunSeconds calls
 * before them. Other tests look only at playing state and history on the Null or Device backend.
 * The AudioClipTest cases need no engine and cover decoding, synthesis and refused references.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/data/SceneFile.h"
#include "engine/log/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace bs {
namespace {

// Used both to create the capture system and to turn seconds into frames; if the two differed,
// measured frequencies would be off by their ratio.
constexpr int kRate = 44100;

// Frequency of the left channel of interleaved stereo between two times, from the spacing of
// its rising zero crossings (interpolated between samples, so a few hundred cycles give the
// frequency to a fraction of a percent).
double MeasureHz(const std::vector<float>& stereo, double fromSec, double toSec) {
  size_t a = static_cast<size_t>(fromSec * kRate), b = static_cast<size_t>(toSec * kRate);
  // A frame is two floats, so size() / 2 is the number of frames recorded; a window reaching past
  // the end is shortened.
  b = std::min(b, stereo.size() / 2);
  double first = -1, last = -1;
  int crossings = 0;
  for (size_t i = a + 1; i < b; ++i) {
    float p = stereo[(i - 1) * 2], c = stereo[i * 2];
    if (p < 0 && c >= 0) {
      // Places the crossing between the two samples by linear interpolation: p = -0.25 and c =
      // 0.75 give (i - 1) + 0.25. The condition above keeps p - c below zero, so the division is
      // defined.
      double t = (i - 1) + p / (p - c);
      if (first < 0) first = t;
      last = t;
      ++crossings;
    }
  }
  // One crossing gives no period to measure; silence therefore reads as 0 Hz.
  if (crossings < 2) return 0;
  // A run of n crossings spans n - 1 cycles: three crossings over 200 samples are 2 / (200 /
  // 44100) = 441 Hz.
  return (crossings - 1) / ((last - first) / kRate);
}

// Loudness of the left channel as root mean square; a sine of amplitude 0.5 gives about 0.35. An
// empty window returns 0, the same as silence, so the engine must have run through the window
// before a quiet check means something.
double Rms(const std::vector<float>& stereo, double fromSec, double toSec) {
  size_t a = static_cast<size_t>(fromSec * kRate), b = static_cast<size_t>(toSec * kRate);
  b = std::min(b, stereo.size() / 2);
  if (b <= a) return 0;
  double sum = 0;
  for (size_t i = a; i < b; ++i) sum += stereo[i * 2] * stereo[i * 2];
  return std::sqrt(sum / (b - a));
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Pause and volume are static and outlive the engine, so they are set before each test as well
    // as after it.
    AudioListener::pause = false;
    AudioListener::volume = 1;
    engine_ = std::make_unique<Engine>();
  }
  void TearDown() override {
    // The engine goes first, so its audio system is gone before the listener settings change.
    engine_.reset();
    AudioListener::pause = false;
    AudioListener::volume = 1;
  }
  // Replaces the engine's audio system with a recording one whose capture starts empty. The engine
  // owns it, so the returned reference must not be used after another SetSystem. Call it before
  // playing, or the sound goes to the system being replaced.
  AudioSystem& UseCapture() {
    engine_->SetSystem(std::make_unique<AudioSystem>(AudioBackendKind::Capture, kRate));
    AudioSystem& sys = engine_->GetSystem<AudioSystem>();
    EXPECT_EQ(sys.backend(), AudioBackendKind::Capture);
    return sys;
  }
  AudioSource* MakeSource(AudioClipRef clip, bool loop = false, float pitch = 1) {
    GameObject* go = GameObject::Create("Speaker");
    auto* s = go->AddComponent<AudioSource>();
    // Keeps the source quiet until a test calls Play itself. The clip may be null for sources that
    // play only one-shots.
    s->playOnAwake = false;
    s->clip = std::move(clip);
    s->loop = loop;
    s->pitch = pitch;
    return s;
  }
  // Frames of 1/60 s until the source goes quiet; the seconds that took.
  double SecondsUntilStopped(AudioSource* s, double limit = 5) {
    // The result is a whole number of frames, which is why callers allow about 1.5 / 60. The limit
    // ends the loop for a source that does not stop, so the test fails instead of hanging.
    double t = 0;
    while (s->isPlaying() && t < limit) {
      engine_->Step(1.0 / 60);
      t += 1.0 / 60;
    }
    return t;
  }
  std::unique_ptr<Engine> engine_;
};

TEST_F(AudioTest, CaptureHearsTheToneAtThePitchItWasPlayed) {
  struct Case {
    float pitch;
    double hz;
  };
  // The expected frequency is 440 times the pitch, for example 440 * 1.14 = 501.6.
  for (Case c : {Case{1.0f, 440.0}, Case{1.14f, 501.6}, Case{0.5f, 220.0}, Case{2.0f, 880.0}}) {
    SCOPED_TRACE(c.pitch);
    // A new system for each case starts the recording at zero, so the window from 0.1 to 0.9 holds
    // this case's tone alone.
    AudioSystem& sys = UseCapture();
    AudioSource* s = MakeSource(AudioClip::Tone(440, 3), false, c.pitch);
    s->Play();
    engine_->RunSeconds(1.0);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(MeasureHz(sys.captured(), 0.1, 0.9), c.hz, c.hz * 0.005);
    EXPECT_GT(Rms(sys.captured(), 0.1, 0.9), 0.05);
    Destroy(s->gameObject());
    // Gives the engine a frame to carry out the destruction before the next case replaces the
    // audio system.
    engine_->Step(1.0 / 60);
  }
}

TEST_F(AudioTest, PitchSetOnAPlayingSourceChangesWhatIsHeard) {
  AudioSystem& sys = UseCapture();
  AudioSource* s = MakeSource(AudioClip::Tone(440, 4));
  s->Play();
  engine_->RunSeconds(1.0);
  // A plain field write notifies nobody, so the new pitch is heard only if the system reads the
  // field again while the source plays.
  s->pitch = 1.14f;  // the way the arm code writes it: straight into the field
  engine_->RunSeconds(1.0);
  EXPECT_NEAR(MeasureHz(sys.captured(), 0.1, 0.9), 440.0, 2.5);
  EXPECT_NEAR(MeasureHz(sys.captured(), 1.1, 1.9), 501.6, 2.5);
  s->SetPitch(1.0f);
  engine_->RunSeconds(0.5);
  // This window is 0.35 s, about 154 cycles, so the tolerance is a little wider than for the 0.8 s
  // windows above.
  EXPECT_NEAR(MeasureHz(sys.captured(), 2.1, 2.45), 440.0, 3.0);
}

TEST_F(AudioTest, NonLoopingClipEndsAfterItsLengthOverPitch) {
  UseCapture();
  for (float pitch : {1.0f, 2.0f, 0.5f}) {
    SCOPED_TRACE(pitch);
    AudioSource* s = MakeSource(AudioClip::Tone(440, 1.0f), false, pitch);
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    // One second of tone should last 1 s, 0.5 s and 2 s at these pitches, all below the helper's
    // limit of 5 s.
    EXPECT_NEAR(SecondsUntilStopped(s), 1.0 / pitch, 1.5 / 60);
  }
}

TEST_F(AudioTest, StoppedClipFallsSilent) {
  AudioSystem& sys = UseCapture();
  AudioSource* s = MakeSource(AudioClip::Tone(440, 0.5f));
  s->Play();
  engine_->RunSeconds(1.0);
  EXPECT_FALSE(s->isPlaying());
  // The clip ends at 0.5; both windows keep 0.05 s away from that edge so neither catches the
  // change itself.
  EXPECT_GT(Rms(sys.captured(), 0.05, 0.45), 0.05);
  EXPECT_LT(Rms(sys.captured(), 0.55, 1.0), 1e-4);
}

TEST_F(AudioTest, LoopKeepsPlayingUntilStopped) {
  AudioSystem& sys = UseCapture();
  AudioSource* s = MakeSource(AudioClip::Tone(440, 0.25f), true);
  s->Play();
  engine_->RunSeconds(1.5);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_GT(Rms(sys.captured(), 1.2, 1.5), 0.05);
  // The window crosses the loop joins at 0.5, 0.75, 1.0 and 1.25. A 0.25 s pass holds 110 whole
  // cycles, so a join without a gap keeps the measured frequency at 440.
  EXPECT_NEAR(MeasureHz(sys.captured(), 0.3, 1.4), 440.0, 3.0);
  s->Stop();
  // Stop must show in isPlaying at once, before another frame runs.
  EXPECT_FALSE(s->isPlaying());
  engine_->RunSeconds(0.5);
  EXPECT_LT(Rms(sys.captured(), 1.6, 2.0), 1e-4);
  // Turning the loop off lets the running pass finish and then ends.
  s->Play();
  engine_->RunSeconds(0.1);
  s->loop = false;
  // The pass is 0.25 s long and 0.1 s of it has played, leaving 0.15 s.
  EXPECT_NEAR(SecondsUntilStopped(s), 0.15, 1.5 / 60);
}

TEST_F(AudioTest, PlayRestartsFromTheBeginning) {
  UseCapture();
  AudioSource* s = MakeSource(AudioClip::Tone(440, 1.0f));
  s->Play();
  engine_->RunSeconds(0.5);
  EXPECT_NEAR(s->time(), 0.5f, 0.02f);
  s->Play();
  // Play on a sounding source rewinds it immediately, so the wait below is the whole second and
  // not the half that was left.
  EXPECT_NEAR(s->time(), 0.0f, 1e-6f);
  EXPECT_NEAR(SecondsUntilStopped(s), 1.0, 1.5 / 60);
}

TEST_F(AudioTest, ListenerPauseHoldsEverySourceWhereItWas) {
  AudioSystem& sys = UseCapture();
  AudioSource* s = MakeSource(AudioClip::Tone(440, 1.0f));
  AudioSource* menu = MakeSource(AudioClip::Tone(440, 1.0f));
  // This source is exempt from the listener's pause, but it is not started until the pause is in
  // force.
  menu->ignoreListenerPause = true;
  s->Play();
  engine_->RunSeconds(0.5);
  AudioListener::pause = true;
  // Clearing makes time zero the moment of the pause, so the silent window holds nothing from
  // before it.
  sys.ClearCapture();
  engine_->RunSeconds(0.5);
  EXPECT_TRUE(s->isPlaying());  // paused, not stopped
  EXPECT_NEAR(s->time(), 0.5f, 0.02f);
  EXPECT_LT(Rms(sys.captured(), 0.0, 0.5), 1e-4);
  menu->Play();
  sys.ClearCapture();
  engine_->RunSeconds(0.3);
  EXPECT_GT(Rms(sys.captured(), 0.05, 0.3), 0.05);  // the menu click still sounds
  AudioListener::pause = false;
  // The 0.8 s spent paused do not count: the source stood at 0.5 of 1.0 and still has 0.5 s to
  // play.
  EXPECT_NEAR(SecondsUntilStopped(s), 0.5, 1.5 / 60);
}

TEST_F(AudioTest, ListenerVolumeZeroSilencesWithoutStopping) {
  AudioSystem& sys = UseCapture();
  AudioListener::volume = 0;
  AudioSource* s = MakeSource(AudioClip::Tone(440, 2.0f));
  s->Play();
  engine_->RunSeconds(0.5);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_LT(Rms(sys.captured(), 0.1, 0.5), 1e-4);
  AudioListener::volume = 1;
  engine_->RunSeconds(0.5);
  // The recording runs on across the volume change at 0.5, so the loud window starts just after
  // it, at 0.6.
  EXPECT_GT(Rms(sys.captured(), 0.6, 1.0), 0.05);
}

TEST_F(AudioTest, MuteAndVolumeScaleTheOutput) {
  AudioSystem& sys = UseCapture();
  AudioSource* s = MakeSource(AudioClip::Tone(440, 3.0f), true);
  s->Play();
  engine_->RunSeconds(0.5);
  // Taken as the reference, so the check below compares a ratio and does not depend on how loud
  // the generated tone is.
  double full = Rms(sys.captured(), 0.1, 0.5);
  s->volume = 0.5f;
  engine_->RunSeconds(0.5);
  double half = Rms(sys.captured(), 0.6, 1.0);
  s->SetMute(true);
  engine_->RunSeconds(0.5);
  EXPECT_NEAR(half / full, 0.5, 0.05);
  EXPECT_LT(Rms(sys.captured(), 1.1, 1.5), 1e-4);
  EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioTest, OneShotsOverlapAndStopEndsThemAll) {
  AudioSystem& sys = UseCapture();
  // No clip of its own: each PlayOneShot brings its clip and its own volume.
  AudioSource* s = MakeSource(nullptr);
  auto shortClip = AudioClip::Tone(440, 0.3f);
  auto longClip = AudioClip::Tone(660, 0.8f);
  s->PlayOneShot(shortClip, 1.0f);
  s->PlayOneShot(longClip, 0.7f);
  // Both voices count as soon as the calls return, with no frame in between.
  EXPECT_EQ(sys.activeVoiceCount(), 2);
  engine_->RunSeconds(0.5);
  EXPECT_TRUE(s->isPlaying());  // the long one still sounds
  EXPECT_EQ(sys.activeVoiceCount(), 1);
  // The 440 Hz clip ended at 0.3, so from 0.35 on only the 660 Hz one should be left. The window
  // holds about 99 cycles, hence the wide tolerance.
  EXPECT_NEAR(MeasureHz(sys.captured(), 0.35, 0.5), 660.0, 8.0);
  // The long clip lasts 0.8 s and 0.5 s of it has gone.
  EXPECT_NEAR(SecondsUntilStopped(s), 0.3, 1.5 / 60);

  // The same clip twice on one source still makes two sounds, and Stop has to end both.
  s->PlayOneShot(longClip);
  s->PlayOneShot(longClip);
  engine_->Step(1.0 / 60);
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(sys.activeVoiceCount(), 0);
}

TEST_F(AudioTest, DisablingTheSourceStopsItAndEnablingPlaysOnAwake) {
  UseCapture();
  GameObject* go = GameObject::Create("CountDown");
  // Switched off before the component is added, so the clip and loop flag are in place when
  // activation triggers the automatic start.
  go->SetActive(false);
  auto* s = go->AddComponent<AudioSource>();
  s->clip = AudioClip::Tone(440, 5.0f);
  s->loop = true;
  EXPECT_FALSE(s->isPlaying());
  go->SetActive(true);  // playOnAwake is on by default
  EXPECT_TRUE(s->isPlaying());
  engine_->RunSeconds(0.2);
  s->SetEnabled(false);
  EXPECT_FALSE(s->isPlaying());
  s->SetEnabled(true);
  EXPECT_TRUE(s->isPlaying());
  // Enabling again starts the clip from the beginning; it does not resume at the 0.2 s reached
  // before.
  EXPECT_NEAR(s->time(), 0.0f, 1e-6f);
  go->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, PlayOnAnInactiveSourceWarnsAndDoesNothing) {
  UseCapture();
  AudioSource* s = MakeSource(AudioClip::Tone(440, 1.0f));
  s->gameObject()->SetActive(false);
  LogCapture log;
  s->Play();
  s->PlayOneShot(AudioClip::Tone(440, 1.0f));
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "disabled audio source"));
}

TEST_F(AudioTest, DestroyedSourceStopsItsSound) {
  AudioSystem& sys = UseCapture();
  AudioSource* s = MakeSource(AudioClip::Tone(440, 5.0f), true);
  s->Play();
  // Adds a one-shot beside the looping clip, so the count of zero below covers both kinds of
  // sound.
  s->PlayOneShot(AudioClip::Tone(440, 5.0f));
  engine_->Step(1.0 / 60);
  Destroy(s->gameObject());
  engine_->Step(1.0 / 60);
  EXPECT_EQ(sys.activeVoiceCount(), 0);
  sys.ClearCapture();
  engine_->RunSeconds(0.2);
  EXPECT_LT(Rms(sys.captured(), 0.0, 0.2), 1e-4);
}

TEST_F(AudioTest, AnImportantSoundTakesTheVoiceOfALessImportantOne) {
  AudioSystem& sys = UseCapture();
  // Three seconds of zero samples take up a voice yet add nothing to the recording, so whatever is
  // heard comes from the source under test.
  auto quiet = AudioClip::FromFloats("quiet", std::vector<float>(kRate * 3, 0.0f), kRate);
  // Fill every output voice with silent, unimportant sounds.
  std::vector<AudioSource*> fillers;
  // The count has to exceed the number of output voices; with a voice left over, the low source
  // below would be heard.
  for (int i = 0; i < 40; ++i) {
    AudioSource* f = MakeSource(quiet, true);
    f->priority = 200;
    f->Play();
    fillers.push_back(f);
  }
  AudioSource* low = MakeSource(AudioClip::Tone(440, 3.0f), true);
  // A higher number means less important: 250 gets no voice from the fillers at 200, while 0 takes
  // one.
  low->priority = 250;
  low->Play();
  engine_->RunSeconds(0.3);
  EXPECT_TRUE(low->isPlaying());  // it carries on without a voice
  EXPECT_LT(Rms(sys.captured(), 0.0, 0.3), 1e-4);

  AudioSource* important = MakeSource(AudioClip::Tone(440, 3.0f), true);
  important->priority = 0;
  important->Play();
  sys.ClearCapture();
  engine_->RunSeconds(0.3);
  EXPECT_GT(Rms(sys.captured(), 0.05, 0.3), 0.05);
  // Losing a voice must not end a sound, so the filler that gave way still reports that it is
  // playing.
  for (AudioSource* f : fillers) EXPECT_TRUE(f->isPlaying());
}

TEST_F(AudioTest, AmongEqualsANewOneShotTakesTheOldestOneShotsVoiceButNoLoops) {
  AudioSystem& sys = UseCapture();
  auto quiet = AudioClip::FromFloats("quiet", std::vector<float>(kRate * 3, 0.0f), kRate);
  auto tone = AudioClip::Tone(440, 1.0f);
  struct Case {
    bool fillWithLoops;
    bool heard;
  };
  // With the voices held by one-shots the new sound is heard, since one of them gives way; with
  // loops holding them it stays unheard.
  for (Case c : {Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(c.fillWithLoops);
    std::vector<AudioSource*> fill;
    for (int i = 0; i < 40; ++i) {
      AudioSource* f = MakeSource(quiet, c.fillWithLoops);
      if (c.fillWithLoops)
        f->Play();
      else
        f->PlayOneShot(quiet);
      fill.push_back(f);
    }
    AudioSource* crane = MakeSource(nullptr);
    // Lets the filling sounds run for a frame first, so the crane's one-shot is clearly the
    // newest.
    engine_->Step(1.0 / 60);
    crane->PlayOneShot(tone);
    sys.ClearCapture();
    engine_->RunSeconds(0.3);
    if (c.heard)
      EXPECT_GT(Rms(sys.captured(), 0.05, 0.3), 0.05);
    else
      EXPECT_LT(Rms(sys.captured(), 0.05, 0.3), 1e-4);
    // True in both cases: a one-shot without a voice goes on as playing, unheard.
    EXPECT_TRUE(crane->isPlaying());
    // Clears the voices before the second case, which must meet only its own loops.
    for (AudioSource* f : fill) Destroy(f->gameObject());
    Destroy(crane->gameObject());
    engine_->Step(1.0 / 60);
  }
}

TEST_F(AudioTest, DelayedPlayStartsLater) {
  AudioSystem& sys = UseCapture();
  AudioSource* s = MakeSource(AudioClip::Tone(440, 0.5f));
  s->PlayDelayed(0.5f);
  // A source waiting out its delay already counts as playing, which lets the helper below wait
  // through the gap.
  EXPECT_TRUE(s->isPlaying());
  engine_->RunSeconds(0.4);
  EXPECT_LT(Rms(sys.captured(), 0.0, 0.4), 1e-4);
  // The sound runs from 0.5 to 1.0 and 0.4 s have gone, leaving 0.6 s.
  EXPECT_NEAR(SecondsUntilStopped(s), 0.6, 2.5 / 60);
  EXPECT_GT(Rms(sys.captured(), 0.55, 0.95), 0.05);
}

TEST_F(AudioTest, HistoryTellsWhatPlayedOnTheSilentBackend) {
  // Uses the system the engine made for itself; the history is kept without a recording.
  AudioSystem& sys = AudioSystem::Get();
  auto win = AudioClip::Load("synth:win_jingle");
  auto lose = AudioClip::Load("synth:lose_jingle");
  AudioSource* fx = MakeSource(nullptr);
  fx->volume = 0.8f;
  fx->PlayOneShot(win, 0.5f);
  engine_->Step(1.0 / 60);
  ASSERT_EQ(sys.history().size(), 1u);
  const auto& r = sys.history().back();
  EXPECT_EQ(r.clip, win);
  EXPECT_EQ(r.source.Get(), fx);
  EXPECT_TRUE(r.oneShot);
  // The record holds the source volume times the one-shot volume: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(r.volume, 0.4f);
  EXPECT_EQ(sys.PlayCount(win), 1);
  EXPECT_EQ(sys.PlayCount(lose), 0);
  // Ten more plays than the history can hold push out the single win entry. PlayCount covers only
  // what is still in the history, so it drops back to 0.
  for (size_t i = 0; i < AudioSystem::kHistory + 10; ++i) fx->PlayOneShot(lose);
  EXPECT_EQ(sys.history().size(), AudioSystem::kHistory);
  EXPECT_EQ(sys.PlayCount(win), 0);  // the oldest fell off
}

TEST_F(AudioTest, HeadlessSourcesKeepTheirPlayingStateOnTheVirtualClock) {
  AudioSystem& sys = AudioSystem::Get();
  EXPECT_EQ(sys.backend(), AudioBackendKind::Null);
  EXPECT_TRUE(sys.captured().empty());
  // At pitch 1.25 the one-second clip lasts 1 / 1.25 = 0.8 s.
  AudioSource* s = MakeSource(AudioClip::Tone(440, 1.0f), false, 1.25f);
  s->Play();
  // Sound runs on unscaled time: a frozen game does not hold it.
  Time::SetTimeScale(0);
  EXPECT_NEAR(SecondsUntilStopped(s), 0.8, 1.5 / 60);
  Time::SetTimeScale(1);
  AudioSource* looped = MakeSource(AudioClip::Tone(440, 0.2f), true);
  looped->Play();
  engine_->RunSeconds(2.0);
  EXPECT_TRUE(looped->isPlaying());
  // Pausing the source itself makes isPlaying false, unlike the listener's pause, which leaves it
  // true. The position must stay put until UnPause.
  looped->Pause();
  EXPECT_FALSE(looped->isPlaying());
  float at = looped->time();
  engine_->RunSeconds(0.5);
  EXPECT_FLOAT_EQ(looped->time(), at);
  looped->UnPause();
  EXPECT_TRUE(looped->isPlaying());
}

TEST_F(AudioTest, SceneLoadStopsTheOldScenesSoundsButNotTheKeptOnes) {
  // The build list is static, so it is copied here and put back at the end for the tests that
  // follow.
  auto saved = SceneManager::buildList();
  SceneManager::SetBuildList(
      {{"Menu", "", [](Scene&) { return true; }}, {"GamePlay", "", [](Scene&) { return true; }}});
  // A scene is loaded first so that the sources made below belong to it and the second load has
  // something to unload.
  ASSERT_TRUE(engine_->LoadSceneNow(0));
  AudioSystem& sys = UseCapture();
  AudioSource* music = MakeSource(AudioClip::Tone(440, 1.0f), true);
  DontDestroyOnLoad(music->gameObject());
  AudioSource* click = MakeSource(AudioClip::Tone(660, 1.0f), true);
  music->Play();
  click->Play();
  // The load destroys the click source, so the raw pointer must not be used afterwards; the handle
  // turns false instead.
  Handle<AudioSource> clickHandle(click);
  engine_->RunSeconds(0.2);
  ASSERT_TRUE(engine_->LoadSceneNow(1));
  EXPECT_FALSE(clickHandle);
  EXPECT_TRUE(music->isPlaying());
  sys.ClearCapture();
  engine_->RunSeconds(0.5);
  EXPECT_EQ(sys.activeVoiceCount(), 1);
  // Hearing 440 and not 660 shows that the voice still in use belongs to the kept music.
  EXPECT_NEAR(MeasureHz(sys.captured(), 0.05, 0.5), 440.0, 3.0);
  SceneManager::SetBuildList(saved);
}

// The device path on whatever output OpenAL finds (the test environment selects its null
// output); with none at all it falls back to silence. Either way the playing states match the
// virtual clock.
TEST_F(AudioTest, DeviceBackendKeepsTheSamePlayingStates) {
  engine_->SetSystem(std::make_unique<AudioSystem>(AudioBackendKind::Device));
  AudioSource* once = MakeSource(AudioClip::Tone(440, 0.5f));
  AudioSource* looped = MakeSource(AudioClip::Load("synth:engine_hum"), true);
  once->Play();
  looped->Play();
  // Forty more sounds crowd the output, so the two sources above must keep their state even if
  // voices run short.
  for (int i = 0; i < 40; ++i) MakeSource(AudioClip::Load("synth:thud"))->Play();
  engine_->RunSeconds(0.25);
  EXPECT_TRUE(once->isPlaying());
  engine_->RunSeconds(0.3);
  EXPECT_FALSE(once->isPlaying());
  // By now about 3 s have passed and the thuds have ended, so only the looping hum is left in the
  // count below.
  engine_->RunSeconds(2.5);
  EXPECT_TRUE(looped->isPlaying());
  EXPECT_EQ(AudioSystem::Get().activeVoiceCount(), 1);
}

// --- Clips ----------------------------------------------------------------------------------

std::vector<uint8_t> Wav(int channels, int bits, int rate, const std::vector<uint8_t>& data) {
  // Builds a WAV file in memory: 44 bytes of header, then the data as given. Numbers go in lowest
  // byte first, and the caller must supply 16-bit samples in that order too.
  std::vector<uint8_t> b;
  auto put32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto put16 = [&](uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
  };
  // Copies exactly four characters and leaves out the terminating zero, so a tag must be four
  // characters long.
  auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
  tag("RIFF");
  // The RIFF size leaves out the first 8 bytes of the file: 4 bytes of data give 40 here and a
  // file of 48.
  put32(static_cast<uint32_t>(36 + data.size()));
  tag("WAVE");
  tag("fmt ");
  // The format chunk is 16 bytes long, and the 1 that follows marks uncompressed PCM.
  put32(16);
  put16(1);
  put16(static_cast<uint16_t>(channels));
  put32(static_cast<uint32_t>(rate));
  // Bytes per second, then bytes per frame: stereo 16-bit at 22050 Hz gives 88200 and 4.
  put32(static_cast<uint32_t>(rate * channels * bits / 8));
  put16(static_cast<uint16_t>(channels * bits / 8));
  put16(static_cast<uint16_t>(bits));
  tag("data");
  put32(static_cast<uint32_t>(data.size()));
  b.insert(b.end(), data.begin(), data.end());
  return b;
}

TEST(AudioClipTest, DecodesPcmWav) {
  // Stereo 16-bit: frames (1000, -1000), (32767, -32768).
  auto stereo =
      AudioClip::Decode(Wav(2, 16, 22050, {0xE8, 0x03, 0x18, 0xFC, 0xFF, 0x7F, 0x00, 0x80}), "s");
  ASSERT_TRUE(stereo);
  EXPECT_EQ(stereo->channels, 2);
  EXPECT_EQ(stereo->sampleRate, 22050);
  EXPECT_EQ(stereo->frames(), 2);
  // The low byte comes first: E8 03 is 0x03E8 = 1000, and 18 FC is 0xFC18 = -1000.
  EXPECT_EQ(stereo->samples, (std::vector<int16_t>{1000, -1000, 32767, -32768}));
  // Mono 8-bit is unsigned around 128.
  auto mono = AudioClip::Decode(Wav(1, 8, 8000, {128, 255, 0, 192}), "m");
  ASSERT_TRUE(mono);
  EXPECT_EQ(mono->channels, 1);
  EXPECT_EQ(mono->frames(), 4);
  EXPECT_EQ(mono->samples[0], 0);
  EXPECT_GT(mono->samples[1], 32000);
  EXPECT_LT(mono->samples[2], -32000);
  // 192 lies 64 above the middle, and 64 * 256 = 16384.
  EXPECT_NEAR(mono->samples[3], 16384, 200);
  EXPECT_NEAR(mono->length(), 4.0f / 8000, 1e-7f);
}

TEST(AudioClipTest, RejectsWhatIsNotAReadableWav) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  std::vector<uint8_t> noData = Wav(1, 16, 8000, {});
  // The RIFF header takes 12 bytes and the format chunk 24, so the file stops right before the
  // data tag.
  noData.resize(36);  // the data chunk is cut off
  std::vector<uint8_t> adpcm = Wav(1, 16, 8000, {1, 2});
  // Byte 20 is the low byte of the format tag, the first field after the 8-byte chunk header at
  // 12.
  adpcm[20] = 2;  // format tag 2
  std::vector<uint8_t> lyingSize = Wav(1, 16, 8000, {1, 2, 3, 4});
  // The data size sits at bytes 40 to 43. It now claims 65535 bytes where 4 follow, which make two
  // mono 16-bit frames.
  lyingSize[40] = 0xFF;  // data chunk claims far more than the file holds
  lyingSize[41] = 0xFF;
  for (const Case& c : {Case{"empty", {}}, Case{"text", {'h', 'e', 'l', 'l', 'o'}},
                        Case{"no data chunk", noData}, Case{"compressed", adpcm}}) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(AudioClip::Decode(c.bytes, "x"));
  }
  auto truncated = AudioClip::Decode(lyingSize, "t");
  ASSERT_TRUE(truncated);  // reads what is there, no further
  EXPECT_EQ(truncated->frames(), 2);
}

// tone440.ogg: half a second of a 440 Hz sine at amplitude 0.5, mono, 22050 Hz, encoded once
// with libvorbisenc at low quality.
TEST(AudioClipTest, DecodesOggVorbis) {
  std::ifstream in(std::string(BS_SOURCE_DIR) + "/tests/engine/audio/tone440.ogg",
                   std::ios::binary);
  ASSERT_TRUE(in);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  auto clip = AudioClip::Decode(bytes, "tone440.ogg");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->channels, 1);
  EXPECT_EQ(clip->sampleRate, 22050);
  EXPECT_NEAR(clip->length(), 0.5f, 0.01f);
  int crossings = 0;
  for (size_t i = 1; i < clip->samples.size(); ++i)
    if (clip->samples[i - 1] < 0 && clip->samples[i] >= 0) ++crossings;
  // Half a second at 440 Hz is 220 cycles; the margin allows for lossy coding and the clip's
  // edges.
  EXPECT_NEAR(crossings, 220, 3);
  // A damaged stream is refused, not half read.
  bytes.resize(200);
  EXPECT_FALSE(AudioClip::Decode(bytes, "cut.ogg"));
}

TEST(AudioClipTest, EverySynthesisedClipLoadsAudibleAndUnclipped) {
  for (const std::string& name : AudioClip::SynthNames()) {
    SCOPED_TRACE(name);
    auto clip = AudioClip::Load("synth:" + name);
    ASSERT_TRUE(clip);
    // A second load must hand back the same clip, not an equal copy.
    EXPECT_EQ(clip, AudioClip::Load("synth:" + name));  // cached
    EXPECT_GT(clip->length(), 0.1f);
    int peak = 0;
    // Widened to int because the magnitude of -32768 does not fit in int16_t.
    for (int16_t s : clip->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 3000);
    EXPECT_LT(peak, 32767);  // never driven into the rail
  }
}

TEST(AudioClipTest, LoopingSynthClipsJoinWithoutAClick) {
  for (const char* name : {"engine_hum", "hydraulic_whine", "music_loop"}) {
    SCOPED_TRACE(name);
    auto clip = AudioClip::Load(std::string("synth:") + name);
    ASSERT_TRUE(clip);
    const auto& s = clip->samples;
    // On a loop the last sample is followed by the first, so that step may be no larger than the
    // largest one inside the clip.
    int seam = std::abs(s.front() - s.back());
    int typical = 0;
    for (size_t i = 1; i < s.size(); ++i) typical = std::max(typical, std::abs(s[i] - s[i - 1]));
    EXPECT_LE(seam, typical);
  }
}

TEST(AudioClipTest, BadReferencesAreRefusedWithAnError) {
  for (const char* ref :
       {"synth:no_such_sound", "../secret.wav", "/etc/passwd", "sounds/missing_file.wav"}) {
    SCOPED_TRACE(ref);
    LogCapture log;
    EXPECT_FALSE(AudioClip::Load(ref));
    // Each refusal must log exactly one line, whether the name is unknown, the path leaves the
    // folder or is absolute, or the file is missing.
    EXPECT_EQ(log.Count("Audio:"), 1);
  }
}

TEST_F(AudioTest, SceneFilesSetClipsAndSourceFields) {
  const char* text = R"({"objects": [{"name": "SFXController", "components": [
      {"type": "AudioSource", "clip": "synth:chime", "loop": true, "pitch": 1.5,
       "volume": 0.25, "priority": 64, "playOnAwake": false}]},
      {"name": "BGMusicLoop", "components": [
       {"type": "AudioSource", "clip": "synth:music_loop", "loop": true}]}]})";
  SceneLoadResult r = LoadSceneText(text, "sound.json", engine_->activeScene());
  ASSERT_TRUE(r.ok) << (r.errors.empty() ? "" : r.errors[0]);
  // Completes the loaded objects before playing states are checked; the first source opts out of
  // playing on awake, the second leaves the default.
  engine_->FinishBuilding(r.roots);
  auto* s = r.roots[0]->GetComponent<AudioSource>();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->clip, AudioClip::Load("synth:chime"));
  EXPECT_TRUE(s->loop);
  EXPECT_FLOAT_EQ(s->pitch, 1.5f);
  EXPECT_FLOAT_EQ(s->volume, 0.25f);
  EXPECT_EQ(s->priority, 64);
  EXPECT_FALSE(s->isPlaying());
  auto* music = r.roots[1]->GetComponent<AudioSource>();
  ASSERT_TRUE(music);
  EXPECT_TRUE(music->isPlaying());  // plays on awake when the scene starts

  const char* bad = R"({"objects": [{"name": "A", "components": [
      {"type": "AudioSource", "clip": "synth:kazoo"}]}]})";
  SceneLoadResult rb = LoadSceneText(bad, "bad.json", engine_->activeScene());
  EXPECT_FALSE(rb.ok);
  // Stops the test here if there is no message, since the checks below read the first one.
  ASSERT_FALSE(rb.errors.empty());
  // The message must name both the file and the field, so that the author of a scene can find the
  // mistake.
  EXPECT_NE(rb.errors[0].find("bad.json"), std::string::npos);
  EXPECT_NE(rb.errors[0].find("clip"), std::string::npos);
}

}  // namespace
}  // namespace bs
