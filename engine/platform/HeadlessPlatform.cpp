// The headless backend: no window, no device, no SDL. Its events are the ones injected through
// the platform system; the window it reports is the size the options ask for.
#include <string>

#include "engine/platform/Platform.h"

namespace bs {

namespace {

class HeadlessPlatform final : public PlatformBackend {
 public:
  explicit HeadlessPlatform(const EngineOptions& o) : size_{o.windowWidth, o.windowHeight} {}

  bool headless() const override { return true; }
  bool eventsAvailable() const override { return true; }
  void PollEvents(std::vector<PlatformEvent>&) override {}

  bool OpenWindow(const EngineOptions&, std::string* error) override {
    if (error) *error = "a headless run has no window";
    return false;
  }
  void CloseWindow() override {}
  bool hasWindow() const override { return false; }
  void MakeContextCurrent() override {}
  void SwapWindow() override {}
  std::string videoDriver() const override { return "headless"; }
  SurfaceSize drawableSize() const override { return size_; }

  void SetTextInput(bool on) override { textInput_ = on; }
  bool textInput() const override { return textInput_; }

 private:
  SurfaceSize size_;
  bool textInput_ = false;
};

}  // namespace

std::shared_ptr<PlatformBackend> MakeHeadlessPlatform(const EngineOptions& options) {
  return std::make_shared<HeadlessPlatform>(options);
}

}  // namespace bs
