#include "presentation/MatchSceneBuilder.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "match/Gameplay.h"
#include "match/MatchScene.h"
#include "presentation/MatchLook.h"
#include "presentation/background/Background.h"

namespace tumbleberry {

void EnsureMatchManagers(engine::Runtime& rt) {
  EnsureMatchTransition(rt);
  if (!Background::instance) rt.CreateObject("Background")->AddComponent<Background>();
  EnsureMatchHelpers(rt);
}

void BuildMatchScene(engine::Runtime& rt) {
  // The match needs physics; an app or test that did not add it gets one here.
  if (!rt.GetSystem<engine::PhysicsWorld>()) rt.AddSystem(std::make_unique<engine::PhysicsWorld>());
  EnsureMatchManagers(rt);
  Gameplay& game = BuildMatchObjects(rt);
  // The canvas, effect pools, announcer and caption pictures, markers and
  // ultra bands: the look of the match, set on the director's fields.
  BuildMatchPresentation(rt, game);
}

}  // namespace tumbleberry
