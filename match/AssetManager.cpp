/*
 * Builds one template per fighter and one slash effect per side, then hands them out by id. Awake
 * claims the single instance before filling the lists, and Ensure creates the registry when none
 * exists yet. The getters turn fighter and team ids into list positions. Every fighter template
 * carries copies of the same ball, ultra, tooltip and sound assets, but reads its own record only
 * when a fighter is made.
 */
#include "match/AssetManager.h"

#include "data/GameData.h"
#include "engine/core/Runtime.h"
#include "engine/core/Singleton.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "match/ArenaTemplates.h"
#include "match/Character.h"
#include "match/ultra/Airsmash.h"
#include "match/ultra/BlackHole.h"
#include "match/ultra/BookWall.h"
#include "match/ultra/Wind.h"
#include "match/TooltipUltra.h"

namespace tumbleberry {

namespace {

// Indexed by fighter id, so the order must match the ids. The stems also form the names of
// templates, sprites, controllers and ultra sounds.
const char* const kArtNames[AssetManager::CHARCOUNT] = {"orlan", "pelka",   "vordak", "mipsy", "tavik", "grumold",
                                                        "senno", "lirra",   "brasko", "felise", "korvan"};

// Drawing order of a fresh fighter; the match gives each its own from 2 up.
constexpr int kFighterOrder = 2;
// Above the ball (20) and the goal shards (21).
constexpr int kEffectOrder = 30;

// Counts from 1: a stem ending in "smash" with count 3 gives "smash 1", "smash 2" and "smash 3".
std::vector<std::string> Numbered(const std::string& stem, int count) {
  std::vector<std::string> out;
  for (int i = 1; i <= count; ++i) out.push_back(stem + " " + std::to_string(i));
  return out;
}

// Positions matter to whoever indexes this list. Ids 0-9 find their start clip at their own
// number, while the extras follow from 10: the wind clip is at 10 and KORVAN's start clip comes
// last, at 17, so his id does not lead to it.
std::vector<std::string> UltraClips() {
  std::vector<std::string> out;
  for (int id = 0; id < Character::KORVAN; ++id) out.push_back(std::string("sounds/sfx/ultra start ") + kArtNames[id]);
  for (const char* extra : {"ultra wind", "ultra black hole", "ultra snatch", "ultra book wall",
                            "ultra book wall shatter", "ultra book wall hit 1", "ultra book wall hit 2",
                            "ultra start korvan"})
    out.push_back(std::string("sounds/sfx/") + extra);
  return out;
}

// A fighter's box from its record, or a stand-in until the record is known.
CharacterJson RecordOf(int id) {
  // Only the upper bound is tested, so callers must pass an id of 0 or more.
  if (GameData::instance && id < static_cast<int>(GameData::instance->data.characters.size()))
    return GameData::instance->data.characters[id];
  // Only the size is filled in; the box offsets keep the record's defaults.
  CharacterJson r;
  r.collWidth = 5;
  r.collHeight = 7;
  return r;
}

engine::Template TooltipTemplate() {
  return engine::Template("tooltipUltraPre", [](engine::GameObject& o) {
    o.name = "TooltipUltra";
    auto& pic = o.AddComponent<engine::SpriteRenderer>();
    pic.sortingOrder = kEffectOrder;
    // No controller is chosen here; the two names go to TooltipUltra instead.
    o.AddComponent<engine::Animator>();
    auto& tip = o.AddComponent<TooltipUltra>();
    tip.animCons = {"tooltip_ultra_0", "tooltip_ultra_1"};
  });
}

// Takes a team index, not a team id: 0 gives slashPre1 with vfx_10, 1 gives slashPre2 with vfx_11.
engine::Template SlashTemplate(int teamIdx) {
  // The swing's crescent, in the side's colour.
  std::string set = teamIdx == 0 ? "vfx_10" : "vfx_11";
  return engine::Template("slashPre" + std::to_string(teamIdx + 1), [set](engine::GameObject& o) {
    o.name = "SmashSlash";
    auto& pic = o.AddComponent<engine::SpriteRenderer>();
    pic.sortingOrder = kEffectOrder;
    o.AddComponent<engine::Animator>().SetController(set);
  });
}

}  // namespace

std::string AssetManager::ArtName(int charId) {
  // Folding stray ids into KORVAN keeps the lookup inside the table.
  if (charId < 0 || charId >= CHARCOUNT) charId = Character::KORVAN;
  return kArtNames[charId];
}

void AssetManager::Awake() {
  // A later duplicate stops here and builds no templates.
  if (!engine::KeepFirstInstance(instance, *this)) return;
  MakeTemplates();
}

void AssetManager::OnDestroy() { engine::ReleaseInstance(instance, *this); }

AssetManager& AssetManager::Ensure(engine::Runtime& rt) {
  if (instance) return *instance;
  // Awake, not this function, registers the new component and fills its lists.
  return rt.CreateObject("AssetManager")->AddComponent<AssetManager>();
}

const engine::Template& AssetManager::GetCharPre(int charId) const {
  // The fallback reads entry 10, so the templates must have been made before the first call.
  if (charId < 0 || charId >= static_cast<int>(charPres.size())) charId = Character::KORVAN;
  return charPres[static_cast<size_t>(charId)];
}

// Team id 1 maps to index 0; zero and negative ids map to index 1.
const engine::Template& AssetManager::GetSlashPre(int teamId) const { return slashPres[teamId > 0 ? 0 : 1]; }

void AssetManager::MakeTemplates() {
  slashPres = {SlashTemplate(0), SlashTemplate(1)};
  const engine::Template airsmash = Airsmash::MakeTemplate();
  const engine::Template bookwall = BookWall::MakeTemplate();
  const engine::Template blackhole = BlackHole::MakeTemplate();
  const engine::Template globalwind = Wind::MakeGlobalTemplate();
  const engine::Template miniwind = Wind::MakeMiniTemplate();
  const engine::Template ball = BallTemplate();
  const engine::Template tooltip = TooltipTemplate();
  const std::vector<std::string> smash = Numbered("sounds/sfx/smash", 3);
  const std::vector<std::string> swoosh = Numbered("sounds/sfx/swoosh", 3);
  const std::vector<std::string> die = Numbered("sounds/sfx/die", 3);
  const std::vector<std::string> ultra = UltraClips();

  // Starting from an empty list keeps position equal to fighter id even if this runs again.
  charPres.clear();
  for (int id = 0; id < CHARCOUNT; ++id) {
    std::string art = kArtNames[id];
    // Captures by value: the id, the art name and the shared assets are locals here, and the
    // template is used long after they are gone.
    charPres.emplace_back("charPre_" + art, [=](engine::GameObject& o) {
      o.name = "fighter_" + art;
      o.tag = "Player";
      auto& pic = o.AddComponent<engine::SpriteRenderer>();
      pic.sprite = "fighter_" + art + "_purple_idle_0";
      pic.sortingOrder = kFighterOrder;
      o.AddComponent<engine::Animator>().SetController("fighter_" + art + "_purple");
      auto& body = o.AddComponent<engine::Rigidbody2D>();
      // Kinematic, so the fighter is moved by code and a ball's impact cannot push it.
      body.SetBodyType(engine::RigidbodyType2D::Kinematic);
      body.SetFixedRotation(true);
      // The hit zone: balls pass into it and are reported, they never bounce off a fighter.
      const CharacterJson r = RecordOf(id);
      auto& box = o.AddComponent<engine::BoxCollider2D>();
      box.isTrigger = true;
      box.size = {r.collWidth, r.collHeight};
      box.offset = {r.collOffsetX, r.collOffsetY};
      auto& c = o.AddComponent<Character>();
      c.id = id;
      c.templateId = id;
      c.airsmashPre = airsmash;
      c.bookwallPre = bookwall;
      c.blackholePre = blackhole;
      c.globalwindPre = globalwind;
      c.miniwindPre = miniwind;
      c.ballPre = ball;
      c.tooltipUltraPre = tooltip;
      c.sfxSmash = smash;
      c.sfxSwoosh = swoosh;
      c.sfxUltra = ultra;
      c.sfxDie = die;
    });
  }
}

}  // namespace tumbleberry
