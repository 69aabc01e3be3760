#include "engine/physics/FixtureFactory.h"

#include <vector>

#include "engine/physics/PolygonMath.h"

namespace engine {
namespace {

// Half a box extent in metres, less the skin Box2D wraps around polygons, so
// the surface that collides is where the box's size puts it.
float CoreHalf(float halfUnits) {
  float h = halfUnits / kUnitsPerMeter;
  return h > 2 * b2_polygonRadius ? h - b2_polygonRadius : h;
}

bool AllFinite(const ShapeDesc& d) {
  bool ok = Finite(d.center) && Finite(d.radius) && Finite(d.halfSize) && Finite(d.angle);
  for (Vec2 p : d.points) ok = ok && Finite(p);
  return ok;
}

}  // namespace

b2Fixture* CreateFixture(b2Body& body, const ShapeDesc& d, b2FixtureDef def) {
  if (!AllFinite(d)) return nullptr;
  switch (d.kind) {
    case ShapeDesc::Kind::Circle: {
      if (!(d.radius > 0)) return nullptr;
      b2CircleShape s;
      s.m_p = ToMeters(d.center);
      s.m_radius = d.radius / kUnitsPerMeter;
      def.shape = &s;
      return body.CreateFixture(&def);
    }
    case ShapeDesc::Kind::Box: {
      float hx = CoreHalf(d.halfSize.x), hy = CoreHalf(d.halfSize.y);
      if (!(hx * hy > 1e-7f)) return nullptr;
      // Box2D weighs the core only; weigh the whole box.
      def.density *= d.halfSize.x * d.halfSize.y / (hx * hy * kUnitsPerMeter * kUnitsPerMeter);
      b2PolygonShape s;
      s.SetAsBox(hx, hy, ToMeters(d.center), d.angle);
      def.shape = &s;
      return body.CreateFixture(&def);
    }
    case ShapeDesc::Kind::Polygon: {
      std::vector<Vec2> metres;
      for (int i = 0; i < d.count; ++i) metres.push_back(d.points[static_cast<size_t>(i)] / kUnitsPerMeter);
      // Box2D welds points closer than half a slop and asserts on what is left
      // without area, so weld harder here and refuse slivers.
      std::vector<Vec2> hull = ConvexHull(metres, b2_linearSlop);
      if (hull.size() < 3 || hull.size() > b2_maxPolygonVertices || SignedArea2(hull) < 1e-5f) return nullptr;
      b2Vec2 pts[b2_maxPolygonVertices];
      for (size_t i = 0; i < hull.size(); ++i) pts[i] = {hull[i].x, hull[i].y};
      b2PolygonShape s;
      s.Set(pts, static_cast<int32>(hull.size()));
      def.shape = &s;
      return body.CreateFixture(&def);
    }
    case ShapeDesc::Kind::Edge: {
      b2Vec2 a = ToMeters(d.points[0]), b = ToMeters(d.points[1]);
      if ((b - a).Length() < b2_linearSlop) return nullptr;
      b2EdgeShape s;
      s.SetTwoSided(a, b);
      def.shape = &s;
      return body.CreateFixture(&def);
    }
  }
  return nullptr;
}

}  // namespace engine
