/*
 * Checks the planet backdrops: which one shows, how their bodies and star layers move, how the
 * arena floor is layered on them, and the scan lines. The fixture gets the one Background of the
 * runtime, and the tests pick a planet with SetId and run frames. They then read either the
 * scenery objects or the sprites in the last frame's draw list. Motion limits are tested by
 * calling Step() directly after placing a body just short of its limit, which avoids waiting for
 * it to drift there.
 */
#include "engine/render/SpriteRenderer.h"
#include "presentation/background/Background.h"
#include "presentation/background/BackgroundBuilder.h"
#include "presentation/background/PlanetEarth.h"
#include "presentation/background/PlanetMars.h"
#include "presentation/background/PlanetNeptune.h"
#include "presentation/background/PlanetSaturn.h"
#include "presentation/background/ScanLines.h"
#include "tests/presentation/LookFixture.h"

namespace look_test {
namespace {

using namespace tumbleberry;

class BackgroundTest : public LookTest {
 protected:
  BackgroundTest() : bg(EnsureBackground(rt_, Background::EARTH)) {}
  // A derived destructor runs before those of its bases, so the fixture's runtime still exists
  // when the pause is lifted here.
  ~BackgroundTest() override { bg.gamePaused = false; }
  Background& bg;

  // Planet ids double as indices into planets, so EARTH is slot 0 and NEPTUNE slot 5.
  engine::GameObject* Planet(int id) const { return bg.planets[static_cast<size_t>(id)].get(); }
  template <class T>
  T& Scenery(int id) const {
    return *Planet(id)->GetComponent<T>();
  }
};

TEST_F(BackgroundTest, OneBackdropPerPlanetAndExactlyTheChosenOneShows) {
  ASSERT_EQ(bg.planets.size(), 7u);
  for (int id = Background::EARTH; id <= Background::RANDOM; ++id) {
    bg.SetId(id);
    Frames(1);
    for (int other = 0; other < 7; ++other) EXPECT_EQ(Planet(other)->activeSelf(), other == id) << id;
    const char* names[] = {"earth", "mars", "venus", "jupiter", "saturn", "neptune", "random"};
    // Drawn returns nothing for a sprite the art lacks, so a size of 1 also shows that the picture
    // is in the catalogue.
    EXPECT_EQ(Drawn(std::string("bg_") + names[id] + "_far").size(), 1u) << id;
  }
  // A second call finds the existing backdrop and leaves its planet alone: MARS is passed, yet the
  // id stays at RANDOM, the last one set in the loop.
  EXPECT_EQ(&EnsureBackground(rt_, Background::MARS), &bg);
  EXPECT_EQ(bg.id, Background::RANDOM);
}

TEST_F(BackgroundTest, EarthsCloudsStayBelowTheRailWhileTheyBob) {
  bg.SetId(Background::EARTH);
  // The rail at the top of the field, in view pixels (y down).
  const float rail = engine::kViewHeight / 2 - 9.7f * engine::kViewPixelsPerUnit;
  // With y pointing down, the highest point is the smallest y, so the search starts at the bottom
  // edge and takes minimums.
  float highest = engine::kViewHeight;
  int seen = 0;
  for (int f = 0; f < 4 * 60; ++f) {
    Frames(1);
    for (int k = 0; k < 3; ++k)
      for (const engine::DrawItem& it : Drawn("bg_earth_cloud_" + std::to_string(k))) {
        ++seen;
        for (const engine::Vec2& c : it.quad) highest = std::min(highest, c.y);
      }
  }
  // Without this count the height check would pass even if no cloud had been drawn, because
  // highest would still be at the bottom edge.
  EXPECT_GT(seen, 0);
  EXPECT_GE(highest, rail) << "a cloud reaches into the HUD band";
}

TEST_F(BackgroundTest, EverythingThatDriftsStandsStillInAPause) {
  struct Moving {
    int planet;
    engine::GameObject* obj;
  };
  // Bodies of four planets, each paired with the planet that must be shown while it is watched.
  std::vector<Moving> moving = {
      {Background::EARTH, Scenery<PlanetEarth>(0).moon.get()},
      {Background::EARTH, Scenery<PlanetEarth>(0).stars[5].get()},
      {Background::MARS, Scenery<PlanetMars>(1).mars.get()},
      {Background::MARS, Scenery<PlanetMars>(1).satellites[0].get()},
      {Background::SATURN, Scenery<PlanetSaturn>(4).saturn.get()},
      {Background::NEPTUNE, Scenery<PlanetNeptune>(5).neptune.get()},
      {Background::NEPTUNE, Scenery<PlanetNeptune>(5).stars[0].get()},
  };
  for (const Moving& m : moving) {
    bg.SetId(m.planet);
    Frames(2);
    bg.gamePaused = true;
    engine::Vec3 before = m.obj->transform().localPosition;
    Frames(30);
    // The comparison is exact, so even one small step during the 30 paused frames fails. After the
    // pause a change on either axis is enough, since a body may drift along one axis only.
    EXPECT_EQ(m.obj->transform().localPosition.x, before.x) << m.obj->name;
    EXPECT_EQ(m.obj->transform().localPosition.y, before.y) << m.obj->name;
    bg.gamePaused = false;
    Frames(30);
    engine::Vec3 after = m.obj->transform().localPosition;
    EXPECT_TRUE(after.x != before.x || after.y != before.y) << m.obj->name;
  }
}

TEST_F(BackgroundTest, NeptuneBobsBetweenItsStartHeightAndTwoUnitsBelow) {
  bg.SetId(Background::NEPTUNE);
  Frames(1);
  auto& n = Scenery<PlanetNeptune>(Background::NEPTUNE);
  const float top = n.maxY;
  // Starting values that the first steps replace: low can only fall from the top, and high can
  // only rise from far below.
  float low = top, high = -100;
  bool turnedUp = false;
  for (int i = 0; i < 1200; ++i) {
    n.Step();
    float y = n.neptune.get()->transform().localPosition.y;
    low = std::min(low, y);
    high = std::max(high, y);
    // An upward speed proves that the planet turned round. The height range alone would not, as
    // the planet is already near the top when it sets out.
    turnedUp = turnedUp || n.neptuneSpeed > 0;
  }
  EXPECT_TRUE(turnedUp);
  EXPECT_NEAR(low, top - 2, 0.03f);
  EXPECT_NEAR(high, top, 0.03f);
}

TEST_F(BackgroundTest, StarLayersWrapAroundANinetySixUnitLoop) {
  auto& earth = Scenery<PlanetEarth>(Background::EARTH);
  engine::GameObject* layer = earth.stars[4].get();
  // One step moves this layer by -0.012, from -47.99 to -48.002, which is past the edge at -48, so
  // 96 is added and it lands at 47.998. The Mars layer below runs the other way, by 0.004: 47.999
  // becomes 48.003 and then -47.997.
  layer->transform().localPosition.x = -47.99f;
  earth.Step();
  EXPECT_NEAR(layer->transform().localPosition.x, -48.002f + 96, 1e-3f);
  auto& mars = Scenery<PlanetMars>(Background::MARS);
  mars.stars[0].get()->transform().localPosition.x = 47.999f;
  mars.Step();
  EXPECT_NEAR(mars.stars[0].get()->transform().localPosition.x, 48.003f - 96, 1e-3f);
}

TEST_F(BackgroundTest, SaturnComesBackFromTheLeftWithItsHeightMirrored) {
  bg.SetId(Background::SATURN);
  Frames(1);
  auto& s = Scenery<PlanetSaturn>(Background::SATURN);
  // Evaluated from left to right, so the product is already a float before the division. The slope
  // is -0.5625: for each unit to the right the planet sinks by 0.5625.
  EXPECT_FLOAT_EQ(s.saturnSpeedY, s.saturnSpeedX * -27 / 48);
  s.saturn.get()->transform().localPosition = {41.999f, -3, 0};
  s.Step();
  EXPECT_FLOAT_EQ(s.saturn.get()->transform().localPosition.x, -42);
  // The step is added before the height changes sign: -(-3 + saturnSpeedY) is 3 - saturnSpeedY.
  EXPECT_NEAR(s.saturn.get()->transform().localPosition.y, 3 - s.saturnSpeedY, 1e-4f);
}

// The field's floor comes composed on the planet's sky: one picture in the
// far sky's place and size (an opaque one there hides the plain sky, so the
// renderer skips it), the planet's bodies on it with the floor's look laid
// over them, and only small marks over the scenery. A translucent floor over
// the whole field cost most of a second pass over the view.
TEST_F(BackgroundTest, TheArenaFieldIsTheShownSkyWithItsFloorTheBodiesOnItAndSmallMarksOverThem) {
  const char* names[] = {"earth", "mars", "venus", "jupiter", "saturn", "neptune", "random"};
  const float view = static_cast<float>(engine::kViewWidth) * engine::kViewHeight;
  auto area = [](const engine::DrawItem& it) { return it.width() * it.height(); };
  for (int id = Background::EARTH; id <= Background::RANDOM; ++id) {
    SCOPED_TRACE(names[id]);
    bg.SetId(id);
    engine::GameObject* field = BuildArenaField(rt_);
    Frames(1);
    std::string planet = names[id];
    auto far = Drawn("bg_" + planet + "_far"), ground = Drawn("bg_" + planet + "_ground");
    ASSERT_EQ(far.size(), 1u);
    ASSERT_EQ(ground.size(), 1u);
    for (int c = 0; c < 4; ++c) {
      EXPECT_NEAR(ground[0].quad[c].x, far[0].quad[c].x, 0.5f);
      EXPECT_NEAR(ground[0].quad[c].y, far[0].quad[c].y, 0.5f);
    }
    // This refers to the current draw list and is not a copy, so it has to be read before the next
    // Frames call.
    const auto& items = draw_->drawList().items;
    size_t groundAt = 0;
    // Drawn hands out copies without their place in the list, so the ground is found again by its
    // index and seq together. Its position then separates what is drawn under it from what is
    // drawn over it.
    for (size_t n = 0; n < items.size(); ++n)
      if (items[n].index == ground[0].index && items[n].seq == ground[0].seq) groundAt = n;
    // The planet's body lies on the floor, showing what the floor laid over it.
    std::string body = id == Background::EARTH ? "bg_earth_moon" : "bg_" + planet + "_planet";
    EXPECT_TRUE(Drawn(body).empty());
    ASSERT_EQ(Drawn(body + "_onfloor").size(), 1u);
    for (size_t n = 0; n < items.size(); ++n) {
      const std::string& name = draw_->art().sprite(items[n].sprite).name;
      if (name == "bg_" + planet + "_far") {
        EXPECT_LT(n, groundAt);
      }
      if (name == body + "_onfloor") {
        EXPECT_GT(n, groundAt);
      }
    }
    int marks = 0;
    for (const std::string& mark : {std::string("bg_arena_line"), std::string("bg_arena_circle"),
                                    "bg_" + planet + "_rail_top", "bg_" + planet + "_rail_bottom"})
      for (const engine::DrawItem& it : Drawn(mark)) {
        ++marks;
        // Each mark stays under a twentieth of the view's area. The total of 4 below is summed
        // over all the mark names.
        EXPECT_LT(area(it), 0.05f * view) << mark;
      }
    EXPECT_EQ(marks, 4);
    // The backdrop outlives the match: without the field its bodies show their own pictures.
    rt_.Destroy(field);
    // Drawn reads the last frame, so a frame has to pass before the removal of the field can show.
    Frames(1);
    EXPECT_EQ(Drawn(body).size(), 1u);
    EXPECT_TRUE(Drawn(body + "_onfloor").empty());
  }
}

TEST_F(BackgroundTest, ScanLinesStartHiddenAndTheUKeyTogglesThem) {
  engine::GameObject* o = rt_.CreateObject("ScanLines");
  auto& sr = o->AddComponent<engine::SpriteRenderer>();
  sr.sprite = "bg_scanlines";
  auto& lines = o->AddComponent<ScanLines>();
  EXPECT_EQ(sr.color.a, 0);
  // One press is a frame with the key down and a frame with it up. The release lets the second
  // round count as a new press, and each press must toggle once: shown first, then hidden again.
  for (bool shown : {true, false}) {
    input_->SetKey(engine::Key::U, true);
    Frames(1);
    input_->SetKey(engine::Key::U, false);
    Frames(1);
    EXPECT_EQ(lines.isHidden, !shown);
    EXPECT_EQ(sr.color.a, shown ? 1 : 0);
  }
}

}  // namespace
}  // namespace look_test
