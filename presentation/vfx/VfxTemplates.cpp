// The templates of the pooled effects, one per effect number.
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "presentation/vfx/AnimatedVfx.h"
#include "presentation/ArtNames.h"
#include "presentation/vfx/BallTrail.h"
#include "presentation/vfx/BookwallTrail.h"
#include "presentation/vfx/BurstVfx.h"
#include "presentation/vfx/Dash.h"
#include "presentation/MatchLook.h"
#include "presentation/vfx/SnatchPart.h"
#include "presentation/vfx/SnatchTrail.h"
#include "presentation/vfx/WindStreaks.h"
#include "presentation/hud/TeamColors.h"
#include "match/VfxManager.h"

namespace tumbleberry {
namespace {

using engine::GameObject;
using V = VfxManager;

// Lists an effect's pictures in frame order, so the index given to SetSprite is the frame number.
// An effect with no frames gives an empty list.
std::vector<std::string> Frames(int id) {
  std::vector<std::string> out;
  for (int f = 0; f < art::VfxFrameCount(id); ++f) out.push_back(art::VfxFrame(id, f));
  return out;
}

struct Placement {
  const char* layer;
  int order;
};

// Ids without a case of their own go to the default layer at the common effect order.
Placement PlaceOf(int id) {
  switch (id) {
    case V::BALLTRAIL: return {"Default", MatchLayers::BALLTRAIL};
    case V::DASH: return {"Default", MatchLayers::DASH};
    case V::NUMBER1: case V::NUMBER2: case V::NUMBER3: case V::NUMBER4:
      return {MatchLayers::FRONT, MatchLayers::CAPTION + 1};
    // Arena-wide pictures lie on the field, under everything that plays on it.
    case V::GLOBALWIND1: case V::GLOBALWIND2: return {MatchLayers::BACK, 48};
    // Below the wind's 48 on the same back layer.
    case V::CHARSTAR: return {MatchLayers::BACK, 40};
    // Negative, so black holes lie beneath anything at order 0 or above on the default layer.
    case V::BLACKHOLE1: case V::BLACKHOLE2: return {"Default", -1};
    default: return {"Default", MatchLayers::EFFECT};
  }
}

// Sparks thrown by a hit: the side's colour for the side's effects, white otherwise.
engine::Color SparkColor(int id) {
  switch (id) {
    case V::PLAYERSMASH1: case V::GOALHIT1: return TeamColors::Of(0);
    case V::PLAYERSMASH2: case V::GOALHIT2: return TeamColors::Of(1);
    case V::ASTEROIDHIT: return {0.85f, 0.7f, 0.55f, 1};
    default: return {1, 1, 1, 1};
  }
}

// Zero means the effect throws no sparks, and BuildEffect then adds neither emitter nor BurstVfx.
int SparkCount(int id) {
  switch (id) {
    case V::WALLHIT: return 6;
    case V::MINIONHIT: case V::ASTEROIDHIT: return 8;
    case V::GOALHIT1: case V::GOALHIT2: return 16;
    case V::PLAYERSMASH1: case V::PLAYERSMASH2: return 12;
    default: return 0;
  }
}

// Adds the emitter as a direct child, which is where BurstVfx::Begin looks for it.
void AddSparks(GameObject& o, int id) {
  GameObject* child = engine::Runtime::Current().CreateObject("Sparks", &o);
  child->transform().localPosition = {};
  auto& ps = child->AddComponent<engine::ParticleEmitter>();
  ps.sortingOrder = MatchLayers::EFFECT + 1;
  ps.sprite = "ball_particle";
  ps.playOnAwake = false;
  ps.loop = false;
  // With no rate, no loop and no play on awake, nothing is emitted until BurstVfx calls Emit.
  ps.rate = 0;
  ps.lifetime = 0.35f;
  ps.lifetimeVariance = 0.4f;
  // Over the nominal 0.35 s lifetime this is 14 x 0.35 = 4.9 units of flight for a goal hit and
  // 3.5 for other hits, before variance.
  ps.speed = id == V::GOALHIT1 || id == V::GOALHIT2 ? 14.f : 10.f;
  ps.speedVariance = 0.6f;
  ps.startSize = 0.45f;
  ps.endSize = 0;
  ps.startColor = SparkColor(id);
  // Same colour with zero alpha, so sparks fade out without shifting hue.
  ps.endColor = {ps.startColor.r, ps.startColor.g, ps.startColor.b, 0};
  // Room for two overlapping bursts of the largest count: 16 + 16 = 32, while a third would need
  // 48.
  ps.maxParticles = 40;
}

// A still picture the match itself hides again at the end of its life
// (the ball-spawn picture is shown without Begin, so it hides itself).
void HideAtEnd(engine::Animator& anim, GameObject& o) {
  anim.onEvent = [&o](const std::string&) {
    Vfx* v = o.GetComponent<Vfx>();
    // An active effect ends through its own End, which returns it to the pool; only an inactive
    // one has its renderer switched off here.
    if (v && v->isActive) {
      v->End();
      return;
    }
    if (auto* sr = o.GetComponent<engine::SpriteRenderer>()) sr->enabled = false;
  };
}

// Gives an object its renderer and the one Vfx component that suits its id. The cases that return
// early get no Animator; the rest share the animated setup after the switch.
void BuildEffect(GameObject& o, int id) {
  Placement at = PlaceOf(id);
  auto& sr = o.AddComponent<engine::SpriteRenderer>();
  sr.sprite = art::VfxFrame(id, 0);
  sr.sortingLayerName = at.layer;
  sr.sortingOrder = at.order;
  switch (id) {
    case V::BALLTRAIL:
      o.AddComponent<BallTrail>().sprites = Frames(id);
      return;
    case V::DASH:
      o.AddComponent<Dash>().sprites = Frames(id);
      return;
    case V::BOOKWALLTRAIL:
      o.AddComponent<BookwallTrail>().sprites = Frames(id);
      return;
    case V::SNATCHPART: {
      auto& tr = o.AddComponent<engine::TrailRenderer>();
      // One order below the particle, so the trail is drawn behind it.
      tr.sortingOrder = at.order - 1;
      tr.time = 0.35f;
      tr.startWidth = 0.6f;
      tr.startColor = {0.8f, 1, 0.9f, 0.9f};
      tr.endColor = {0.4f, 1, 0.7f, 0};
      // Off until SnatchPart::Begin enables and clears it.
      tr.enabled = false;
      o.AddComponent<SnatchPart>();
      return;
    }
    case V::SNATCHTRAIL:
      o.AddComponent<SnatchTrail>();
      return;
    // This template adds no Animator to these, so AnimatedVfx::Begin falls back to its timed end,
    // 0.5 s by default.
    case V::AIRSMASH1TRAIL:
    case V::AIRSMASH2TRAIL:
      o.AddComponent<AnimatedVfx>();
      return;
    default:
      break;
  }
  auto& anim = o.AddComponent<engine::Animator>();
  anim.SetController(art::VfxSet(id));
  // Installs the end handler before AnimatedVfx is added, whose Init keeps a handler it finds.
  HideAtEnd(anim, o);
  if (int n = SparkCount(id)) {
    AddSparks(o, id);
    // BurstVfx is itself an AnimatedVfx, so it takes the place of the plain one added below.
    o.AddComponent<BurstVfx>().sparks = n;
    return;
  }
  o.AddComponent<AnimatedVfx>();
  // The second argument is the side index: 0 for the first wind, 1 for the second.
  if (id == V::GLOBALWIND1 || id == V::GLOBALWIND2) WindStreaks::AddTo(o, id == V::GLOBALWIND1 ? 0 : 1);
}

}  // namespace

engine::Template VfxTemplate(int id) {
  // The id is captured by value because the builder runs after this function has returned.
  return engine::Template(art::VfxSet(id), [id](GameObject& o) {
    o.name = art::VfxSet(id);
    BuildEffect(o, id);
  });
}

VfxManager& BuildVfxManager(engine::Runtime& rt) {
  auto& vfx = rt.CreateObject("VfxManager")->AddComponent<VfxManager>();
  // The slot number is the effect id itself, so templates must stay in id order.
  for (int id = 0; id < VfxManager::COUNT; ++id) vfx.templates[static_cast<size_t>(id)] = VfxTemplate(id);
  return vfx;
}

}  // namespace tumbleberry
