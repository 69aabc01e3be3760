/*
 * Hands its own object to the runtime for destruction after t, read once in Start.
 */
#include "ui/AutoDestroy.h"

#include "engine/core/Runtime.h"

namespace tumbleberry {

void AutoDestroy::Start() { gameObject().runtime().Destroy(&gameObject(), t); }

}  // namespace tumbleberry
