#pragma once
// Textures of the art's SVG sprites, rasterised by librsvg at the pixel size
// they are drawn at. Rasterising runs on a worker thread so a large or
// intricate sprite never stalls a frame for long: a frame waits for new
// sprites only within its budget, and a sprite that is not ready yet shows
// from the next frame on (a sprite drawn larger keeps its older texture
// meanwhile). A sprite drawn larger later (a zoom, a scale tween) is
// rasterised again once it needs more than a quarter more pixels, at twice
// the size asked for so a tween that keeps growing seldom needs another; when
// the whole view changes size (a resized window) sprites are rasterised again
// at exactly their new size, larger or smaller. The first time a frame of an
// animation set is asked for, the set's other frames are rasterised at the
// same scale in the background (those of the set's other states at half
// size, until drawn). Pictures, and whole animation sets, that no
// frame has drawn for a while give their textures back; they are rasterised
// again when next drawn. A frame of a set still on screen that has not shown
// for a while (a fighter's knock-out or victory pose) is kept at half its
// size: drawn again, it shows at once, a little soft, while its full size is
// rasterised off the frame. A texture keeps only the part of its picture that
// shows (with a pixel of margin): crop() tells which part that is.
#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/ArtManifest.h"

namespace engine {

class SpriteTextures {
 public:
  // Largest side, in pixels, a sprite is rasterised at (less where the
  // renderer cannot take it: SDL's software renderer fails on larger ones).
  static constexpr int kMaxSide = 2048;
  static constexpr int kMaxSideSoftware = 1024;
  static constexpr double kBlocking = std::numeric_limits<double>::infinity();
  // Milliseconds a frame spends at most making textures of background work.
  static constexpr double kBackgroundUploadMs = 1.5;
  // Frames after which a picture (or an animation set) no frame drew gives its texture back.
  static constexpr long kIdleFrames = 600;
  // How often idle textures are looked for, in frames.
  static constexpr long kSweepFrames = 120;
  // A texture this large (an eighth of a 1080p view) is back after fewer: the
  // scene-change cover, an ultra band or an announcer's word holds megabytes
  // it needs only now and then, and rasterising it again costs one picture,
  // not a whole animation set. Such a picture is drawn for as long as it is
  // wanted (a band for its whole ultra, a word for its whole call), so half a
  // second without a draw means it is done with; looked for more often, it is
  // gone before the next large one comes (a round's end brought the cover and
  // the banner while the bands of an ultra just ended were still held).
  static constexpr size_t kLargeBytes = 1u << 20;
  static constexpr long kIdleFramesLarge = 30;
  static constexpr long kSweepFramesLarge = 15;
  static_assert(kSweepFrames % kSweepFramesLarge == 0, "every look for idle textures is one for large ones too");
  // Frames after which a frame of a set still on screen, itself not drawn, is kept at half size.
  static constexpr long kShrinkFrames = 300;
  // Bytes of textures freed after which the heap is trimmed, at the next look for idle ones.
  static constexpr size_t kTrimBytes = 1u << 20;

  explicit SpriteTextures(SDL_Renderer* renderer);
  int maxSide() const { return maxSide_; }
  ~SpriteTextures();
  SpriteTextures(const SpriteTextures&) = delete;
  SpriteTextures& operator=(const SpriteTextures&) = delete;

  // Milliseconds a frame may wait, in all, for sprites being rasterised;
  // kBlocking (the default) waits for every one. Main thread, any time.
  void SetFrameWaitBudget(double ms) { waitBudgetMs_ = ms; }
  // Once a frame, before the first Get: takes the finished rasterisations,
  // renews the frame's waiting budget and now and then releases idle
  // textures. `viewScale` is the window pixels per view pixel now; with the
  // catalogue, idle frames of sets on screen are made smaller. Main thread.
  void BeginFrame(float viewScale = 1, const ArtManifest* art = nullptr);
  // Texture of sprite `index` good for `pixelW` x `pixelH` on screen; nullptr
  // when its file cannot be read (logged once per sprite) or, with a budget,
  // when it is not rasterised yet. Owned by the cache. Main thread.
  SDL_Texture* Get(const ArtManifest& art, int index, float pixelW, float pixelH);
  // Queues sprite `index` at that size (and its animation set's frames) ahead
  // of use; WaitQueued blocks until the sprites queued this way are ready.
  // Main thread; for scene loads.
  void Prefetch(const ArtManifest& art, int index, float pixelW, float pixelH);
  void WaitQueued();
  // Releases the textures of every sprite but `shown` and the frames of their
  // animation sets: a new scene's first frame, whose last one the old scene's
  // pictures will not be in. Main thread.
  void ReleaseAllBut(const ArtManifest& art, const std::vector<int>& shown);
  // Blocks until every rasterisation, background ones too, is a texture (tests, tools).
  void WaitIdle();
  // Drops every texture (a new catalogue, or the renderer is going).
  void Clear();
  // The part of sprite `index`'s picture its texture holds, as fractions of
  // the whole (u right, v down). Main thread.
  struct Crop {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  };
  Crop crop(int index) const {
    return index >= 0 && index < static_cast<int>(entries_.size()) ? entries_[static_cast<size_t>(index)].crop : Crop{};
  }
  // Whether sprite `index`'s texture has no transparent pixel, so it may be
  // drawn without blending. Main thread.
  bool opaque(int index) const {
    return index >= 0 && index < static_cast<int>(entries_.size()) && entries_[static_cast<size_t>(index)].opaque;
  }
  // How many rasterisations have been turned into textures (tests watch re-rasterising).
  int rasterCount() const { return rasterCount_; }
  // Bytes of pixels the textures hold now.
  size_t textureBytes() const;
  // Every texture held, for the memory trace: its sprite, its bytes, whether
  // it is a half-size one and whether any frame has asked for it yet.
  struct Held {
    int index = 0;
    size_t bytes = 0;
    size_t needed = 0;  // of those, what the size it was last asked for at needs
    bool half = false, asked = false;
  };
  std::vector<Held> held() const;
  // Rasterisations asked for and not textures yet: their sprites and the bytes of their pixels.
  std::vector<Held> onTheirWay();

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    int queuedW = 0, queuedH = 0;  // a rasterisation on its way, 0 when none
    bool failed = false;
    bool setQueued = false;  // the frames of its animation sets have been queued
    bool opaque = false;     // every pixel of the texture has full alpha
    bool shrunk = false;     // the texture is the half-size one of a frame not drawn lately
    bool shrinking = false;  // the job on its way is such a half-size one
    uint64_t view = 0;       // the view size it was asked for at (viewEpoch_)
    Crop crop;               // the part of the picture the texture holds
    int texW = 0, texH = 0;  // the texture's own size
    long lastUsed = 0;       // frame it was last asked for
    float askedW = 0, askedH = 0;  // the pixel size it was last asked for at
  };
  // What a rasterisation on its way replaces: a larger texture than drawn
  // now (the view shrank), the full one of a frame long not drawn, or
  // nothing yet (a half-size frame of another state of a set, ahead of use).
  enum class Replace { No, View, Idle, Ahead };
  struct Job {
    int index = 0;
    int width = 0, height = 0;
    uint64_t generation = 0;
    std::string path, name;
    bool urgent = false;
    Replace replace = Replace::No;
  };
  struct Result {
    Job job;
    std::vector<uint32_t> pixels;  // straight-alpha ARGB rows of the crop
    int x0 = 0, y0 = 0, w = 0, h = 0;  // the crop within the job's full size
    std::string error;             // set when it failed
  };

  void SyncArt(const ArtManifest& art);
  // Pixel size in the sprite's proportions, capped on the longer side.
  void FitSize(const SpriteInfo& info, float pixelW, float pixelH, float& w, float& h) const;
  // Queues a rasterisation unless one big enough is on its way; returns whether it must be waited for.
  bool Request(const ArtManifest& art, int index, float w, float h, bool urgent);
  void QueueSets(const ArtManifest& art, int index, float w, float h);
  // Puts a rasterisation on the worker's list (QueueLocked: with mutex_ held).
  void Queue(const ArtManifest& art, int index, float w, float h, bool urgent, Replace replace);
  void QueueLocked(const ArtManifest& art, int index, float w, float h, bool urgent, Replace replace);
  // Takes finished results; `wait` blocks until one arrives or `until` passes.
  // Urgent ones and sprite `want` become textures now, background ones within
  // the frame's upload budget (all of them with `everything`).
  void Drain(bool wait, std::chrono::steady_clock::time_point until, int want, bool everything);
  void UploadBacklog(int want, bool everything);
  // Releases textures no frame drew for a while (only large ones with `largeOnly`).
  void ReleaseIdle(const ArtManifest* art, bool largeOnly);
  // Destroys an entry's texture and forgets what it was rasterised for.
  void Release(Entry& e);
  void GiveBackFreed();
  // Destroys the entry's texture, counting its bytes as freed.
  void Destroy(Entry& e);
  void Upload(Result& r);
  // Blocks until no urgent job (or, with `all`, no job at all) is left, taking the results.
  void WaitFor(bool all);
  void Work();
  static void Rasterise(Result& r);
  static void KeepShown(Result& r);

  SDL_Renderer* renderer_;
  int maxSide_ = kMaxSide;
  uint64_t artVersion_ = 0;
  bool haveArt_ = false;
  std::vector<Entry> entries_;
  std::vector<std::vector<int>> setsOf_;    // sprite -> frames of the sets it is a frame of
  std::vector<std::vector<int>> statesOf_;  // sprite -> frames of the animation states it is a frame of
  int rasterCount_ = 0;
  double waitBudgetMs_ = kBlocking;
  float viewScale_ = 0;
  uint64_t viewEpoch_ = 0;  // grows each time the view changes size
  long frame_ = 0;
  double waitedMs_ = 0;
  size_t freedBytes_ = 0;      // of textures destroyed since the heap was last trimmed
  double uploadedMs_ = 0;      // spent this frame turning background results into textures
  std::vector<Result> backlog_;  // finished, not textures yet

  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::deque<Job> jobs_;
  std::vector<Result> results_;
  int urgentPending_ = 0;  // urgent jobs queued or running
  int pending_ = 0;        // all jobs queued or running
  uint64_t generation_ = 0;
  bool stop_ = false;
  std::thread worker_;
};

}  // namespace engine
