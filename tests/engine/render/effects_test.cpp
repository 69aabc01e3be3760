/*
 * Runs particle emitters, lines, quads and trails inside a small runtime and checks both their own
 * state and the items the draw system makes from them. A test sets a component's fields, advances
 * frames of 0.05 s, then builds the draw list and compares counts, pixel sizes and positions.
 * Expected particle counts follow from rate, burst, lifetime and the frames run so far. Trail
 * points are instead recorded by hand at given times.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "RenderTestArt.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshQuad.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/TrailRenderer.h"

using namespace engine;

namespace {

class EffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The runtime takes ownership of the system; draw only points at it and is good for as long as
    // rt lives.
    draw = &rt.AddSystem(std::make_unique<DrawSystem>());
    draw->SetArt(rtest::TestArt());
    Random::SetSeed(7);
  }
  // With no spread the particles fly along +x at 4 units a second and live 1 s, so a test can work
  // out a particle's position and end from its age. Fields not set here, such as the rate, keep
  // their defaults.
  ParticleEmitter& Emitter(GameObject* parent = nullptr) {
    auto& e = rt.CreateObject("fx", parent)->AddComponent<ParticleEmitter>();
    e.lifetime = 1;
    e.speed = 4;
    e.direction = 0;
    e.spread = 0;
    return e;
  }
  void Frames(int n, float dt = 0.05f) {
    for (int i = 0; i < n; ++i) rt.Frame(dt);
  }
  // Refills the list on each call, so read what you need from one result before building again.
  const DrawList& Build() {
    draw->Build();
    return draw->drawList();
  }
  Runtime rt;
  DrawSystem* draw = nullptr;
};

TEST_F(EffectsTest, EmitsBurstAndRateAndRetiresOldParticles) {
  auto& e = Emitter();
  e.rate = 10;
  e.burst = 5;
  Frames(1);  // Start plays it (burst), then the first step
  EXPECT_TRUE(e.isEmitting());
  EXPECT_EQ(e.particleCount(), 5);
  // The first frame already counted for half a particle: 0.55 s at 10 a second makes 5.5, so 5
  // whole ones are out.
  Frames(10);  // 0.5 s more at 10 a second
  EXPECT_EQ(e.particleCount(), 5 + 5);
  // At 1.15 s eleven have come at the rate, and the first of them, born near 0.1 s, has died as
  // well as the burst: 11 - 1 = 10.
  Frames(12);  // the burst is over a second old
  EXPECT_EQ(e.particleCount(), 10);
  e.Stop();
  EXPECT_TRUE(e.isPlaying());  // live particles finish their lives
  // 21 frames are 1.05 s, just past the 1 s life of the youngest particle.
  Frames(21);
  EXPECT_EQ(e.particleCount(), 0);
  EXPECT_FALSE(e.isPlaying());

  e.maxParticles = 3;
  e.Emit(10);
  EXPECT_EQ(e.particleCount(), 3);
  // Unlike the plain Stop() above, this call removes live particles at once, with no frame in
  // between.
  e.Stop(true, true);
  EXPECT_EQ(e.particleCount(), 0);

  // Idle for a while, then given particles or played again without a burst:
  // they live and die, and it emits at its rate, as before it idled.
  Frames(5);
  e.Emit(2);
  Frames(21);
  EXPECT_EQ(e.particleCount(), 0);
  // The cap of 3 would hide the 5 particles due in the next 0.5 s.
  e.maxParticles = 100;
  e.burst = 0;
  e.Play();
  Frames(10);
  EXPECT_EQ(e.particleCount(), 5);
}

TEST_F(EffectsTest, OneShotEmittersAndPlayOnAwake) {
  auto& parent = Emitter();
  parent.loop = false;
  parent.duration = 0.2f;
  parent.rate = 20;
  auto& child = Emitter(&parent.gameObject());
  child.playOnAwake = false;
  child.burst = 2;
  child.rate = 0;
  // 0.5 s is past the duration but short of the 1 s lifetime, so 0.2 s at 20 a second still shows
  // as 4 live particles.
  Frames(10);
  EXPECT_FALSE(parent.isEmitting());  // stopped after its duration
  EXPECT_EQ(parent.particleCount(), 4);
  EXPECT_EQ(child.particleCount(), 0);
  parent.Play();  // with children
  // No frame has run since Play(), so the burst comes from the call itself.
  EXPECT_EQ(child.particleCount(), 2);
  EXPECT_TRUE(child.isEmitting());
}

TEST_F(EffectsTest, WorldSpaceParticlesStayBehindLocalOnesFollow) {
  auto& world = Emitter();
  world.playOnAwake = false;
  auto& local = Emitter();
  local.playOnAwake = false;
  local.worldSpace = false;
  for (auto* e : {&world, &local}) {
    e->startSize = 1;
    e->endSize = 0;
    e->startColor = {1, 0, 0, 1};
    e->endColor = {0, 0, 1, 0};
    e->Emit(1);
  }
  Frames(1);  // 0.05 s: both moved 0.2 units along +x
  // Moving the objects with particles in flight tells the two spaces apart: after 0.5 s the world
  // one is at 2, the local one at 10 + 2 = 12.
  world.gameObject().transform().localPosition = {10, 0, 0};
  local.gameObject().transform().localPosition = {10, 0, 0};
  Frames(9);  // half their life: 2 units out
  Affine2 v = Camera::DefaultWorldToView();
  const DrawList& list = Build();
  ASSERT_EQ(list.items.size(), 2u);
  auto centre = [](const DrawItem& it) { return (it.quad[0] + it.quad[2]) * 0.5f; };
  EXPECT_NEAR(centre(list.items[0]).x, v.Apply({2, 0}).x, 0.01f);
  EXPECT_NEAR(centre(list.items[1]).x, v.Apply({12, 0}).x, 0.01f);
  for (auto& it : list.items) {
    // The view has 40 pixels to a unit, so 0.5 units are 20 pixels.
    EXPECT_NEAR(it.width(), 20, 0.01f);  // half of 1 unit
    EXPECT_NEAR(it.color.r, 0.5f, 1e-3f);
    EXPECT_NEAR(it.color.a, 0.5f, 1e-3f);
    EXPECT_EQ(it.sprite, -1);
  }
}

TEST(Particles, SameSeedSameParticles) {
  // Each call builds a new runtime and sets the seed again, so the second run can match the first
  // only if the seed decides every random choice.
  auto positions = [&] {
    Runtime local;
    local.AddSystem(std::make_unique<DrawSystem>()).SetArt(rtest::TestArt());
    Random::SetSeed(42);
    auto& e = local.CreateObject("fx")->AddComponent<ParticleEmitter>();
    e.spread = 360;
    e.speedVariance = 0.5f;
    e.shapeRadius = 1;
    e.sprite = "box";
    e.burst = 20;
    for (int i = 0; i < 5; ++i) local.Frame(0.05f);
    local.GetSystem<DrawSystem>()->Build();
    std::vector<Vec2> out;
    for (auto& it : local.GetSystem<DrawSystem>()->drawList().items) out.push_back(it.quad[0]);
    return out;
  };
  auto a = positions();
  auto b = positions();
  EXPECT_EQ(a.size(), 22u);  // the burst and 0.25 s at 10 a second
  EXPECT_EQ(a, b);
}

TEST_F(EffectsTest, LinesQuadsAndTrails) {
  auto* o = rt.CreateObject("outline");
  auto& line = o->AddComponent<LineRenderer>();
  // Four points make three segments; looping adds a fourth from the last point back to the first.
  line.points = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}};
  line.width = 0.25f;
  line.color = {0, 1, 0, 1};
  EXPECT_EQ(Build().items.size(), 3u);
  line.loop = true;
  const DrawList& list = Build();
  ASSERT_EQ(list.items.size(), 4u);
  EXPECT_NEAR(list.items[0].width(), 80, 1e-3f);   // 2 units long
  EXPECT_NEAR(list.items[0].height(), 10, 1e-3f);  // 0.25 units wide
  EXPECT_NEAR(list.items[3].width(), 40, 1e-3f);   // the closing segment
  // In the object's space the outline moves with it.
  line.useWorldSpace = false;
  o->transform().localPosition = {1, 0, 0};
  EXPECT_NEAR(Build().items[0].quad[3].x, Camera::DefaultWorldToView().Apply({1, 0}).x, 1e-3f);

  auto& quad = rt.CreateObject("curtain")->AddComponent<MeshQuad>();
  // At 40 pixels to a unit, 48 by 27 units cover 1920 by 1080. The sorting order of 10 puts the
  // quad last, where back() finds it.
  quad.size = {48, 27};
  quad.color = {0, 0, 0, 0.5f};
  quad.sortingOrder = 10;
  const DrawItem& q = Build().items.back();
  EXPECT_NEAR(q.quad[0].x, 0, 1e-3f);
  EXPECT_NEAR(q.quad[2].y, 1080, 1e-3f);

  auto* mover = rt.CreateObject("mover");
  auto& trail = mover->AddComponent<TrailRenderer>();
  trail.time = 0.2f;
  // Points are recorded at 0, 0.05, 0.10 and 0.15 s, all within the trail's 0.2 s, so none has
  // expired yet.
  for (int i = 0; i < 4; ++i) {
    mover->transform().localPosition = {static_cast<float>(i), 0, 0};
    trail.Record(i * 0.05f);
  }
  EXPECT_EQ(trail.pointCount(), 4);
  // The 5 taken off are the outline's four segments and the curtain.
  int segments = static_cast<int>(Build().items.size()) - 5;
  EXPECT_EQ(segments, 3);
  trail.Record(0.3f);  // the object stood still: only the newest point is young enough
  EXPECT_EQ(trail.pointCount(), 1);
  trail.Clear();
  EXPECT_EQ(trail.pointCount(), 0);
}

}  // namespace
