#include "engine/sdl/SpriteTextures.h"

#include <cairo.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Cairo's pixels are premultiplied; SDL's blending wants straight alpha.
void Unpremultiply(uint32_t* px, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    uint32_t p = px[i];
    uint32_t a = p >> 24;
    if (a == 0 || a == 255) continue;
    uint32_t r = ((p >> 16) & 0xFF) * 255 / a, g = ((p >> 8) & 0xFF) * 255 / a, b = (p & 0xFF) * 255 / a;
    px[i] = (a << 24) | (std::min(r, 255u) << 16) | (std::min(g, 255u) << 8) | std::min(b, 255u);
  }
}

// Growth past the cached size re-rasterises only beyond this factor.
constexpr float kSlack = 1.25f;
// A sprite rasterised again because it grew gets this much room to grow further.
constexpr float kHeadroom = 2.f;

}  // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0) {
    if (info.flags & SDL_RENDERER_SOFTWARE) maxSide_ = kMaxSideSoftware;
    if (info.max_texture_width > 0) maxSide_ = std::min(maxSide_, info.max_texture_width);
    if (info.max_texture_height > 0) maxSide_ = std::min(maxSide_, info.max_texture_height);
  }
}

SpriteTextures::~SpriteTextures() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
  Clear();
}

void SpriteTextures::Clear() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const Job& j : jobs_) urgentPending_ -= j.urgent;
    pending_ -= static_cast<int>(jobs_.size());
    jobs_.clear();
    results_.clear();
    ++generation_;  // a job still running is dropped when it lands
  }
  for (auto& e : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  entries_.clear();
  setsOf_.clear();
  statesOf_.clear();
  backlog_.clear();
  haveArt_ = false;
}

void SpriteTextures::SyncArt(const ArtManifest& art) {
  if (haveArt_ && art.version() == artVersion_ && entries_.size() == static_cast<size_t>(art.spriteCount())) return;
  Clear();
  haveArt_ = true;
  artVersion_ = art.version();
  entries_.resize(static_cast<size_t>(art.spriteCount()));
  setsOf_.resize(entries_.size());
  statesOf_.resize(entries_.size());
  auto join = [](std::vector<std::vector<int>>& of, const std::vector<int>& frames) {
    for (int i : frames) {
      auto& list = of[static_cast<size_t>(i)];
      list.insert(list.end(), frames.begin(), frames.end());
    }
  };
  for (const auto& [name, set] : art.sets()) {
    std::vector<int> frames;
    for (const AnimationState& st : set.states) {
      std::vector<int> own;
      for (const std::string& f : st.frames) {
        int i = art.FindSprite(f);
        if (i < 0) continue;
        if (std::find(own.begin(), own.end(), i) == own.end()) own.push_back(i);
        if (std::find(frames.begin(), frames.end(), i) == frames.end()) frames.push_back(i);
      }
      join(statesOf_, own);
    }
    join(setsOf_, frames);
  }
}

void SpriteTextures::FitSize(const SpriteInfo& info, float pixelW, float pixelH, float& w, float& h) const {
  float aspect = info.size.y > 0 ? info.size.x / info.size.y : 1;
  w = std::max({pixelW, pixelH * aspect, 1.f});
  h = std::max(w / aspect, 1.f);
  float over = std::max(w, h) / maxSide_;
  if (over > 1) {
    w /= over;
    h /= over;
  }
  w = std::max(w * info.raster, 1.f);
  h = std::max(h * info.raster, 1.f);
}

void SpriteTextures::BeginFrame(float viewScale, const ArtManifest* art) {
  waitedMs_ = 0;
  uploadedMs_ = 0;
  if (viewScale != viewScale_) {
    viewScale_ = viewScale;
    ++viewEpoch_;
  }
  ++frame_;
  Drain(false, {}, -1, false);
  if (frame_ % kSweepFramesLarge == 0) {
    ReleaseIdle(art && haveArt_ && art->version() == artVersion_ ? art : nullptr, frame_ % kSweepFrames != 0);
    GiveBackFreed();
  }
}

void SpriteTextures::GiveBackFreed() {
  // Most textures are small enough to live in the C library's heap, which
  // keeps pages freed between blocks still in use: the memory of released
  // and shrunk textures stayed resident until the heap is trimmed.
  if (freedBytes_ < kTrimBytes) return;
  freedBytes_ = 0;
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

void SpriteTextures::Release(Entry& e) {
  Destroy(e);
  e.width = e.height = 0;
  e.opaque = e.shrunk = e.shrinking = e.setQueued = false;
  e.queuedW = e.queuedH = 0;  // a half-size one on its way is dropped when it lands
}

void SpriteTextures::ReleaseAllBut(const ArtManifest& art, const std::vector<int>& shown) {
  SyncArt(art);
  std::vector<char> keep(entries_.size(), 0);
  for (int i : shown) {
    if (i < 0 || i >= static_cast<int>(entries_.size())) continue;
    keep[static_cast<size_t>(i)] = 1;
    for (int f : setsOf_[static_cast<size_t>(i)]) keep[static_cast<size_t>(f)] = 1;
  }
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (!keep[i] && e.texture && (e.queuedW == 0 || e.shrinking)) Release(e);
  }
  GiveBackFreed();
}

void SpriteTextures::Destroy(Entry& e) {
  if (!e.texture) return;
  SDL_DestroyTexture(e.texture);
  e.texture = nullptr;
  freedBytes_ += static_cast<size_t>(e.texW) * e.texH * 4;
}

void SpriteTextures::ReleaseIdle(const ArtManifest* art, bool largeOnly) {
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (!e.texture || (e.queuedW > 0 && !e.shrinking)) continue;
    size_t bytes = static_cast<size_t>(e.texW) * e.texH * 4;
    if (largeOnly && bytes < kLargeBytes) continue;
    // A set goes as a whole: a frame not shown lately still belongs to an animation on screen.
    long used = e.lastUsed;
    for (int f : setsOf_[i]) used = std::max(used, entries_[static_cast<size_t>(f)].lastUsed);
    if (frame_ - used > (bytes >= kLargeBytes ? kIdleFramesLarge : kIdleFrames)) {
      Release(e);
      continue;
    }
    if (largeOnly) continue;
    // Its set is on screen, so the frame may be wanted any moment: a quarter
    // of the pixels shows at once when it is, instead of nothing.
    if (art && !setsOf_[i].empty() && !e.shrunk && !e.shrinking && e.queuedW == 0 && e.width >= 8 &&
        e.height >= 8 && frame_ - e.lastUsed > kShrinkFrames)
      Queue(*art, static_cast<int>(i), static_cast<float>(e.width / 2), static_cast<float>(e.height / 2), false,
            Replace::Idle);
  }
}

size_t SpriteTextures::textureBytes() const {
  size_t bytes = 0;
  for (const Entry& e : entries_)
    if (e.texture) bytes += static_cast<size_t>(e.texW) * e.texH * 4;
  return bytes;
}

std::vector<SpriteTextures::Held> SpriteTextures::held() const {
  std::vector<Held> held;
  for (size_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    if (!e.texture) continue;
    size_t bytes = static_cast<size_t>(e.texW) * e.texH * 4;
    double asked = e.lastUsed > 0 && e.width > 0 && e.height > 0
                       ? std::min(1.0, double(e.askedW) * e.askedH / (double(e.width) * e.height))
                       : 1.0;
    held.push_back({static_cast<int>(i), bytes, static_cast<size_t>(bytes * asked), e.shrunk, e.lastUsed > 0});
  }
  return held;
}

std::vector<SpriteTextures::Held> SpriteTextures::onTheirWay() {
  std::vector<Held> on;
  auto add = [&](const Job& j) { on.push_back({j.index, static_cast<size_t>(j.width) * j.height * 4, 0, false, true}); };
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const Job& j : jobs_) add(j);
    for (const Result& r : results_) add(r.job);
  }
  for (const Result& r : backlog_) add(r.job);
  return on;
}

bool SpriteTextures::Request(const ArtManifest& art, int index, float w, float h, bool urgent) {
  Entry& e = entries_[static_cast<size_t>(index)];
  if (e.failed) return false;
  e.lastUsed = frame_;
  e.askedW = w, e.askedH = h;
  bool sameView = e.view == viewEpoch_;
  // A window made smaller leaves textures far larger than needed: they are
  // made again at the new size in the background, the old one showing meanwhile.
  if (e.texture && !sameView && e.queuedW == 0 && w * kSlack < e.width && h * kSlack < e.height) {
    e.view = viewEpoch_;
    Queue(art, index, w, h, false, Replace::View);
    return false;
  }
  if (e.texture && w <= e.width * kSlack && h <= e.height * kSlack) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  if (e.queuedW > 0 && w <= e.queuedW * kSlack && h <= e.queuedH * kSlack) {
    // Already on its way; one needed now goes ahead of the background work.
    if (urgent) {
      auto it = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.index == index && !j.urgent; });
      if (it != jobs_.end()) {
        Job job = std::move(*it);
        jobs_.erase(it);
        job.urgent = true;
        ++urgentPending_;
        jobs_.push_front(std::move(job));
      }
    }
    return true;
  }
  // Room to grow only for a sprite that grew in a view of the same size (a
  // zoom, a scale tween); a resized window asks for exactly the new size, and
  // so does an idle frame coming back to its full size.
  if (e.texture && sameView && !e.shrunk) {
    float room = std::min(kHeadroom, maxSide_ * art.sprite(index).raster / std::max(w, h));
    if (room > 1) {
      w *= room;
      h *= room;
    }
  }
  e.view = viewEpoch_;
  QueueLocked(art, index, w, h, urgent, Replace::No);
  return true;
}

void SpriteTextures::Queue(const ArtManifest& art, int index, float w, float h, bool urgent, Replace replace) {
  std::lock_guard<std::mutex> lock(mutex_);
  QueueLocked(art, index, w, h, urgent, replace);
}

void SpriteTextures::QueueLocked(const ArtManifest& art, int index, float w, float h, bool urgent,
                                 Replace replace) {
  Entry& e = entries_[static_cast<size_t>(index)];
  const SpriteInfo& info = art.sprite(index);
  Job job{index,     static_cast<int>(std::ceil(w)), static_cast<int>(std::ceil(h)), generation_, info.path, info.name,
          urgent, replace};
  e.queuedW = job.width;
  e.queuedH = job.height;
  e.shrinking = replace == Replace::Idle || replace == Replace::Ahead;
  ++pending_;
  urgentPending_ += urgent;
  if (urgent)
    jobs_.push_front(std::move(job));
  else
    jobs_.push_back(std::move(job));
  if (!worker_.joinable()) worker_ = std::thread(&SpriteTextures::Work, this);
  wake_.notify_one();
}

void SpriteTextures::QueueSets(const ArtManifest& art, int index, float w, float h) {
  Entry& e = entries_[static_cast<size_t>(index)];
  if (e.setQueued) return;
  e.setQueued = true;
  const SpriteInfo& info = art.sprite(index);
  // The set's frames share this one's scale: pixels per unit of their own size.
  float kx = w / std::max(info.size.x, 1e-6f), ky = h / std::max(info.size.y, 1e-6f);
  const std::vector<int>& sameState = statesOf_[static_cast<size_t>(index)];
  for (int f : setsOf_[static_cast<size_t>(index)]) {
    Entry& fe = entries_[static_cast<size_t>(f)];
    fe.setQueued = true;
    if (f == index) continue;
    const SpriteInfo& fi = art.sprite(f);
    float fw = 0, fh = 0;
    FitSize(fi, fi.size.x * kx, fi.size.y * ky, fw, fh);
    // The frames of the animation showing come at full size; those of its
    // other states (a knock-out, a victory) at half, enough to show at once
    // the first time while the full size is rasterised.
    if (std::find(sameState.begin(), sameState.end(), f) != sameState.end())
      Request(art, f, fw, fh, false);
    else if (!fe.texture && fe.queuedW == 0 && !fe.failed)
      Queue(art, f, std::max(fw / 2, 1.f), std::max(fh / 2, 1.f), false, Replace::Ahead);
  }
}

SDL_Texture* SpriteTextures::Get(const ArtManifest& art, int index, float pixelW, float pixelH) {
  SyncArt(art);
  if (index < 0 || index >= art.spriteCount()) return nullptr;
  Entry& e = entries_[static_cast<size_t>(index)];
  if (e.failed) return nullptr;
  float w = 0, h = 0;
  FitSize(art.sprite(index), pixelW, pixelH, w, h);
  bool wait = Request(art, index, w, h, true);
  QueueSets(art, index, w, h);
  if (wait) UploadBacklog(index, false);
  while (wait && e.queuedW > 0 && !e.failed) {
    if (waitBudgetMs_ == kBlocking) {
      Drain(true, std::chrono::steady_clock::time_point::max(), index, false);
      continue;
    }
    double left = waitBudgetMs_ - waitedMs_;
    if (left <= 0) break;
    auto start = std::chrono::steady_clock::now();
    Drain(true, start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double, std::milli>(left)),
          index, false);
    waitedMs_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  return e.texture;
}

void SpriteTextures::Prefetch(const ArtManifest& art, int index, float pixelW, float pixelH) {
  SyncArt(art);
  if (index < 0 || index >= art.spriteCount()) return;
  float w = 0, h = 0;
  FitSize(art.sprite(index), pixelW, pixelH, w, h);
  Request(art, index, w, h, true);
  QueueSets(art, index, w, h);
}

void SpriteTextures::WaitQueued() { WaitFor(false); }
void SpriteTextures::WaitIdle() { WaitFor(true); }

void SpriteTextures::WaitFor(bool all) {
  for (;;) {
    bool busy = false;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      busy = (all ? pending_ : urgentPending_) > 0;
    }
    Drain(busy, std::chrono::steady_clock::time_point::max(), -1, true);
    if (!busy) return;
  }
}

void SpriteTextures::Drain(bool wait, std::chrono::steady_clock::time_point until, int want, bool everything) {
  {
    std::unique_lock<std::mutex> lock(mutex_);
    if (wait) {
      auto arrived = [&] { return !results_.empty(); };
      if (until == std::chrono::steady_clock::time_point::max())
        done_.wait(lock, arrived);
      else
        done_.wait_until(lock, until, arrived);
    }
    for (Result& r : results_) backlog_.push_back(std::move(r));
    results_.clear();
  }
  UploadBacklog(want, everything);
}

void SpriteTextures::UploadBacklog(int want, bool everything) {
  // Background work lands a little at a time so no frame pays for a whole animation set.
  size_t keep = 0;
  for (size_t i = 0; i < backlog_.size(); ++i) {
    Result& r = backlog_[i];
    bool needed = everything || r.job.urgent || r.job.index == want;
    if (!needed && uploadedMs_ >= kBackgroundUploadMs) {
      if (keep != i) backlog_[keep] = std::move(r);
      ++keep;
      continue;
    }
    auto start = std::chrono::steady_clock::now();
    Upload(r);
    if (!needed)
      uploadedMs_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  backlog_.resize(keep);
}

void SpriteTextures::Upload(Result& r) {
  if (r.job.generation != generation_ || r.job.index >= static_cast<int>(entries_.size())) return;
  Entry& e = entries_[static_cast<size_t>(r.job.index)];
  bool idle = r.job.replace == Replace::Idle, ahead = r.job.replace == Replace::Ahead;
  if (e.queuedW == r.job.width && e.queuedH == r.job.height) {
    e.queuedW = e.queuedH = 0;
    e.shrinking = false;
  }
  // A half-size frame is late when its frame was released or drawn again
  // meanwhile, or (ahead of use) when its full size is there first.
  if (idle && (!e.texture || frame_ - e.lastUsed <= kShrinkFrames)) return;
  if (ahead && e.texture) return;
  auto fail = [&](const std::string& why) {
    Log("sprite " + r.job.name + " not drawn: " + why);
    e.failed = !e.texture;  // a sprite already shown keeps its older texture
    if (e.failed) e.queuedW = e.queuedH = 0;
  };
  if (!r.error.empty()) return fail(r.error);
  if (e.texture && e.width >= r.job.width && e.height >= r.job.height && r.job.replace == Replace::No) return;
  SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, r.w, r.h);
  if (!tex) return fail(SDL_GetError());
  SDL_UpdateTexture(tex, nullptr, r.pixels.data(), r.w * 4);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  Destroy(e);
  e.texture = tex;
  e.width = r.job.width;
  e.height = r.job.height;
  e.texW = r.w;
  e.texH = r.h;
  e.shrunk = idle || ahead;
  e.crop = {static_cast<float>(r.x0) / r.job.width, static_cast<float>(r.y0) / r.job.height,
            static_cast<float>(r.x0 + r.w) / r.job.width, static_cast<float>(r.y0 + r.h) / r.job.height};
  e.opaque = std::all_of(r.pixels.begin(), r.pixels.end(), [](uint32_t p) { return (p >> 24) == 0xFF; });
  // The driver holds its own copy now; this one goes before the next upload adds to the peak.
  std::vector<uint32_t>().swap(r.pixels);
  ++rasterCount_;
}

void SpriteTextures::Work() {
  for (;;) {
    Result r;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [&] { return stop_ || !jobs_.empty(); });
      if (stop_) return;
      r.job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    Rasterise(r);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      --pending_;
      urgentPending_ -= r.job.urgent;
      results_.push_back(std::move(r));
    }
    done_.notify_all();
  }
}

void SpriteTextures::Rasterise(Result& r) {
  const int w = r.job.width, h = r.job.height;
  GError* err = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(r.job.path.c_str(), &err);
  auto fail = [&](const std::string& why) {
    r.error = why.empty() ? "cannot render" : why;
    if (err) g_error_free(err);
  };
  if (!handle) return fail(err ? err->message : r.job.path + ": cannot read");
  std::unique_ptr<RsvgHandle, void (*)(gpointer)> own(handle, g_object_unref);
  // Cairo draws straight into the texture's pixels (an ARGB32 row is 4 bytes a
  // pixel, no padding), so a full-screen picture is held once, not three times.
  r.pixels.assign(static_cast<size_t>(w) * h, 0);
  cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(r.pixels.data()),
                                                                 CAIRO_FORMAT_ARGB32, w, h, w * 4);
  cairo_t* cr = cairo_create(surface);
  RsvgRectangle viewport{0, 0, static_cast<double>(w), static_cast<double>(h)};
  bool ok = rsvg_handle_render_document(handle, cr, &viewport, &err);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
  if (!ok) return fail(err ? err->message : "cannot render");
  Unpremultiply(r.pixels.data(), r.pixels.size());
  KeepShown(r);
}

void SpriteTextures::KeepShown(Result& r) {
  // Fighters, effects and star dots are mostly empty canvas; only what shows
  // (and a pixel of clear margin, for smooth edges when filtered) is kept.
  const int w = r.job.width, h = r.job.height;
  int x0 = w, y0 = h, x1 = -1, y1 = -1;
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = &r.pixels[static_cast<size_t>(y) * w];
    for (int x = 0; x < w; ++x)
      if (row[x] >> 24) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = y;
      }
  }
  if (x1 < 0) x0 = y0 = x1 = y1 = 0;  // nothing shows: one clear pixel
  x0 = std::max(x0 - 1, 0), y0 = std::max(y0 - 1, 0);
  x1 = std::min(x1 + 1, w - 1), y1 = std::min(y1 + 1, h - 1);
  r.x0 = x0, r.y0 = y0, r.w = x1 - x0 + 1, r.h = y1 - y0 + 1;
  if (r.w == w && r.h == h) return;
  // Row by row toward the front: each kept row lands at or before where it was read.
  for (int y = 0; y < r.h; ++y)
    std::memmove(&r.pixels[static_cast<size_t>(y) * r.w], &r.pixels[static_cast<size_t>(y0 + y) * w + x0],
                 static_cast<size_t>(r.w) * sizeof(uint32_t));
  r.pixels.resize(static_cast<size_t>(r.w) * r.h);
}

}  // namespace engine
