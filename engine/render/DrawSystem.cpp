/*
 * Builds the sorted draw list from the current runtime's renderers and passes it to the backend.
 * EndFrame builds and draws at once, or only marks the list as due when nothing will draw it;
 * drawList() then builds it on first request. Destroying an object or loading a scene drops the
 * list.
 */
#include "engine/render/DrawSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

void DrawSystem::NewArt() {
  ++artGeneration_;
  Animator::WakeForNewArt();
}

DrawSystem::DrawSystem(std::shared_ptr<DrawBackend> backend) : backend_(std::move(backend)) { NewArt(); }

// The backend is shared and may outlive this system, so it is told that the list is going.
DrawSystem::~DrawSystem() {
  NewArt();
  if (backend_) backend_->ListInvalidated();
}

void DrawSystem::SetArt(ArtManifest art) {
  NewArt();
  art_ = std::move(art);
}

bool DrawSystem::LoadArt(const std::string& assetsDir, std::string& error) {
  // Done before loading because a failed load also changes the catalogue: it leaves it empty.
  NewArt();
  if (!art_.LoadFile(assetsDir + "/art/manifest.json", error)) {
    Log("art not loaded, sprites will not show: " + error);
    return false;
  }
  return true;
}

int DrawSystem::SortingLayerIndex(std::string_view name) const {
  int fallback = 0;
  for (size_t i = 0; i < layers_.size(); ++i) {
    if (layers_[i] == name) return static_cast<int>(i);
    // Remembered in passing in case no layer matches: with the default layers "Foreground" gives 2
    // and an unknown name 1.
    if (layers_[i] == "Default") fallback = static_cast<int>(i);
  }
  return fallback;
}

void DrawSystem::Build() {
  listDue_ = false;
  list_.Clear();
  Camera* cam = Camera::main();
  list_.background = cam ? cam->backgroundColor : Color{0, 0, 0, 1};
  builder_.Reset(list_, art_, cam ? cam->WorldToView() : Camera::DefaultWorldToView());
  // Another runtime's objects (a test's, while this one runs) are not ours to draw.
  const Runtime* rt = Runtime::HasCurrent() ? &Runtime::Current() : nullptr;
  for (Renderer* r : Renderer::All()) {
    if (&r->gameObject().runtime() != rt || r->gameObject().isDestroyed() || !r->isActiveAndEnabled()) continue;
    builder_.Begin(SortingLayerIndex(r->sortingLayerName), r->sortingOrder, r->creationIndex());
    r->Collect(builder_);
  }
  // The key is total (emission index last), so a plain sort is as good as a stable one.
  std::sort(list_.items.begin(), list_.items.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.seq != b.seq) return a.seq < b.seq;
    return a.index < b.index;
  });
}

const DrawList& DrawSystem::drawList() {
  if (listDue_) Build();
  return list_;
}

void DrawSystem::EndFrame() {
  if (!backend_ || !drawing_) {
    listDue_ = true;
    return;
  }
  Build();
  backend_->Draw(list_, art_);
}

void DrawSystem::Invalidate() {
  // Text items hold plain pointers to their Text, so the list cannot be kept once an object is
  // destroyed.
  list_.Clear();
  if (backend_) backend_->ListInvalidated();
}

void DrawSystem::OnObjectDestroyed(GameObject&) { Invalidate(); }
void DrawSystem::OnSceneLoaded() {
  Invalidate();
  if (!backend_) return;
  // Built only so the backend can prepare the art; drawing still waits for EndFrame.
  Build();
  backend_->Prepare(list_, art_);
}

DrawSystem* DrawSystem::Current() {
  return Runtime::HasCurrent() ? Runtime::Current().GetSystem<DrawSystem>() : nullptr;
}

}  // namespace engine
