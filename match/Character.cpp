/*
 * Carries a fighter through a round: set-up, movement, dash, rage, the ultra's pose and death.
 * Awake fetches the components, then Init picks the record and derives the collider, limits and
 * art from it. After that Move and Dash set the body's velocity, Update holds the position inside
 * the limits, and named timers end the dash and the rage pose. The state flags decide which
 * requests are accepted, so several methods depend on changing a flag before or after calling
 * another. A doppelganger gets the same moves with y mirrored.
 */
#include "match/Character.h"

#include <algorithm>
#include <cmath>

#include "data/Constant.h"
#include "data/GameData.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "input/Controller.h"
#include "match/AssetManager.h"
#include "match/Team.h"

namespace tumbleberry {

using engine::Vec2;
using engine::Vec3;

namespace {
// Every Character alive in the process; few, so a plain list.
std::vector<Character*>& Living() {
  // Built on first use, so it exists before the first constructor adds to it.
  static std::vector<Character*> all;
  return all;
}
}  // namespace

Character::Character() { Living().push_back(this); }

Character::~Character() { std::erase(Living(), this); }

std::vector<Character*> Character::AllIn(const engine::Runtime& rt) {
  std::vector<Character*> out;
  out.reserve(Living().size());  // one allocation: the wind asks every step
  for (Character* c : Living())
    if (&c->gameObject().runtime() == &rt && !c->gameObject().isDestroyed()) out.push_back(c);
  std::sort(out.begin(), out.end(),
            [](const Character* a, const Character* b) { return a->gameObject().id() < b->gameObject().id(); });
  return out;
}

void Character::Awake() {
  auto& o = gameObject();
  sr = o.GetComponent<engine::SpriteRenderer>();
  rb = o.GetComponent<engine::Rigidbody2D>();
  animator = o.GetComponent<engine::Animator>();
  coll = o.GetComponent<engine::BoxCollider2D>();
}

void Character::Init(Controller* _player, Team* _team) {
  player = _player;
  id = _player ? _player->charId : KORVAN;
  // Only ids 0-10 have a record; the registry makes anything else from KORVAN's template.
  if (id < ORLAN || id > KORVAN) id = KORVAN;
  // The team comes first because the limits and the art read its side. LoadData needs the
  // corrected id and must fill the box sizes before they are copied to the collider.
  SetTeam(_team);
  conSlotNumber = _player ? _player->slotNumber : 0;
  LoadData();
  SetSmashState(SS_NORMAL);
  SetRage(0);
  SetUltra(false);
  if (coll) {
    coll->size = {collWidth, collHeight};
    coll->offset = {collOffsetX, collOffsetY};
  }
  if (TeamId() > 0) {
    minPosX = -22;
    maxPosX = 23;
  } else {
    minPosX = -23;
    maxPosX = 22;
  }
  // The body's box, and a little room for the poses that reach past it,
  // stays between the window's bottom and the rail, so the whole fighter is
  // seen: only the lowest sixth of it kept the feet half out of the window
  // and the head in the HUD.
  float h = collHeight * std::fabs(transform().lossyScale().y);
  // With a scaled height of 5 this gives 2.5 + 0.2 - 13.5 = -10.8, and the upper limit becomes
  // -3.8 + 10.8 = 7.
  minPosY = h / 2 + kPoseRoom - 13.5f;
  maxPosY = -3.8f - minPosY;
  UpdateArt();
  if (Constant::DEBUGMODE) DrawDebugOutline();
}

void Character::SetTeam(Team* _team) {
  team = _team;
  // An x scale of -1 mirrors the yellow side, children included, so local +x is forward for both
  // teams.
  transform().localScale = Vec3(static_cast<float>(TeamId()), 1, 1);
}

void Character::LoadData() {
  if (!GameData::instance) return;
  const auto& records = GameData::instance->data.characters;
  // Without a record the fields keep the values they had.
  if (id < 0 || id >= static_cast<int>(records.size())) return;
  const CharacterJson& r = records[id];
  charName = r.charName;
  collWidth = r.collWidth;
  collHeight = r.collHeight;
  collOffsetX = r.collOffsetX;
  collOffsetY = r.collOffsetY;
  moveSpeed = r.moveSpeed;
  initPower = engine::Clamp(r.initPower, 0, 150);
  addPower = engine::Clamp(r.addPower, 0, 150);
  smashActive = r.smashActive;
  smashCooldown = r.smashCooldown;
  ultraDuration = r.ultraDuration;
  ultraParams = r.ultraParams;
}

void Character::SetDoppelganger() {
  isDoppelganger = true;
  UpdateArt();
}

void Character::UpdateArt() {
  if (!animator) return;
  std::string set = "fighter_" + AssetManager::ArtName(templateId) + (TeamIdx() == 0 ? "_purple" : "_yellow");
  if (isDoppelganger && templateId == TAVIK) set += "_mirror";
  animator->SetController(set);
}

void Character::DrawDebugOutline() {
  if (!debugLine) {
    auto* o = engine::Runtime::Current().CreateObject("debugLine", &gameObject());
    debugLine = &o->AddComponent<engine::LineRenderer>();
    debugLine->sortingLayerName = "UI";
    debugLine->useWorldSpace = false;
    debugLine->loop = true;
    debugLine->width = 0.08f;
  }
  float hw = collWidth * 0.5f, hh = collHeight * 0.5f;
  debugLine->SetPositions({Vec3(collOffsetX - hw, collOffsetY - hh), Vec3(collOffsetX + hw, collOffsetY - hh),
                           Vec3(collOffsetX + hw, collOffsetY + hh), Vec3(collOffsetX - hw, collOffsetY + hh)});
}

int Character::TeamId() const { return team ? team->id : 1; }
int Character::TeamIdx() const { return TeamId() > 0 ? 0 : 1; }
Vec2 Character::Position() const { return transform().position().xy(); }

void Character::Update() {
  // Contact reports refill the list, so a ball counts as in range only if it was reported since
  // the last Update.
  balls.clear();
  isBallInRange = false;
  Vec3 p = transform().position();
  Vec3 clamped(engine::Clamp(p.x, minPosX, maxPosX), engine::Clamp(p.y, minPosY, maxPosY), p.z);
  // This runs before the death check, so the slide started in Die is held to the limits too.
  if (!(clamped == p)) transform().SetPosition(clamped);
  if (isDead) return;
  // Swings without input. A request that does not fit the current state is ignored, so one frame
  // charges, the next swings, and the cooldown's return to normal starts it over.
  if (UsesUltra(ORLAN) && isUltra && !isRageAnim) {
    SetSmashState(SS_SMASH);
    SetSmashState(SS_READY);
  }
  if (UsesUltra(TAVIK) && doppelganger) {
    auto& dt = doppelganger->transform();
    Vec3 dp = dt.position();
    // The copy shares its owner's x but keeps its own height.
    dt.SetPosition(Vec3(clamped.x, dp.y, dp.z));
  }
}

void Character::FixedUpdate() {
  if (dashState == DS_DASH && !isDead) ShowDashImage();
}

void Character::SetTrigger(const std::string& trigger) {
  if (animator) animator->SetTrigger(trigger);
}

void Character::Move(Vec2 _dir) {
  if (isDead) return;
  // Passed on before the owner's own checks, as the copy has its own dash and pose state: (1, 1)
  // reaches it as (1, -1).
  if (doppelganger) doppelganger->Move(Vec2(_dir.x, -_dir.y));
  if (dashState != DS_NORMAL || isRageAnim) return;
  vectorDir = _dir;
  // Yellow holding left gives -1 x -1 = 1, which is forward. A diagonal counts as forward or
  // backward, never as up or down.
  float side = _dir.x * static_cast<float>(TeamId());
  if (_dir.x == 0 && _dir.y == 0) dir = NONE;
  else if (side > 0) dir = FORWARD;
  else if (side < 0) dir = BACKWARD;
  else dir = _dir.y > 0 ? UPWARD : DOWNWARD;
  Vec2 velo = _dir * moveSpeed;
  if (smashState == SS_READY) velo = velo * 0.5f;
  // Replaces the halved charging speed rather than adding to it, since this ultra keeps passing
  // through the charge.
  if (UsesUltra(ORLAN) && isUltra) velo = _dir * moveSpeed * 0.8f;
  if (rb) rb->SetVelocity(velo);
  // Fires only on a change, so a held direction does not trigger its animation again every frame.
  if (smashState == SS_NORMAL && dir != prevDir) {
    static const char* const kTriggers[] = {"Forward", "Backward", "Upward", "Downward"};
    SetTrigger(dir == NONE ? "Idle" : kTriggers[dir]);
    prevDir = dir;
  }
}

void Character::Dash(Vec2 _dir) {
  if (isDead) return;
  if (doppelganger) doppelganger->Dash(Vec2(_dir.x, -_dir.y));
  if (!isDashReady || isRageAnim) return;
  // Clears the delay of an earlier dash and any charge; otherwise Move would refuse the direction
  // or halve the speed.
  Stop();
  if (_dir.SqrLength() < 1e-10f) _dir = Vec2(static_cast<float>(TeamId()), 0);
  Move(_dir);
  // Triples what Move just set, so 10 becomes 30. The dash state is set only afterwards because
  // Move ignores input during a dash.
  if (rb) rb->SetVelocity(rb->velocity() * DASHMULTIPLIER);
  isDashReady = false;
  dashState = DS_DASH;
  Invoke("StopDashing", DASHDURATION, [this] { StopDashing(); });
  Invoke("DashReady", DASHCOOLDOWN, [this] { DashReady(); });
}

void Character::StopDashing() {
  if (isDead) return;
  CancelInvoke("StopDashing");
  // Normal just long enough for Move to accept the halt; DS_END then blocks steering for
  // DASHDELAY. A dash runs until 0.1 s, steering returns at 0.2 s and the next dash is ready at
  // 0.4 s.
  dashState = DS_NORMAL;
  Move(Vec2(0, 0));
  dashState = DS_END;
  Invoke("StopDashDelay", DASHDELAY, [this] { StopDashDelay(); });
}

void Character::StopDashDelay() {
  if (isDead) return;
  CancelInvoke("StopDashDelay");
  dashState = DS_NORMAL;
}

void Character::DashReady() {
  if (isDead) return;
  isDashReady = true;
}

void Character::Stop() {
  if (dashState == DS_END) StopDashDelay();
  if (dashState == DS_DASH) {
    // StopDashing leaves the fighter in DS_END with a timer running, and the second call clears
    // both.
    StopDashing();
    StopDashDelay();
  }
  // Must precede Move, which changes the run animation only in the normal smash state.
  SetSmashState(SS_NORMAL);
  Move(Vec2(0, 0));
}

void Character::SetRage(int _rage) {
  if (isDead) return;
  rage = _rage;
  // A gain past the cap is cut: 60 is stored as 50.
  if (rage >= MAXRAGE) {
    rage = MAXRAGE;
    ShowUltraReady();
  }
}

void Character::ShowUltraReady() {
  PlayUltraReadySfx();
  ShowUltraGlow();
  // Rage that stays full (a refill at 50) keeps the one hint it already has.
  if (!tooltipUltra) MakeUltraTooltip();
}

void Character::SetUltra(bool _isUltra) {
  isUltra = _isUltra;
  if (_isUltra) {
    // A dead fighter still stores the flag but gets no sound, pose or ultra work.
    if (isDead) return;
    PlayUltraClip(id == KORVAN ? 17 : id);
    ReplayRagePose();
    StartUltraWork();
  } else {
    EndUltraWork();
  }
}

void Character::ReplayRagePose() {
  // Must come before isRageAnim is set, because Move ignores the halt during the pose and the
  // fighter would slide on.
  Stop();
  SetTrigger("Rage");
  isRageAnim = true;
  Invoke("StopRageAnim", 0.2f, [this] { StopRageAnim(); });
}

void Character::StopRageAnim() {
  if (isDead) return;
  isRageAnim = false;
  SetTrigger("EndRage");
  // The ultra may have ended during the pose, so it is checked again.
  if (UsesUltra(ORLAN) && isUltra) StartFastFingers();
}

void Character::Die() {
  // Removed before Stop, so the halt below is not passed on to the copy.
  if (UsesUltra(TAVIK) && doppelganger) {
    engine::Runtime::Current().Destroy(doppelganger.object());
    doppelganger = {};
  }
  // Must run while isDead is still false: Move and the dash endings return early for a dead
  // fighter.
  Stop();
  isDead = true;
  SetTrigger("Die");
  // The slide goes forward: from x = 5, purple heads for 15 and yellow for -5.
  float x = transform().position().x + 10.f * static_cast<float>(TeamId());
  engine::Runtime::Current()
      .tweens()
      .MoveX(&gameObject(), x, 1.f)
      .SetEase(engine::Ease::OutQuart)
      .SetClock(engine::Clock::Game);
  if (tooltipUltra) {
    engine::Runtime::Current().Destroy(tooltipUltra.get());
    tooltipUltra = {};
  }
}

void Character::SetLayerOrder(int sortingOrder) {
  if (sr) sr->sortingOrder = sortingOrder;
}

// The scale belongs to the game's clock, so this affects everything that runs on it.
void Character::ResetTimeScale() { engine::Time::SetTimeScale(1); }

}  // namespace tumbleberry
