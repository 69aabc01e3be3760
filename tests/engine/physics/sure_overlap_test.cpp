// The geometric shortcut for trigger overlaps answers only where Box2D's
// distance test would give the same answer: swept over placements that cross
// every edge and corner of the answer, at the skins' own scale.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/physics/SureOverlap.h"

namespace {

struct Placed {
  const b2Shape* shape;
  b2Transform xf;
};

struct PairCase {
  const char* name;
  std::function<b2Shape*()> makeA, makeB;
  float angleB;       // radians; a turned rectangle is never taken for a lined-up one
  bool shortcutTaken;  // for a fair share of the placements
};
void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

b2PolygonShape* Box(float hx, float hy, b2Vec2 centre = {0, 0}) {
  auto* p = new b2PolygonShape;
  p->SetAsBox(hx, hy, centre, 0);
  return p;
}

b2Shape* Circle(float r) {
  auto* c = new b2CircleShape;
  c->m_radius = r;
  return c;
}

b2AABB BoxOf(const Placed& p) {
  b2AABB box;
  p.shape->ComputeAABB(&box, p.xf, 0);
  return box;
}

class SureOverlapTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(SureOverlapTest, AgreesWithTheDistanceTestWhereverItAnswers) {
  const PairCase& c = GetParam();
  std::unique_ptr<b2Shape> a(c.makeA()), b(c.makeB());
  const Placed pa{a.get(), b2Transform(b2Vec2(0.3f, -0.2f), b2Rot(0))};
  int answered = 0, asked = 0;
  auto check = [&](float x, float y) {
    const Placed pb{b.get(), b2Transform(b2Vec2(0.3f + x, -0.2f + y), b2Rot(c.angleB))};
    const std::optional<bool> sure = engine::SureOverlap(*pa.shape, pa.xf, BoxOf(pa), *pb.shape, pb.xf, BoxOf(pb));
    const std::optional<bool> swapped = engine::SureOverlap(*pb.shape, pb.xf, BoxOf(pb), *pa.shape, pa.xf, BoxOf(pa));
    ++asked;
    EXPECT_EQ(sure, swapped) << "at " << x << ", " << y;
    if (!sure) return;
    ++answered;
    EXPECT_EQ(*sure, b2TestOverlap(pa.shape, 0, pb.shape, 0, pa.xf, pb.xf)) << "at " << x << ", " << y;
  };
  // Steps of 0.37 mm one way and 37 mm the other, both ways round, over 2 m:
  // every edge and corner is crossed, and each edge is met within a fraction
  // of the shortcut's 1 mm margin.
  for (float fine = -1.f; fine <= 1.f; fine += 0.00037f)
    for (float coarse = -1.f; coarse <= 1.f; coarse += 0.037f) {
      check(fine, coarse);
      check(coarse, fine);
      if (HasFailure()) return;
    }
  if (c.shortcutTaken) EXPECT_GT(answered, asked / 20);
  else EXPECT_EQ(answered, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, SureOverlapTest,
    ::testing::Values(PairCase{"BoxAndBox", [] { return Box(0.5f, 0.3f); }, [] { return Box(0.2f, 0.6f); }, 0, true},
                      PairCase{"BoxAndOffsetBox", [] { return Box(0.5f, 0.3f, {0.1f, -0.2f}); },
                               [] { return Box(0.05f, 0.04f); }, 0, true},
                      PairCase{"BoxAndCircle", [] { return Box(0.5f, 0.3f); }, [] { return Circle(0.25f); }, 0, true},
                      PairCase{"BoxAndSmallCircle", [] { return Box(0.4f, 0.4f); }, [] { return Circle(0.02f); }, 0, true},
                      PairCase{"BoxAndTurnedBox", [] { return Box(0.5f, 0.3f); }, [] { return Box(0.2f, 0.6f); },
                               0.3f, false},
                      PairCase{"BoxAndTurnedCircle", [] { return Box(0.5f, 0.3f); }, [] { return Circle(0.25f); },
                               0.7f, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
