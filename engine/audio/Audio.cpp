/*
 * Looks up the current runtime's Audio system and gives its backend a per-frame update.
 */
#include "engine/audio/Audio.h"

#include "engine/core/Runtime.h"

namespace engine {

Audio* Audio::Current() { return Runtime::HasCurrent() ? Runtime::Current().GetSystem<Audio>() : nullptr; }

void Audio::EndFrame() {
  if (backend_) backend_->Update();
}

}  // namespace engine
