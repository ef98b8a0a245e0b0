// A machine without a sound card: the game says so in one line of its own, and nothing the
// sound libraries would have printed reaches the terminal.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/Engine.h"

namespace bs {
namespace {

TEST(AudioWithoutDevice, SaysSoInOneLineAndNothingElse) {
  // OpenAL reads its driver list when it first starts, which is in this test's own process:
  // CTest runs every test alone. ALSA with a card that does not exist never opens.
  setenv("ALSOFT_DRIVERS", "alsa", 1);
  setenv("ALSA_CARD", "bs_no_such_card", 1);
  LogCapture log;
  Engine engine;

  char path[] = "/tmp/bs-stderr-XXXXXX";
  int file = mkstemp(path);
  ASSERT_GE(file, 0);
  std::fflush(stderr);
  int saved = dup(2);
  dup2(file, 2);
  AudioBackendKind kind;
  {
    AudioSystem audio(AudioBackendKind::Device);
    kind = audio.backend();
  }
  std::fflush(stderr);
  dup2(saved, 2);
  close(saved);
  close(file);
  std::ifstream in(path);
  std::string printed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::remove(path);
  if (kind == AudioBackendKind::Device) GTEST_SKIP() << "this machine opened a sound device";

  EXPECT_EQ(kind, AudioBackendKind::Null);
  EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("AL lib"), std::string::npos) << printed;
  int audioLines = 0;
  for (const LogLine& l : log.lines())
    if (l.text.find("Audio") != std::string::npos) ++audioLines;
  EXPECT_EQ(audioLines, 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Audio: no output device; the game plays silently"));
}

}  // namespace
}  // namespace bs
