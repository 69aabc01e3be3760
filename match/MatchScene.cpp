/*
 * Lays out the playable core of the match scene in code. BuildMatchObjects makes the camera and
 * time scale, then the walls, then the director with its templates, and last the ball, which needs
 * the director to exist so that the two can point at each other. The Ensure functions are separate
 * because their helpers may already be there, in which case they are left alone.
 */
#include "match/MatchScene.h"

#include <string>

#include "audio/BGMLoader.h"
#include "audio/ChiptuneLoader.h"
#include "audio/GameplayBGM.h"
#include "data/Constant.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "match/ArenaTemplates.h"
#include "match/AssetManager.h"
#include "match/Ball.h"
#include "match/Gameplay.h"
#include "match/TimeScale.h"
#include "match/Zoom.h"
#include "ui/ScreenTransititon.h"

namespace tumbleberry {
namespace {

using engine::GameObject;
using engine::Vec2;

void MakeWall(engine::Runtime& rt, const char* name, Vec2 centre, Vec2 size) {
  GameObject* w = rt.CreateObject(name);
  w->tag = "Block";
  w->transform().SetPosition(centre);
  auto& box = w->AddComponent<engine::BoxCollider2D>();
  box.size = size;
  // Full restitution without friction keeps the wall's own material from taking speed off the
  // ball.
  box.restitution = 1;
  box.friction = 0;
}

// Places the four boxes outside the playing area so that their inner faces lie on the ArenaWalls
// limits. The top wall, 6 thick, is centred at y 12.7 and so starts at 9.7.
void BuildWalls(engine::Runtime& rt) {
  using W = ArenaWalls;
  // Two extra thicknesses make the walls overlap at the corners and leave no gap there: 48 + 12 =
  // 60 wide and 23.2 + 12 = 35.2 high.
  const float width = 2 * W::END + 2 * W::THICKNESS;
  const float height = W::TOP - W::BOTTOM + 2 * W::THICKNESS;
  const float midY = (W::TOP + W::BOTTOM) / 2;
  MakeWall(rt, "WallTop", {0, W::TOP + W::THICKNESS / 2}, {width, W::THICKNESS});
  MakeWall(rt, "WallBottom", {0, W::BOTTOM - W::THICKNESS / 2}, {width, W::THICKNESS});
  MakeWall(rt, "WallLeft", {-W::END - W::THICKNESS / 2, midY}, {W::THICKNESS, height});
  MakeWall(rt, "WallRight", {W::END + W::THICKNESS / 2, midY}, {W::THICKNESS, height});
}

void SetTemplates(Gameplay& g) {
  g.minionPre = MinionTemplate();
  // The slot number is also the number given to GoalTemplate, so the two must keep the same order.
  for (int m = 0; m < static_cast<int>(g.goalPres.size()); ++m) g.goalPres[m] = GoalTemplate(m);
  g.asteroidPre = AsteroidTemplate();
  g.bumperPre = BumperTemplate();
  g.sfxRound = {"sounds/voice/round 1", "sounds/voice/round 2", "sounds/voice/round 3",
                "sounds/voice/round 4", "sounds/voice/final round", "sounds/voice/smash",
                "sounds/voice/strike",  "sounds/voice/winner purple", "sounds/voice/winner yellow",
                "sounds/voice/time up", "sounds/voice/double strike", "sounds/voice/perfect"};
}

// Makes an object with T only while T::instance is null, so repeated calls do not double a helper
// that is already registered.
template <class T>
void EnsureSingleton(engine::Runtime& rt, const char* name) {
  if (!T::instance) rt.CreateObject(name)->AddComponent<T>();
}

}  // namespace

void EnsureMatchTransition(engine::Runtime& rt) { EnsureSingleton<ScreenTransititon>(rt, "ScreenTransititon"); }

void EnsureMatchHelpers(engine::Runtime& rt) {
  EnsureSingleton<BGMLoader>(rt, "BGMLoader");
  EnsureSingleton<ChiptuneLoader>(rt, "ChiptuneLoader");
  EnsureSingleton<GameplayBGM>(rt, "GameplayBGM");
  AssetManager::Ensure(rt);
}

Gameplay& BuildMatchObjects(engine::Runtime& rt) {
  GameObject* camObj = rt.CreateObject("Main Camera");
  camObj->tag = "MainCamera";
  auto& cam = camObj->AddComponent<engine::Camera>();
  cam.orthographicSize = Constant::SCREENH / 2;
  camObj->AddComponent<Zoom>();
  rt.CreateObject("TimeScale")->AddComponent<TimeScale>();

  BuildWalls(rt);

  GameObject* gameObj = rt.CreateObject("Gameplay");
  auto& game = gameObj->AddComponent<Gameplay>();
  SetTemplates(game);
  game.mainCamera = &cam;
  GameObject* ballObj = BallTemplate().Instantiate({0, Constant::ARENAMIDY, 0});
  // Director and ball are linked both ways here; a template without a Ball leaves game.ball unset.
  if (Ball* b = ballObj->GetComponent<Ball>()) {
    b->game = &game;
    game.ball = b;
  }
  return game;
}

}  // namespace tumbleberry
