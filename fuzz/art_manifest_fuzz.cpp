// The art manifest, with every animation set's states, triggers and follow-on states
// looked up as the animators do.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/ArtManifest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::ArtManifest manifest;
  std::string error;
  if (!manifest.Parse(std::string_view(reinterpret_cast<const char*>(data), size), "/art", error)) return 0;
  for (const auto& [name, set] : manifest.sets()) {
    (void)set.FindState(set.defaultState);
    for (const auto& [trigger, state] : set.triggers) (void)set.TriggerTarget(trigger);
    for (const engine::AnimationState& state : set.states) {
      (void)set.FindState(state.next);
      for (const std::string& frame : state.frames) (void)manifest.FindSprite(frame);
    }
  }
  return 0;
}
