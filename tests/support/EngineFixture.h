// A fresh headless engine per test, with the log captured.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/log/Log.h"
#include "engine/scene/Engine.h"

namespace bs::test {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log = std::make_unique<LogCapture>();
    engine = std::make_unique<Engine>();
  }
  void TearDown() override {
    engine.reset();
    log.reset();
  }
  // One frame of 1/fps seconds on the virtual clock.
  void Frame(int fps = 50) { engine->Step(1.0 / fps); }
  void Frames(int n, int fps = 50) { engine->RunFrames(n, fps); }

  std::unique_ptr<LogCapture> log;
  std::unique_ptr<Engine> engine;
};

// The folder of the test fixtures in the source tree.
inline std::string FixturePath(const std::string& rel) {
  return std::string(BS_FIXTURE_DIR) + "/" + rel;
}

}  // namespace bs::test
