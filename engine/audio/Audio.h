#pragma once
// The audio system: owns the sound backend the AudioSources of the runtime
// play through. Without a backend (no device) everything keeps its state and
// nothing sounds.
#include <memory>

#include "engine/core/System.h"
#include "engine/audio/AudioBackend.h"

namespace engine {

class Audio : public System {
 public:
  // `backend` may be null: silent.
  explicit Audio(std::shared_ptr<AudioBackend> backend = nullptr) : backend_(std::move(backend)) {}

  // The audio system of the current runtime, nullptr when it has none.
  static Audio* Current();
  // The device, nullptr when silent.
  AudioBackend* backend() const { return backend_.get(); }

  void EndFrame() override;

 private:
  std::shared_ptr<AudioBackend> backend_;
};

}  // namespace engine
