// A windowed engine drawing real frames through the GL backend on an offscreen surface
// (Mesa's software rasteriser), so picture tests need no display. Tests are skipped on a machine
// where no GL context can be made.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"

namespace bs::test {

class OffscreenGlTest : public ::testing::Test {
 protected:
  static constexpr int kW = 320, kH = 240;

  // Fixtures that build on this call it first and return straight away if IsSkipped().
  void SetUp() override {
    log = std::make_unique<LogCapture>();
    EngineOptions o;
    o.headless = false;
    o.offscreen = true;
    o.windowWidth = kW;
    o.windowHeight = kH;
    engine = std::make_unique<Engine>(o);
    render = &engine->GetSystem<RenderSystem>();
    if (render->isNull()) GTEST_SKIP() << "no GL context on this machine";
  }
  void TearDown() override {
    engine.reset();
    log.reset();
  }
  // Draws one frame and captures it; the picture is also written next to the test program so a
  // failure can be looked at.
  std::shared_ptr<Texture2D> Shot(const std::string& png) {
    render->RequestCapture();
    engine->Step(1.0 / 60);
    auto img = render->TakeCapture();
    if (img) {
      std::string path = (std::filesystem::current_path() / png).string();
      EXPECT_TRUE(img->SavePng(path)) << path;
    }
    return img;
  }

  std::unique_ptr<LogCapture> log;
  std::unique_ptr<Engine> engine;
  RenderSystem* render = nullptr;
};

}  // namespace bs::test
