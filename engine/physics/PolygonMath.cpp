/*
 * Cuts a closed loop of points into convex, counter-clockwise pieces of three to eight points, and
 * builds convex hulls. AppendConvexPieces welds close neighbours, drops loops with almost no area
 * and settles the winding, then fans a convex loop or passes a concave one to ear clipping. The
 * tests after that rely on the winding: a positive Cross is a left turn.
 */
#include "engine/physics/PolygonMath.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Far below anything the game draws, far above float noise at arena scale.
constexpr float kWeld = 1e-4f;
constexpr float kMinArea2 = 1e-6f;

// Needs counter-clockwise points; a straight vertex gives zero and still passes.
bool IsConvex(const std::vector<Vec2>& p) {
  size_t n = p.size();
  for (size_t i = 0; i < n; ++i)
    if (Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) < 0) return false;
  return true;
}

bool InsideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

ShapeDesc Piece(const Vec2* pts, int count) {
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Polygon;
  d.count = count;
  std::copy(pts, pts + count, d.points.begin());
  return d;
}

// Each pass removes one vertex or returns, so the loop ends. A corner is cut only if it turns left
// and no other vertex lies in or on its triangle.
void AppendEars(std::vector<Vec2> p, std::vector<ShapeDesc>& out) {
  while (p.size() > 3) {
    size_t n = p.size();
    bool clipped = false;
    for (size_t i = 0; i < n && !clipped; ++i) {
      Vec2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
      float turn = Cross(a, b, c);
      if (turn <= 0) {
        if (std::fabs(turn) < kMinArea2) {  // a straight vertex adds nothing
          p.erase(p.begin() + static_cast<long>(i));
          clipped = true;
        }
        continue;
      }
      bool empty = true;
      for (size_t j = 0; j < n && empty; ++j)
        if (j != i && j != (i + 1) % n && j != (i + n - 1) % n && InsideTriangle(p[j], a, b, c)) empty = false;
      if (!empty) continue;
      Vec2 tri[3] = {a, b, c};
      out.push_back(Piece(tri, 3));
      p.erase(p.begin() + static_cast<long>(i));
      clipped = true;
    }
    if (!clipped) return;  // self-intersecting: keep what was cut so far
  }
  if (p.size() == 3 && Cross(p[0], p[1], p[2]) > kMinArea2) out.push_back(Piece(p.data(), 3));
}

}  // namespace

// Twice the area, positive for counter-clockwise loops: a unit square walked that way gives 2.
float SignedArea2(const std::vector<Vec2>& pts) {
  float a = 0;
  for (size_t i = 0, n = pts.size(); i < n; ++i) {
    Vec2 p = pts[i], q = pts[(i + 1) % n];
    a += p.x * q.y - q.x * p.y;
  }
  return a;
}

std::vector<Vec2> ConvexHull(const std::vector<Vec2>& in, float weld) {
  std::vector<Vec2> pts = in;
  std::sort(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<Vec2> unique;
  for (Vec2 p : pts) {
    bool near = false;
    for (Vec2 u : unique)
      if ((p - u).SqrLength() < weld * weld) near = true;
    if (!near) unique.push_back(p);
  }
  if (unique.size() < 3) return unique;
  // Monotone chain; strict turns drop collinear points.
  std::vector<Vec2> hull(2 * unique.size());
  size_t k = 0;
  for (Vec2 p : unique) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  // Walks back for the upper chain; lower stops the pops from eating the finished lower chain. A
  // unit square has k = 3 here, so lower is 4.
  for (size_t i = unique.size() - 1, lower = k + 1; i-- > 0;) {
    Vec2 p = unique[i];
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  // The walk back ends on the starting point again, so the last entry is dropped: 5 becomes 4 for
  // the square.
  hull.resize(k - 1);
  return hull;
}

void AppendConvexPieces(std::vector<Vec2> p, std::vector<ShapeDesc>& out) {
  std::vector<Vec2> clean;
  for (Vec2 v : p)
    if (clean.empty() || (v - clean.back()).SqrLength() >= kWeld * kWeld) clean.push_back(v);
  while (clean.size() > 1 && (clean.front() - clean.back()).SqrLength() < kWeld * kWeld) clean.pop_back();
  if (clean.size() < 3) return;
  float area2 = SignedArea2(clean);
  if (std::fabs(area2) < kMinArea2) return;
  if (area2 < 0) std::reverse(clean.begin(), clean.end());
  if (!IsConvex(clean)) {
    AppendEars(std::move(clean), out);
    return;
  }
  // A convex polygon of more than 8 points: a fan of pieces sharing point 0.
  size_t n = clean.size();
  // Each piece starts on the previous one's last point, so no gap is left. Ten points give 0 to 7,
  // then 0, 7, 8, 9.
  for (size_t start = 1; start + 1 < n;) {
    Vec2 piece[8];
    piece[0] = clean[0];
    int count = 1;
    size_t i = start;
    while (count < 8 && i < n) piece[count++] = clean[i++];
    out.push_back(Piece(piece, count));
    start = i - 1;
  }
}

}  // namespace engine
