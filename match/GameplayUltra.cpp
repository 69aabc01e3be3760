// The match's side of the ultras: starting one at full rage (or an extra use
// of a running one), and stopping it when its time is up or the round ends.
#include "match/Ball.h"
#include "match/Character.h"
#include "match/Gameplay.h"
#include "match/MatchView.h"
#include "match/TimeScale.h"

namespace tumbleberry {

void Gameplay::StartUltra(Character* c) {
  if (!c || c->isDead) return;
  if (c->isUltra) {
    // LIRRA and FELISE spend a running ultra on more walls and holes.
    if (c->UsesUltra(Character::LIRRA)) c->SummonBookWall(true);
    else if (c->UsesUltra(Character::FELISE)) c->SummonBlackHole(true);
    return;
  }
  if (c->rage < Character::MAXRAGE) return;
  if (MatchView* v = MatchView::instance) v->ShowUltraBar(*c, true);
  c->SetUltra(true);
  Tell(Moment::ULTRA, c->team ? c->team->idx : -1, c->id);
  SetRage(c, 0, true);
  c->ultraCounter = c->ultraDuration;
  MoveUltraBackdrops(c, c->ultraDuration);
  if (TimeScale::instance) TimeScale::instance->SetTimeScale(0.3f, 0.2f);
}

void Gameplay::StopUltra(Character* c) {
  if (!c) return;
  if (MatchView* v = MatchView::instance) v->ShowUltraBar(*c, false);
  c->SetUltra(false);
  c->ultraCounter = 0;
  StopUltraBackdrops(c);
  Ball* b = ball.get();
  if (!b || !c->team || b->teamId != c->team->id) return;
  if (c->id == Character::VORDAK && b->isPowerBall) b->SetPowerBall(false);
  if (c->id == Character::BRASKO && b->isInvisiBall) b->SetInvisiBall(false, 0.02f);
}

}  // namespace tumbleberry
