#include "engine/core/Tweens.h"

namespace engine {

void Tweens::Advance(float, float) {}
void Tweens::OnObjectDestroyed(const GameObject&) {}
void Tweens::Clear() {}

}  // namespace engine
