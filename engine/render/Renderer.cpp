#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<Renderer*>& Registry() {
  static std::vector<Renderer*> all;
  return all;
}
uint64_t nextCreation = 1;
}  // namespace

Renderer::Renderer() : creation_(nextCreation++) { Registry().push_back(this); }

Renderer::~Renderer() {
  auto& all = Registry();
  // Usually the newest renderers go first (effects, particles), so search from the back.
  auto it = std::find(all.rbegin(), all.rend(), this);
  if (it != all.rend()) all.erase(std::next(it).base());
}

const std::vector<Renderer*>& Renderer::All() { return Registry(); }

}  // namespace engine
