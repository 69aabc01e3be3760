#include "engine/sdl/SdlPlatform.h"

#include <SDL.h>
#include <SDL_ttf.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/DrawSystem.h"
#include "engine/sdl/MemoryTrace.h"
#include "engine/sdl/PngWriter.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlDisplay.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlRenderer.h"

namespace engine {
namespace {

// Longest frame reported, so that a stall (a dragged window, a debugger)
// reads as one long frame and not as seconds of game time.
constexpr float kMaxFrameTime = 0.25f;

class SdlPlatform : public Platform {
 public:
  ~SdlPlatform() override { Close(); }

  bool Open(Runtime& rt, const PlatformOptions& options, std::string& error) override {
    if (window_) {
      error = "the window is already open";
      return false;
    }
    // Textures come and go (idle sets released, a resized window rasterised
    // anew) in blocks of megabytes. By default the C library raises its mmap
    // threshold after the first large free and serves later blocks from a heap
    // that never shrinks, so memory freed stayed resident; a fixed threshold
    // keeps each large block its own mapping, returned when it is freed. It is
    // low enough for a fighter's frame (100-200 kB at 1080p): those come and
    // go with the poses shown, and left holes in the heap.
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 96 * 1024);
#endif
    subsystems_ = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC | SDL_INIT_SENSOR;
    if (SDL_InitSubSystem(subsystems_) != 0) {
      // Devices are optional; a window is not.
      subsystems_ = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
      if (SDL_InitSubSystem(subsystems_) != 0) return Fail(error, "SDL video");
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // SDL's 2D renderer never tests depth, yet its GL context asks for a
    // depth buffer by default: a window-sized one (8 MB at 1920 x 1080, in
    // video memory or, with a software GL driver, in ours) that nothing uses.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    Resolution windowed{std::max(options.width, 64), std::max(options.height, 36)};
    SDL_Rect desk;
    bool haveDesk = SdlDisplay::DesktopBounds(0, desk);
    // A size kept from a larger monitor would hang off this one's edges, as SdlDisplay::SetWindowSize knows.
    if (haveDesk) windowed = {std::min(windowed.width, desk.w), std::min(windowed.height, desk.h)};
    SDL_Rect at{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowed.width, windowed.height};
    // A full-screen window is made at the desktop's size and place, as
    // SdlDisplay::SetFullScreen does, so it fills the screen without a window manager too.
    if (options.fullScreen) {
      flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
      if (haveDesk) at = desk;
    }
    window_ = SDL_CreateWindow(options.title.c_str(), at.x, at.y, at.w, at.h, flags);
    if (!window_) return Fail(error, "window");
    SDL_SetWindowMinimumSize(window_, 320, 180);
    Uint32 rflags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window_, -1, rflags);
    if (!renderer) renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return Fail(error, "renderer");
    if (TTF_Init() != 0) {
      SDL_DestroyRenderer(renderer);
      return Fail(error, "fonts");
    }
    ttf_ = true;

    auto& input = rt.AddSystem(std::make_unique<Input>());
    sdlInput_ = std::make_unique<SdlInput>(input);
    backend_ = std::make_shared<SdlRenderer>(renderer);
    // A sprite that takes longer shows a frame or two late rather than stalling the frame.
    backend_->SetSpriteWaitBudget(4);
    display_ = std::make_shared<SdlDisplay>(window_, renderer, windowed, options.vsync, options.targetFps);
    auto& draw = rt.AddSystem(std::make_unique<DrawSystem>(backend_));
    draw.SetDisplay(display_);
    // A machine without sound still plays the game, silently.
    std::string audioError;
    audio_ = SdlAudio::Open(audioError);
    if (!audio_) Log(audioError);
    rt.AddSystem(std::make_unique<Audio>(audio_));
    last_ = SDL_GetPerformanceCounter();
    paceFrom_ = last_;
    first_ = true;
    return true;
  }

  bool PumpEvents() override {
    if (!window_) return false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) quit_ = true;
      sdlInput_->HandleEvent(e);
    }
    sdlInput_->Poll();
    return !quit_;
  }

  float FrameTime() override {
    Uint64 now = SDL_GetPerformanceCounter();
    float dt = static_cast<float>(now - last_) / static_cast<float>(SDL_GetPerformanceFrequency());
    last_ = now;
    if (first_) {
      first_ = false;
      return 1.f / 60;
    }
    return std::clamp(dt, 0.f, kMaxFrameTime);
  }

  void Present() override {
    if (!backend_) return;
    backend_->Present();
    if (trace_.active()) {
      MemoryTrace::Frame f;
      backend_->DescribeMemory(f);
      if (audio_) f.soundBytes = audio_->chunkBytes();
      trace_.Record(f);
    }
    Pace();
  }

  bool SaveScreenshot(const std::string& path, std::string& error) override {
    if (!backend_) {
      error = "no window to take a screenshot of";
      return false;
    }
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!backend_->ReadFrame(rgba, w, h, error)) return false;
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // the window is opaque
    return PngWriter::Write(path, w, h, rgba.data(), w * 4, error);
  }

  bool isHeadless() const override { return false; }

  void Close() override {
    sdlInput_.reset();
    if (audio_) audio_->Shutdown();
    audio_.reset();
    if (display_) display_->Detach();
    if (backend_) backend_->Shutdown();
    backend_.reset();
    display_.reset();
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (ttf_) TTF_Quit();
    ttf_ = false;
    if (subsystems_) SDL_QuitSubSystem(subsystems_);
    subsystems_ = 0;
  }

 private:
  bool Fail(std::string& error, const char* what) {
    error = std::string("cannot open the ") + what + ": " + SDL_GetError();
    Close();
    return false;
  }

  // Without vertical sync, holds each frame to the target rate: sleeps most
  // of the wait and spins the last millisecond, which sleeping overshoots.
  void Pace() {
    Uint64 freq = SDL_GetPerformanceFrequency();
    int fps = display_ ? display_->targetFrameRate() : 0;
    if ((display_ && display_->vSync()) || fps <= 0) {
      paceFrom_ = SDL_GetPerformanceCounter();
      return;
    }
    Uint64 period = freq / static_cast<Uint64>(fps);
    Uint64 target = paceFrom_ + period;
    Uint64 now = SDL_GetPerformanceCounter();
    if (now < target) {
      Uint64 ms = (target - now) * 1000 / freq;
      if (ms > 1) SDL_Delay(static_cast<Uint32>(ms - 1));
      while (SDL_GetPerformanceCounter() < target) {
      }
      paceFrom_ = target;
    } else {
      // Late: start the next period now rather than rushing to catch up.
      paceFrom_ = now;
    }
  }

  SDL_Window* window_ = nullptr;
  Uint32 subsystems_ = 0;
  bool ttf_ = false;
  bool quit_ = false;
  bool first_ = true;
  Uint64 last_ = 0, paceFrom_ = 0;
  std::unique_ptr<SdlInput> sdlInput_;
  std::shared_ptr<SdlRenderer> backend_;
  std::shared_ptr<SdlDisplay> display_;
  std::shared_ptr<SdlAudio> audio_;
  MemoryTrace trace_ = MemoryTrace::FromEnvironment();
};

}  // namespace

std::unique_ptr<Platform> MakeSdlPlatform() { return std::make_unique<SdlPlatform>(); }

}  // namespace engine
