// Its own program: OpenAL reads its driver list once per process, and this test needs a list
// that opens no output.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/Engine.h"

namespace bs {
namespace {

TEST(AudioDeviceFallback, NoOutputDevicePlaysSilentlyAndSaysSoOnce) {
  setenv("ALSOFT_DRIVERS", "no_such_output", 1);
  LogCapture log;
  EngineOptions windowed;
  windowed.headless = false;  // a windowed run asks for the real device
  Engine engine(windowed);
  AudioSystem& sys = engine.GetSystem<AudioSystem>();
  EXPECT_EQ(sys.backend(), AudioBackendKind::Null);
  EXPECT_TRUE(sys.silent());

  GameObject* go = GameObject::Create("Engine");
  auto* s = go->AddComponent<AudioSource>();
  s->clip = AudioClip::Tone(440, 1.0f);
  s->playOnAwake = false;
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  engine.RunSeconds(0.5);
  EXPECT_TRUE(s->isPlaying());
  engine.RunSeconds(0.6);
  EXPECT_FALSE(s->isPlaying());

  // A second system (a later engine, a replaced system) does not repeat the message.
  engine.SetSystem(std::make_unique<AudioSystem>(AudioBackendKind::Device));
  EXPECT_TRUE(engine.GetSystem<AudioSystem>().silent());
  EXPECT_EQ(log.Count("plays silently"), 1);
  for (const LogLine& l : log.lines())
    if (l.text.find("plays silently") != std::string::npos) {
      EXPECT_EQ(l.level, LogLevel::Warning);
    }
}

}  // namespace
}  // namespace bs
