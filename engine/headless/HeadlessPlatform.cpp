/*
 * Builds a runtime that needs no window: Open hands it an Input, a DrawSystem that reports to a
 * HeadlessDisplay, and an Audio over HeadlessAudio, in that order. The other calls answer with
 * constants, so the frame step does not depend on the clock.
 */
#include "engine/headless/HeadlessPlatform.h"

#include "engine/audio/Audio.h"
#include "engine/core/Runtime.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/HeadlessDisplay.h"
#include "engine/input/Input.h"
#include "engine/render/DrawSystem.h"

namespace engine {
namespace {

class HeadlessPlatform : public Platform {
 public:
  bool Open(Runtime& rt, const PlatformOptions& options, std::string&) override {
    rt.AddSystem(std::make_unique<Input>());
    // The runtime takes ownership of the DrawSystem; the reference it gives back is the way to
    // attach the display afterwards.
    auto& draw = rt.AddSystem(std::make_unique<DrawSystem>());
    draw.SetDisplay(std::make_shared<HeadlessDisplay>(options.width, options.height, options.fullScreen,
                                                      options.vsync, options.targetFps));
    rt.AddSystem(std::make_unique<Audio>(std::make_shared<HeadlessAudio>()));
    return true;
  }
  bool PumpEvents() override { return true; }
  float FrameTime() override { return 1.f / 60; }
  void Present() override {}
  bool SaveScreenshot(const std::string&, std::string& error) override {
    error = "no screenshot in headless mode: nothing is drawn without a window";
    return false;
  }
  bool isHeadless() const override { return true; }
};

}  // namespace

std::unique_ptr<Platform> MakeHeadlessPlatform() { return std::make_unique<HeadlessPlatform>(); }

}  // namespace engine
