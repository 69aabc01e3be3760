#include "presentation/background/BackgroundBuilder.h"

#include <array>
#include <string>
#include <vector>

#include "data/Constant.h"
#include "engine/core/Runtime.h"
#include "engine/render/Letterbox.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/ArtNames.h"
#include "presentation/background/Background.h"
#include "presentation/background/BodiesOnFloor.h"
#include "presentation/MatchLook.h"
#include "presentation/background/Parallax.h"
#include "presentation/background/PlanetEarth.h"
#include "presentation/background/PlanetJupiter.h"
#include "presentation/background/PlanetMars.h"
#include "presentation/background/PlanetNeptune.h"
#include "presentation/background/PlanetSaturn.h"
#include "presentation/background/PlanetVenus.h"

namespace tumbleberry {
namespace {

using engine::GameObject;
using engine::Vec3;

// Drawing orders on the "Background" layer, back to front.
constexpr int kFarOrder = 0;
constexpr int kStarOrder = 1;
constexpr int kPlanetOrder = 4;
constexpr int kSceneryOrder = 5;
constexpr int kCloudOrder = 6;
constexpr int kFieldOrder = 10;
constexpr int kRailOrder = 11;
constexpr float kFarMargin = 1.2f;
// The holders of a planet's bodies and scenery, which lie on the arena floor in the match.
constexpr const char* kBodies = "Bodies";
constexpr const char* kScenery = "Scenery";

// How much each depth follows the camera (far barely, near more).
constexpr float kStarParallax = 0.04f;
constexpr float kPlanetParallax = 0.08f;
constexpr float kSceneryParallax = 0.14f;

engine::SpriteRenderer& Sprite(GameObject& o, const std::string& sprite, int order) {
  auto& sr = o.AddComponent<engine::SpriteRenderer>();
  sr.sprite = sprite;
  sr.sortingLayerName = MatchLayers::BACK;
  sr.sortingOrder = order;
  return sr;
}

GameObject* Picture(engine::Runtime& rt, const char* name, GameObject* parent, const std::string& sprite, Vec3 at,
                    int order) {
  GameObject* o = rt.CreateObject(name, parent);
  o->transform().localPosition = at;
  Sprite(*o, sprite, order);
  return o;
}

// A holder that shifts with the camera by `share`, measured against the far picture.
GameObject* Depth(engine::Runtime& rt, const char* name, GameObject* parent, engine::SpriteRenderer& far,
                  float share) {
  GameObject* o = rt.CreateObject(name, parent);
  o->transform().localPosition = {};
  auto& p = o->AddComponent<Parallax>();
  p.backgroundSprite = &far;
  p.parallaxScale = {share, share * 0.5f};
  return o;
}

// The stars of one layer (0 far to 2 near) as small pictures scattered over
// one screen. A screen-sized picture per layer painted the whole view three
// more times a frame for a few hundred bright pixels. The scatter comes from
// a generator of its own, the same for both copies of a layer, so the copies
// join seamlessly and the game's random source is left alone.
void ScatterStars(engine::Runtime& rt, GameObject* layer, int k) {
  static constexpr std::array<int, art::kStarLayers> kCount = {70, 40, 18};
  uint32_t seed = 200u + static_cast<uint32_t>(k);
  auto next = [&seed](float lo, float hi) {
    seed = seed * 1664525u + 1013904223u;  // a plain LCG: fixed and fast
    return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  constexpr float kEdge = 0.25f;
  for (int i = 0; i < kCount[static_cast<size_t>(k)]; ++i) {
    Vec3 at{next(-24 + kEdge, 24 - kEdge), next(-13.5f + kEdge, 13.5f - kEdge), 0};
    // Radius in world units: 1.5 to 3 canvas pixels, larger for nearer layers.
    float r = next(1.5f, 3.f) * (1 + 0.8f * static_cast<float>(k)) / engine::kViewPixelsPerUnit;
    bool bright = k == 2 && i % 3 == 0;
    GameObject* star = Picture(rt, "Star", layer, bright ? art::kStarGlow : art::kStarDot, at, kStarOrder + k);
    auto* sr = star->GetComponent<engine::SpriteRenderer>();
    sr->size = bright ? engine::Vec2{6 * r, 6 * r} : engine::Vec2{2 * r, 2 * r};
    if (!bright) sr->color.a = 0.5f + 0.15f * static_cast<float>(k);
  }
}

// Six star layers, two of each side by side; `rightwards` layers start one
// screen to the left so that the pair covers the view either way.
std::vector<engine::ObjectRef> Stars(engine::Runtime& rt, GameObject* holder, bool rightwards) {
  std::vector<engine::ObjectRef> out;
  for (int i = 0; i < 2 * art::kStarLayers; ++i) {
    GameObject* layer = rt.CreateObject("Stars", holder);
    layer->transform().localPosition = {(i % 2 == 0) ? 0.f : (rightwards ? -48.f : 48.f), 0, 0};
    ScatterStars(rt, layer, i / 2);
    out.emplace_back(layer);
  }
  return out;
}

struct Scene {
  GameObject* root;
  engine::SpriteRenderer* far;
  GameObject* stars;
  GameObject* bodies;
  GameObject* scenery;
};

Scene Frame(engine::Runtime& rt, GameObject* parent, int planet) {
  GameObject* root = rt.CreateObject(std::string("Planet_") + art::PlanetName(planet), parent);
  root->transform().localPosition = {};
  // A little larger than the view, so a shaking or zooming camera finds no edge.
  auto& far = Sprite(*root, art::BgFar(planet), kFarOrder);
  far.size = {48 * kFarMargin, 27 * kFarMargin};
  Scene s{root, &far, nullptr, nullptr, nullptr};
  s.stars = Depth(rt, "StarLayers", root, far, kStarParallax);
  s.bodies = Depth(rt, kBodies, root, far, kPlanetParallax);
  s.scenery = Depth(rt, kScenery, root, far, kSceneryParallax);
  return s;
}

void BuildEarth(engine::Runtime& rt, Scene& s) {
  auto& earth = s.root->AddComponent<PlanetEarth>();
  earth.stars = Stars(rt, s.stars, false);
  earth.moon = Picture(rt, "Moon", s.bodies, art::kEarthMoon, {0, 7.5f, 0}, kPlanetOrder);
  GameObject* clouds = rt.CreateObject("Clouds", s.scenery);
  clouds->transform().localPosition = {};
  // Below the rail even at the top of their bob (half a unit): above it the
  // HUD panels would leave only stray pieces of them in sight.
  const std::array<Vec3, art::kEarthClouds> at = {Vec3{-15, 7.2f, 0}, Vec3{3, 7.6f, 0}, Vec3{18, 6.8f, 0}};
  for (int k = 0; k < art::kEarthClouds; ++k)
    Picture(rt, "Cloud", clouds, art::EarthCloud(k), at[static_cast<size_t>(k)], kCloudOrder);
  earth.clouds = clouds;
}

void BuildMars(engine::Runtime& rt, Scene& s) {
  auto& mars = s.root->AddComponent<PlanetMars>();
  mars.stars = Stars(rt, s.stars, true);
  mars.mars = Picture(rt, "Mars", s.bodies, art::BgPlanet(Background::MARS), {0, 2, 0}, kPlanetOrder);
  const std::array<float, art::kMarsSatellites> y = {8.5f, -6, 3.5f, -10.5f};
  for (int k = 0; k < art::kMarsSatellites; ++k)
    mars.satellites.emplace_back(Picture(rt, "Satellite", s.scenery, art::MarsSatellite(k),
                                         {0, y[static_cast<size_t>(k)], 0}, kSceneryOrder));
}

void BuildVenus(engine::Runtime& rt, Scene& s) {
  s.root->AddComponent<PlanetVenus>();
  Stars(rt, s.stars, true);
  Picture(rt, "Venus", s.bodies, art::BgPlanet(Background::VENUS), {11, 1, 0}, kPlanetOrder);
  const std::array<Vec3, art::kVenusDebris> at = {Vec3{-17, 7.5f, 0}, Vec3{-6, -9, 0}, Vec3{4, 9.5f, 0},
                                                  Vec3{19, -7, 0}};
  for (int k = 0; k < art::kVenusDebris; ++k)
    Picture(rt, "Debris", s.scenery, art::VenusDebris(k), at[static_cast<size_t>(k)], kSceneryOrder);
}

void BuildJupiter(engine::Runtime& rt, Scene& s) {
  auto& jupiter = s.root->AddComponent<PlanetJupiter>();
  jupiter.minY = -3;
  Stars(rt, s.stars, false);
  Picture(rt, "Jupiter", s.bodies, art::BgPlanet(Background::JUPITER), {-9, jupiter.minY, 0}, kPlanetOrder);
}

void BuildSaturn(engine::Runtime& rt, Scene& s) {
  auto& saturn = s.root->AddComponent<PlanetSaturn>();
  Stars(rt, s.stars, false);
  saturn.saturn = Picture(rt, "Saturn", s.bodies, art::BgPlanet(Background::SATURN), {-12, 5, 0}, kPlanetOrder);
}

void BuildNeptune(engine::Runtime& rt, Scene& s) {
  auto& neptune = s.root->AddComponent<PlanetNeptune>();
  neptune.stars = Stars(rt, s.stars, false);
  neptune.neptune = Picture(rt, "Neptune", s.bodies, art::BgPlanet(Background::NEPTUNE), {12, 4, 0}, kPlanetOrder);
}

void BuildRandom(engine::Runtime& rt, Scene& s) {
  Stars(rt, s.stars, false);
  Picture(rt, "Unknown", s.bodies, art::BgPlanet(Background::RANDOM), {0, 2.5f, 0}, kPlanetOrder);
}

}  // namespace

GameObject* BuildPlanet(engine::Runtime& rt, GameObject* parent, int planet) {
  Scene s = Frame(rt, parent, planet);
  switch (planet) {
    case Background::EARTH: BuildEarth(rt, s); break;
    case Background::MARS: BuildMars(rt, s); break;
    case Background::VENUS: BuildVenus(rt, s); break;
    case Background::JUPITER: BuildJupiter(rt, s); break;
    case Background::SATURN: BuildSaturn(rt, s); break;
    case Background::NEPTUNE: BuildNeptune(rt, s); break;
    default: BuildRandom(rt, s); break;
  }
  s.root->SetActive(false);
  return s.root;
}

Background& EnsureBackground(engine::Runtime& rt, int id) {
  bool made = !Background::instance;
  Background* bg = Background::instance;
  if (made) bg = &rt.CreateObject("Background")->AddComponent<Background>();
  if (!bg->planets.empty()) return *bg;
  for (int p = Background::EARTH; p <= Background::RANDOM; ++p)
    bg->planets.emplace_back(BuildPlanet(rt, &bg->gameObject(), p));
  bg->SetId(made || bg->id == Background::EARTH ? id : bg->id);
  return *bg;
}

GameObject* BuildArenaField(engine::Runtime& rt) {
  int id = Background::instance ? Background::instance->id : Background::EARTH;
  GameObject* field = rt.CreateObject("ArenaField");
  field->transform().localPosition = {};
  // The floor comes composed on the far sky: one opaque picture over the
  // plain one, which the renderer then skips, instead of a translucent layer
  // over the whole field. The marks lie over the planets as before.
  auto& ground = Sprite(*field, art::BgGround(id), kFarOrder);
  ground.size = {48 * kFarMargin, 27 * kFarMargin};
  Picture(rt, "CentreLine", field, art::kArenaLine, {0, Constant::ARENAMIDY, 0}, kFieldOrder);
  Picture(rt, "CentreCircle", field, art::kArenaCircle, {0, Constant::ARENAMIDY, 0}, kFieldOrder);
  float top = Constant::ARENAMIDY + Constant::ARENAH / 2, bottom = Constant::ARENAMIDY - Constant::ARENAH / 2;
  Picture(rt, "RailTop", field, art::BgRail(id, true), {0, top, 0}, kRailOrder);
  Picture(rt, "RailBottom", field, art::BgRail(id, false), {0, bottom, 0}, kRailOrder);
  Background* bg = Background::instance;
  if (bg && id >= 0 && id < static_cast<int>(bg->planets.size()))
    if (GameObject* planet = bg->planets[static_cast<size_t>(id)].get())
      field->AddComponent<BodiesOnFloor>().Show({planet->transform().Find(kBodies), planet->transform().Find(kScenery)});
  return field;
}

}  // namespace tumbleberry
