#pragma once
// The drawing system: at the end of every frame it collects what every active
// renderer shows, sorts it by sorting layer, order and creation, and hands
// the list to the backend (the SDL window; headless, it is built only when
// someone asks for it).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/System.h"
#include "engine/render/ArtManifest.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawListBuilder.h"

namespace engine {

// Puts a frame's draw list on screen. Implemented by the SDL renderer.
class DrawBackend {
 public:
  virtual ~DrawBackend() = default;
  // Draws the list into the frame being built (the platform presents it).
  virtual void Draw(const DrawList& list, const ArtManifest& art) = 0;
  // The list last passed to Draw is gone (objects destroyed, system removed).
  virtual void ListInvalidated() {}
  // A scene was just built and `list` is what it shows: a chance to get its art ready before its first frame.
  virtual void Prepare(const DrawList& list, const ArtManifest& art) { (void)list, (void)art; }
};

class DrawSystem : public System {
 public:
  // `backend` may be null (headless): nothing draws the list.
  explicit DrawSystem(std::shared_ptr<DrawBackend> backend = nullptr);
  ~DrawSystem() override;

  // Loads `<assetsDir>/art/manifest.json`. Without it nothing draws; returns false with `error`.
  bool LoadArt(const std::string& assetsDir, std::string& error);
  // Replaces the catalogue (tests, tools).
  void SetArt(ArtManifest art);
  const ArtManifest& art() const { return art_; }
  // Changes whenever any drawing system is made or goes or its catalogue
  // changes: what was found in a catalogue under one value stays valid while
  // it holds (animators keep their state's frames by it).
  static uint64_t artGeneration() { return artGeneration_; }

  // Sorting layers, back to front. Default: Background, Default, Foreground, UI.
  void SetSortingLayers(std::vector<std::string> names) { layers_ = std::move(names); }
  const std::vector<std::string>& sortingLayers() const { return layers_; }
  // Index of a layer by name; unknown names sort as "Default" (or 0 without one).
  int SortingLayerIndex(std::string_view name) const;

  // Rebuilds the frame's list from the scene. EndFrame calls it; tests may too.
  void Build();
  // The list of the frame that just ended. Without a backend (headless) no
  // one draws it, so it is built only when asked for: the same list, and a
  // headless run does not pay every frame for a picture nobody sees.
  const DrawList& drawList();

  void SetBackend(std::shared_ptr<DrawBackend> backend) { backend_ = std::move(backend); }
  // Off: the frames that end leave their list to be built when asked for, as
  // headless, and the backend draws nothing; for frames no present will show
  // (a replay played at 4x presents one frame in four). Any time; on by default.
  void SetDrawing(bool on) { drawing_ = on; }
  // The screen the platform shows the view on; nullptr in bare tests.
  void SetDisplay(std::shared_ptr<Display> display) { display_ = std::move(display); }
  Display* display() const { return display_.get(); }

  // The drawing system of the current runtime, nullptr when it has none.
  static DrawSystem* Current();

  void EndFrame() override;
  void OnObjectDestroyed(GameObject&) override;
  void OnSceneLoaded() override;

 private:
  void Invalidate();

  std::shared_ptr<DrawBackend> backend_;
  std::shared_ptr<Display> display_;
  // The art changed: cached look-ups into it are stale, sleeping animators look again.
  static void NewArt();
  static inline uint64_t artGeneration_ = 0;
  ArtManifest art_;
  std::vector<std::string> layers_{"Background", "Default", "Foreground", "UI"};
  DrawList list_;
  bool listDue_ = false;  // a frame ended undrawn and its list is not built yet
  bool drawing_ = true;
  DrawListBuilder builder_;
};

}  // namespace engine
