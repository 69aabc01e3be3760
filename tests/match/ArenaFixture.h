#pragma once
// A match-sized runtime for the ball and the arena objects: physics, a match
// director that never runs its own set-up (its fields are set by the test),
// and quick builders for walls, goals, minions and balls.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ArtManifest.h"
#include "engine/render/DrawSystem.h"
#include "match/ArenaTemplates.h"
#include "match/Ball.h"
#include "match/Character.h"
#include "match/Gameplay.h"
#include "match/Goal.h"
#include "match/Minion.h"
#include "match/Team.h"
#include "tests/support/GameFixture.h"

namespace arena_test {

using namespace tumbleberry;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

class ArenaTest : public testing_support::GameTest {
 protected:
  ArenaTest() {
    world_ = &rt_.AddSystem(std::make_unique<engine::PhysicsWorld>());
    // Animators need the art catalogue; it is read once for the whole suite.
    static const engine::ArtManifest art = [] {
      engine::ArtManifest a;
      std::string error;
      a.LoadFile(std::string(TB_SOURCE_ASSETS) + "/art/manifest.json", error);
      return a;
    }();
    rt_.AddSystem(std::make_unique<engine::DrawSystem>()).SetArt(art);
    GameObject* g = rt_.CreateObject("Gameplay");
    game_ = &g->AddComponent<Gameplay>();
    game_->enabled = false;  // no scene set-up: each test lays out what it needs
    game_->teams[0] = Team(Team::PURPLE);
    game_->teams[1] = Team(Team::YELLOW);
    game_->teams[0].hp = game_->teams[1].hp = 5;
  }

  Team* Purple() { return &game_->teams[0]; }
  Team* Yellow() { return &game_->teams[1]; }

  // One frame of exactly one physics step.
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) rt_.Frame(engine::Time::fixedDeltaTime);
  }

  // Steps until the ball flying right has turned back (at most `maxSteps`).
  void StepUntilTurned(Ball* ball, int maxSteps = 15) {
    for (int i = 0; i < maxSteps && ball->Velocity().x > 0; ++i) Step();
  }

  Ball* MakeBall(Vec2 pos, Vec2 velocity, int teamId = 0, float bounceLoss = 10) {
    GameObject* o = BallTemplate().Instantiate(pos);
    Ball* b = o->GetComponent<Ball>();
    b->game = game_;
    b->bounceSpeedReduction = bounceLoss;
    b->SetVelocity(velocity);
    b->SetTeamId(teamId);
    b->UpdateDisplay();
    game_->ball = b;
    return b;
  }

  GameObject* Wall(Vec2 center, Vec2 size, const std::string& tag = "Block") {
    GameObject* o = rt_.CreateObject(tag);
    o->tag = tag;
    o->transform().localPosition = center;
    auto& c = o->AddComponent<engine::BoxCollider2D>();
    c.size = size;
    c.restitution = 1;
    c.friction = 0;
    return o;
  }

  Goal* MakeGoal(int mode, Team* team, Vec2 pos, int hp = 5) {
    Goal* g = GoalTemplate(mode).Instantiate(pos)->GetComponent<Goal>();
    g->type = mode;
    g->SetTeam(team);
    g->hp = hp;
    team->goal = g;
    return g;
  }

  Minion* MakeMinion(Team* team, Vec2 pos) {
    Minion* m = MinionTemplate().Instantiate(pos)->GetComponent<Minion>();
    m->SetTeam(team);
    game_->minions[static_cast<size_t>(team->idx)].push_back(m);
    return m;
  }

  // A fighter that is placed and read only (its own routines stay off).
  Character* MakeFighter(Team* team, int id, Vec2 pos, int rage = 0) {
    GameObject* o = rt_.CreateObject("Fighter");
    o->transform().localPosition = pos;
    Character* c = &o->AddComponent<Character>();
    c->enabled = false;
    c->id = id;
    c->team = team;
    c->rage = rage;
    team->chars.push_back(c);
    return c;
  }

  engine::PhysicsWorld* world_ = nullptr;
  Gameplay* game_ = nullptr;
};

}  // namespace arena_test
