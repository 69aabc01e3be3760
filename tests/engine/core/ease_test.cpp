/*
 * Checks the easing curves against values worked out apart from EaseValue. Each table row pairs a
 * curve with its midpoint value, and the parameterised tests run over the rows to check the ends,
 * the middle, times outside 0..1 and small steps near the ends. Plain tests then compare the table
 * with kAllEases and In curves with their Out partners.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/core/Ease.h"

using namespace engine;

namespace {

struct EaseCase {
  Ease ease;
  float mid;  // value at t = 0.5, worked out by hand from the curve's formula
};
// gtest finds this overload through the type's namespace and prints the curve's name in its
// messages; otherwise it would dump the raw bytes.
void PrintTo(const EaseCase& c, std::ostream* os) { *os << EaseName(c.ease); }

// 0.5 of the back curves: c3/8 - c1/4 with c1 = 1.70158, c3 = c1 + 1.
constexpr float kInBackMid = -0.0876975f;
// 0.5 of the bounce: the second arc, 7.5625 * (0.5 - 1.5/2.75)^2 + 0.75.
constexpr float kOutBounceMid = 0.765625f;

// In and Out values of a family add up to 1, as 0.125 and 0.875 do for the cubic, and an InOut
// curve passes 0.5 halfway. A curve listed in kAllEases needs a row here, or the table test fails.
const EaseCase kCases[] = {
    {Ease::Linear, 0.5f},
    {Ease::InQuad, 0.25f},
    {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},
    {Ease::InCubic, 0.125f},
    {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},
    {Ease::InQuart, 0.0625f},
    {Ease::OutQuart, 0.9375f},
    {Ease::InOutQuart, 0.5f},
    {Ease::InExpo, 0.03125f},
    {Ease::OutExpo, 0.96875f},
    {Ease::InOutExpo, 0.5f},
    {Ease::InSine, 1 - std::sqrt(0.5f)},
    {Ease::OutSine, std::sqrt(0.5f)},
    {Ease::InOutSine, 0.5f},
    {Ease::InBack, kInBackMid},
    {Ease::OutBack, 1 - kInBackMid},
    {Ease::InOutBack, 0.5f},
    {Ease::InBounce, 1 - kOutBounceMid},
    {Ease::OutBounce, kOutBounceMid},
    {Ease::InOutBounce, 0.5f},
    {Ease::InElastic, -0.015625f},
    {Ease::OutElastic, 1.015625f},
    {Ease::InOutElastic, 0.5f},
};

class EaseCurve : public ::testing::TestWithParam<EaseCase> {};

}  // namespace

TEST_P(EaseCurve, KnownValuesAtStartMiddleAndEnd) {
  const EaseCase& c = GetParam();
  EXPECT_EQ(EaseValue(c.ease, 0.f), 0.f);
  EXPECT_EQ(EaseValue(c.ease, 1.f), 1.f);
  EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.mid, 1e-5f);
  // Outside 0..1 the curve holds its ends instead of extrapolating.
  EXPECT_EQ(EaseValue(c.ease, -0.5f), 0.f);
  EXPECT_EQ(EaseValue(c.ease, 2.f), 1.f);
}

TEST_P(EaseCurve, ContinuousNearTheEnds) {
  // A jump at either end shows as a pop when a tween starts or lands.
  const EaseCase& c = GetParam();
  // A step of 1e-4 with a tolerance of 0.01 leaves room for steep curves, up to a slope of 100.
  EXPECT_NEAR(EaseValue(c.ease, 1e-4f), 0.f, 0.01f);
  EXPECT_NEAR(EaseValue(c.ease, 1 - 1e-4f), 1.f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(AllCurves, EaseCurve, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(EaseName(info.param.ease)); });

TEST(Ease, TableCoversEveryCurveOnceWithDistinctNames) {
  std::set<Ease> inTable;
  for (const auto& c : kCases) inTable.insert(c.ease);
  std::set<std::string> names;
  for (Ease e : kAllEases) {
    EXPECT_TRUE(inTable.count(e)) << EaseName(e);
    names.insert(EaseName(e));
  }
  EXPECT_EQ(inTable.size(), kAllEases.size());
  EXPECT_EQ(names.size(), kAllEases.size());
}

TEST(Ease, InAndOutMirrorEachOther) {
  const std::pair<Ease, Ease> pairs[] = {{Ease::InQuad, Ease::OutQuad},   {Ease::InCubic, Ease::OutCubic},
                                         {Ease::InQuart, Ease::OutQuart}, {Ease::InExpo, Ease::OutExpo},
                                         {Ease::InSine, Ease::OutSine},   {Ease::InBack, Ease::OutBack},
                                         {Ease::InBounce, Ease::OutBounce}, {Ease::InElastic, Ease::OutElastic}};
  // Half a turn around the middle swaps In and Out: InQuad at 0.3 is 0.09, and 1 minus OutQuad at
  // 0.7, which is 0.91, gives 0.09 too.
  for (auto [in, out] : pairs)
    for (float t : {0.1f, 0.3f, 0.7f, 0.9f})
      EXPECT_NEAR(EaseValue(in, t), 1 - EaseValue(out, 1 - t), 1e-5f) << EaseName(in) << " at " << t;
}
