// What a fighter shows and plays: sounds, pooled effects, the ultra-ready hint,
// the rage bar while an ultra is spent in portions, and the hit-stop of a smash.
#include <cmath>

#include "audio/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "match/AssetManager.h"
#include "match/Character.h"
#include "match/FighterVfx.h"
#include "match/MatchView.h"
#include "match/Team.h"
#include "match/TimeScale.h"
#include "match/Zoom.h"
#include "match/TooltipUltra.h"
#include "match/Vfx.h"
#include "match/VfxManager.h"

namespace tumbleberry {

using engine::Vec3;

namespace {

Vfx* TakeVfx(int vfxId) { return VfxManager::instance ? VfxManager::instance->GetVfx(vfxId) : nullptr; }

// Hangs a pooled effect on `parent` at a local position, facing the parent's way.
void AttachVfx(Vfx& v, engine::GameObject& parent, Vec3 local) {
  v.transform().SetParent(&parent, false);
  v.transform().localPosition = local;
  v.transform().localRotation = 0;
  v.transform().localScale = Vec3(1, 1, 1);
}

// Frees a pooled effect that was hung on a fighter, so the pool keeps it when the fighter goes.
void DetachAndEnd(Vfx& v) {
  v.transform().SetParent(nullptr, false);
  v.End();
}

}  // namespace

void Character::PlaySfx(const std::string& clip) const {
  if (SoundManager::instance && !clip.empty()) SoundManager::instance->PlaySfx(clip);
}

void Character::PlayUltraClip(int index) const {
  if (index >= 0 && index < static_cast<int>(sfxUltra.size())) PlaySfx(sfxUltra[index]);
}

int Character::PlayRandomSfx(const std::vector<std::string>& clips) const {
  if (clips.empty()) return -1;
  int k = engine::Random::Range(0, static_cast<int>(clips.size()) - 1);
  PlaySfx(clips[k]);
  return k;
}

void Character::PlayUltraReadySfx() const {
  if (SoundManager::instance) PlaySfx(SoundManager::instance->sfxUltraReady);
}

void Character::ShowDashImage() {
  Vfx* v = TakeVfx(VfxManager::DASH);
  if (!v) return;
  // The picture must be chosen before Begin shows it.
  v->SetSprite(dir + 8 * id + (TeamIdx() == 1 ? 4 : 0));
  v->transform().SetPosition(transform().position());
  v->transform().localScale = transform().localScale;
  v->Begin();
  newDash = v;
}

void Character::ShowSlash() {
  if (!AssetManager::instance) return;
  const engine::Template& pre = AssetManager::instance->GetSlashPre(TeamId());
  if (!pre) return;
  engine::GameObject* slash = pre.Instantiate(transform().position(), &gameObject());
  slash->transform().localPosition = Vec3(0, 0, 0);
  slash->transform().localScale = Vec3(1, 1, 1);
  engine::Runtime::Current().Destroy(slash, AssetManager::SLASHLIFETIME);
}

void Character::ShowSmashVfx(engine::Vec2 at) {
  newVfx = StartVfx(TeamId() > 0 ? VfxManager::PLAYERSMASH1 : VfxManager::PLAYERSMASH2, Vec3(at));
}

void Character::ShowUltraGlow() {
  Vfx* v = TakeVfx(VfxManager::ULTRAGLOW);
  if (!v) return;
  v->SetTrigger("Idle");
  AttachVfx(*v, gameObject(), Vec3(0, 0, 0));
  v->Begin();
  auto& tweens = engine::Runtime::Current().tweens();
  engine::GameObject* o = &v->gameObject();
  tweens.Kill(o);
  if (v->sr) v->sr->color.a = 0;
  tweens.Fade(o, 1, 0.02f).SetClock(engine::Clock::Game);
  tweens.Scale(o, Vec3(2, 2, 1), 0.22f).SetEase(engine::Ease::OutQuad).SetClock(engine::Clock::Game);
  engine::Ref<Vfx> glowRef(v);
  engine::ObjectRef owner(&gameObject());
  tweens.Fade(o, 0, 0.2f).SetDelay(0.02f).SetClock(engine::Clock::Game).OnComplete([glowRef, owner] {
    Vfx* g = glowRef.get();
    if (!g) return;
    if (g->sr) g->sr->color.a = 1;
    // Its own animation may have freed it already, and another fighter taken it since.
    if (g->transform().parent() == owner.get()) DetachAndEnd(*g);
  });
}

void Character::MakeUltraTooltip() {
  if (!tooltipUltraPre) return;
  engine::GameObject* o = tooltipUltraPre.Instantiate(transform().position(), &gameObject());
  if (auto* t = o->GetComponent<TooltipUltra>()) t->SetAnim(TeamIdx());
  // The parent already faces the side; this scale undoes it so the hint reads the right way.
  o->transform().localScale = Vec3(static_cast<float>(TeamId()), 1, 0);
  o->transform().localPosition = Vec3(-0.8f, collHeight * 0.5f + 0.8f, 0);
  tooltipUltra = o;
}

void Character::StartFastFingers() {
  EndFastFingers();
  int base = id == KORVAN ? VfxManager::KORVANFINGERS1 : VfxManager::FASTFINGERS1;
  Vfx* v = TakeVfx(base + TeamIdx());
  if (!v) return;
  // Local x is forward: the parent's scale turns 2.8 into x + 2.8 x team id.
  AttachVfx(*v, gameObject(), Vec3(2.8f, 0, 0));
  v->Begin();
  vfxFastFingers = v;
}

void Character::EndFastFingers() {
  if (Vfx* v = vfxFastFingers.get()) DetachAndEnd(*v);
  vfxFastFingers = {};
}

void Character::HitStop() {
  if (TimeScale::instance) TimeScale::instance->SetTimeScale(0, 0.02f);
  if (Zoom::instance) Zoom::instance->ZoomTo(1.05f, 0.02f, 0.06f);
}

void Character::RedrawRageBar() {
  if (!team) return;
  if (MatchView* v = MatchView::instance) v->ShowUltraLeft(*this);
}

}  // namespace tumbleberry
