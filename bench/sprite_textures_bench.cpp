// Sprite textures on SDL's software renderer (dummy video, no display): what
// a sprite costs the first time it shows (rasterised and uploaded, waiting for
// it), and what a frame pays to look up sprites that are already textures.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/ArtManifest.h"
#include "engine/sdl/SpriteTextures.h"

namespace {

using engine::ArtManifest;
using engine::SpriteTextures;

struct Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  Window() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    window = SDL_CreateWindow("bench", 0, 0, 1280, 720, 0);
    if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  ~Window() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

const ArtManifest& Art() {
  static ArtManifest art = [] {
    ArtManifest a;
    std::string error;
    if (!a.LoadFile(std::string(TB_SOURCE_ASSETS) + "/art/manifest.json", error)) engine::Log(error);
    return a;
  }();
  return art;
}

// A fighter frame at its size in a 1280x720 window, from a cache that has never seen it.
void BM_FirstShowOfAFighterFrame(benchmark::State& state) {
  Window w;
  const ArtManifest& art = Art();
  int sprite = art.FindSprite("fighter_orlan_purple_idle_0");
  if (!w.renderer || sprite < 0) return state.SkipWithError("no renderer or no art");
  for (auto _ : state) {
    SpriteTextures cache(w.renderer);
    benchmark::DoNotOptimize(cache.Get(art, sprite, 240, 240));
  }
}
BENCHMARK(BM_FirstShowOfAFighterFrame)->Unit(benchmark::kMillisecond);

// Two hundred lookups of sprites already rasterised, as a busy frame makes.
void BM_FrameOfCachedSprites(benchmark::State& state) {
  Window w;
  const ArtManifest& art = Art();
  if (!w.renderer || art.spriteCount() == 0) return state.SkipWithError("no renderer or no art");
  SpriteTextures cache(w.renderer);
  std::vector<int> sprites;
  for (const char* name : {"ball_0", "minion_orlan_purple_idle_0", "hud_hp_pip_purple", "vfx_8_0"})
    if (int i = art.FindSprite(name); i >= 0) sprites.push_back(i);
  for (int i : sprites) cache.Get(art, i, 60, 60);
  cache.WaitIdle();
  cache.SetFrameWaitBudget(4);
  for (auto _ : state) {
    cache.BeginFrame();
    for (int k = 0; k < 200; ++k) benchmark::DoNotOptimize(cache.Get(art, sprites[k % sprites.size()], 60, 60));
  }
}
BENCHMARK(BM_FrameOfCachedSprites)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
