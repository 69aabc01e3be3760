/*
 * Carries the match's state to the pictures that show it: HUD bars and icons, captions, announcer
 * texts, player markers and ultra bands. The methods take the Gameplay object, a fighter or both,
 * and reach the display parts through the references those hold. A missing canvas, bar or label is
 * mostly skipped, so a match can run without its full display. Some calls build on earlier ones:
 * BindRageBar must link the bars before the rage and ultra methods can find them, and
 * MakeUltraBands must fill the lists that MoveUltraBands and StopUltraBands search.
 */
#include "presentation/MatchLookView.h"

#include <cmath>

#include "data/Constant.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "match/Character.h"
#include "match/Gameplay.h"
#include "match/MakeFrom.h"
#include "match/Team.h"
#include "persist/TextComponent.h"
#include "presentation/background/BgUltra.h"
#include "presentation/hud/GameCanvas.h"
#include "presentation/hud/HpBar.h"
#include "presentation/hud/IconWin.h"
#include "presentation/hud/LabelRound.h"
#include "presentation/hud/PlayerPointer.h"
#include "presentation/hud/RageBar.h"
#include "presentation/hud/ScoreMinigame.h"
#include "presentation/vfx/FancyText.h"
#include "presentation/vfx/UltraLine.h"

namespace tumbleberry {
namespace {

// The width of the screen: the second ultra band and line of a pair start one screen behind.
constexpr float kBandOffset = Constant::SCREENW;

// The rage bar of a fighter (its team's bar at its index in the team).
RageBar* RageBarOf(const Character* c) {
  // Fighters and bars are matched by position, so team.chars and team.rageBars must keep the same
  // order. The result is null for a fighter without a team, or one whose bar is not bound.
  if (!c || !c->team) return nullptr;
  const Team& t = *c->team;
  for (size_t k = 0; k < t.chars.size() && k < t.rageBars.size(); ++k)
    if (t.chars[k].get() == c) return t.rageBars[k].get();
  return nullptr;
}

// The outline components of the captions exist only once the texts have
// been shown for a frame; they are then hidden until the stage starts.
engine::Routine BonusCaptionFrames(Gameplay& game) {
  GameCanvas* cv = game.canvas.get();
  if (!cv) co_return;
  engine::Text* texts[2] = {cv->textBonusStage.get(), cv->textHitMinion.get()};
  for (engine::Text* t : texts)
    if (t) t->gameObject().SetActive(true);
  co_await engine::WaitFrames(1);
  // The canvas or its texts may be gone after a wait, so they are fetched again instead of keeping
  // pointers across it.
  cv = game.canvas.get();
  if (!cv) co_return;
  if (engine::Text* t = cv->textBonusStage.get()) game.TCBonus = t->gameObject().GetComponent<TextComponent>();
  if (engine::Text* t = cv->textHitMinion.get()) game.TCHit = t->gameObject().GetComponent<TextComponent>();
  co_await engine::WaitFrames(1);
  cv = game.canvas.get();
  if (!cv) co_return;
  if (engine::Text* t = cv->textBonusStage.get()) t->gameObject().SetActive(false);
  if (engine::Text* t = cv->textHitMinion.get()) t->gameObject().SetActive(false);
}

}  // namespace

// Sets every pip of the row, so it serves for lost and regained points alike: with 2 hp, pips 0
// and 1 show and the rest hide.
void MatchLookView::ShowHp(Gameplay& game, const Team& team) {
  GameCanvas* cv = game.canvas.get();
  if (!cv) return;
  auto& row = cv->hpBars[team.id == Team::PURPLE ? 0 : 1];
  for (size_t i = 0; i < row.size(); ++i)
    if (HpBar* pip = row[i].get()) pip->Show(static_cast<int>(i) < team.hp);
}

// Only fills icons: those at or beyond the score are left as they are, so a lower score does not
// empty any. An icon whose burst has been shown is not touched. The sprite is the team index plus
// 1, as sprite 0 is the empty icon.
void MatchLookView::ShowScore(Gameplay& game, const Team& team, int score) {
  GameCanvas* cv = game.canvas.get();
  if (!cv) return;
  auto& row = cv->iconWins[team.idx];
  for (size_t j = 0; j < row.size(); ++j) {
    IconWin* icon = row[j].get();
    if (icon && static_cast<int>(j) < score && !icon->burstShown) icon->SetSprite(team.idx + 1);
  }
}

// The canvas holds two bars per side in one row: fighter 1 of team 1 gets 1 + 2 x 1 = 3. So k must
// be 0 or 1, and team.rageBars must already have a slot for it, because the slot is assigned here,
// not added.
void MatchLookView::BindRageBar(Gameplay& game, Team& team, std::size_t k) {
  GameCanvas* cv = game.canvas.get();
  if (!cv) return;
  RageBar* bar = cv->rageBars[k + 2 * static_cast<size_t>(team.idx)].get();
  team.rageBars[k] = bar;
  if (bar) bar->SetIdx(static_cast<int>(k));
}

// For a drain, the bar is first put at its full width, so that SetRage starts from there and not
// from wherever the bar stood. That order matters.
void MatchLookView::ShowRage(Gameplay& game, const Character& c, bool drainFromFull, bool isAnimated) {
  RageBar* bar = RageBarOf(&c);
  if (drainFromFull && bar) bar->SetWidth(bar->maxWidth);
  if (bar) bar->SetRage(c.rage, isAnimated, c.ultraDuration);
  // Full means exactly MAXRAGE; the label and the ultra button both depend on it.
  bool full = c.rage == Character::MAXRAGE;
  GameCanvas* cv = game.canvas.get();
  if (!cv || !c.team) return;
  int side = c.team->idx;
  if (side >= 0)
    if (engine::GameObject* label = cv->rageLabels[side].get()) label->SetActive(full);
  if (c.team->id == Team::PURPLE && !cv->rageBtns.empty()) {
    // These three fighters keep the button during their ultra, even though their rage is no longer
    // full. For the others it goes as soon as the rage drops.
    bool keep = c.isUltra && (c.id == Character::MIPSY || c.id == Character::LIRRA || c.id == Character::FELISE);
    if (engine::GameObject* btn = cv->rageBtns[0].get()) btn->SetActive(full || keep);
  }
}

// Switching off also empties the bar at once, without animation.
void MatchLookView::ShowUltraBar(const Character& c, bool on) {
  RageBar* bar = RageBarOf(&c);
  if (!bar) return;
  bar->SetMode(on ? RageBar::ON : RageBar::OFF);
  if (!on) bar->SetRage(0, false, c.ultraDuration);
}

void MatchLookView::ShowUltraLeft(const Character& c) {
  RageBar* bar = RageBarOf(&c);
  if (!bar) return;
  // With no time left the bar is simply emptied; this also keeps a zero duration out of the
  // division below.
  if (c.ultraCounter <= 0 || c.ultraDuration <= 0) {
    bar->SetRage(0, false, 0);
    return;
  }
  // Two steps: jump to the share of the ultra that is left, then animate to zero over the
  // remaining time. With a counter of 2 and a duration of 8, the bar jumps to a quarter of
  // MAXRAGE, rounded down, and runs out from there.
  bar->SetRage(static_cast<int>(std::floor(c.ultraCounter / c.ultraDuration * Character::MAXRAGE)), false,
               c.ultraCounter);
  bar->SetRage(0, true, c.ultraCounter);
}

void MatchLookView::ShowTimer(Gameplay& game, int seconds) {
  if (GameCanvas* cv = game.canvas.get()) cv->SetTimer(seconds);
}

void MatchLookView::ShowTextPress(Gameplay& game) {
  if (GameCanvas* cv = game.canvas.get()) cv->ShowTextPress();
}

// The minigame has its own set of displays, so avatars, win icons and the starting time are set up
// only in the other modes.
void MatchLookView::InitHud(Gameplay& game) {
  GameCanvas* cv = game.canvas.get();
  if (!cv) return;
  if (game.mode != Gameplay::MINIGAME) {
    cv->InitAvatars();
    cv->InitIconWins(game.maxScore);
    // Rounded up, so a game time of 59.2 shows as 60.
    cv->SetTimer(static_cast<int>(std::ceil(game.gameTime)));
    return;
  }
  cv->InitMiniGame();
  game.StartRoutine(BonusCaptionFrames(game));
}

void MatchLookView::ShowBonusCaptions(Gameplay& game) {
  if (GameCanvas* cv = game.canvas.get()) cv->ShowBonusCaptions();
}

// An icon number past the end of the row is ignored.
void MatchLookView::MarkBonusIcon(Gameplay& game, int icon, bool hit) {
  GameCanvas* cv = game.canvas.get();
  if (cv && icon < static_cast<int>(cv->miniScores.size()))
    if (ScoreMinigame* mark = cv->miniScores[icon].get())
      mark->SetSprite(hit ? ScoreMinigame::SUCCESS : ScoreMinigame::FAIL);
}

// Adds to the caller's counters, which must be set beforehand; without a canvas they stay
// unchanged. An empty reference still counts as an icon, but not as a hit.
void MatchLookView::CountBonusIcons(Gameplay& game, int& hits, int& icons) {
  GameCanvas* cv = game.canvas.get();
  if (!cv) return;
  for (auto& ref : cv->miniScores) {
    ++icons;
    if (ref && ref->id == ScoreMinigame::SUCCESS) ++hits;
  }
}

void MatchLookView::SetArcadeWin(Gameplay& game, bool won) {
  if (GameCanvas* cv = game.canvas.get()) cv->arcadeWin = won;
}

void MatchLookView::ShowWinStory(Gameplay& game, int winnerId, float delay) {
  if (GameCanvas* cv = game.canvas.get()) cv->ShowWinStory(winnerId, delay);
}

void MatchLookView::ShowEndMenu(Gameplay& game) {
  if (GameCanvas* cv = game.canvas.get()) cv->ShowEndMenu();
}

void MatchLookView::CloseEndMenu(Gameplay& game) {
  if (GameCanvas* cv = game.canvas.get()) cv->CloseEndMenu();
}

// Without a template a bare object is made and given the component, so the caller gets an object
// and the callback is handed on in either case. The type is set before Begin starts the text.
engine::GameObject* MatchLookView::ShowFancyText(Gameplay& game, int type, float delay,
                                                 std::function<void()> callback) {
  engine::GameObject* o = game.fancyTextPre ? game.fancyTextPre.Instantiate({0, Constant::ARENAMIDY, 0})
                                            : game.gameObject().runtime().CreateObject("FancyText");
  o->transform().SetPosition({0, Constant::ARENAMIDY, 0});
  FancyText* text = o->GetComponent<FancyText>();
  if (!text) text = &o->AddComponent<FancyText>();
  text->SetType(type);
  text->Begin(delay, std::move(callback));
  return o;
}

// Two pictures share the same delays so that they move together. Round 3 uses label sprite 0 and
// number sprite 3; the final round uses label sprite 1 and the blank number 0.
void MatchLookView::ShowRoundCaption(Gameplay& game, bool final, float inDelay, float outDelay) {
  if (LabelRound* label = game.labelRound.get()) {
    label->SetSprite(final ? 1 : 0);
    label->Play(inDelay, outDelay);
  }
  if (LabelRound* number = game.numberRound.get()) {
    number->SetSprite(final ? 0 : game.curRound);
    number->Play(inDelay, outDelay);
  }
}

// Gives the place where the number comes to rest, not where it is during its animation. `at` is
// written only when the result is true.
bool MatchLookView::RoundNumberAt(Gameplay& game, engine::Vec3& at) {
  LabelRound* number = game.numberRound.get();
  if (!number) return false;
  at = number->restPosition;
  return true;
}

// The marker is kept in game.pointers, where HidePointers finds it later.
void MatchLookView::AddPointer(Gameplay& game, engine::Vec3 at, int playerNumber) {
  PlayerPointer* pointer = Make<PlayerPointer>(game.playerPointerPre, at, "PlayerPointer");
  pointer->SetSprite(playerNumber);
  pointer->Begin();
  game.pointers.emplace_back(pointer);
}

void MatchLookView::HidePointers(Gameplay& game) {
  for (auto& p : game.pointers)
    if (PlayerPointer* pointer = p.get()) pointer->End();
}

// Makes six objects for each fighter with a team: a pair of bands and a pair of lines for each of
// two types. They are built once and stopped, ready for MoveUltraBands. Calling this again would
// add a second set to the lists.
void MatchLookView::MakeUltraBands(Gameplay& game) {
  for (auto& ref : game.chars) {
    Character* c = ref.get();
    if (!c || !c->team) continue;
    // The team id gives the direction: an id of 1 puts the second piece at minus one screen width,
    // an id of -1 at plus one. The pair can then cover the screen without a gap as it moves.
    float behind = -kBandOffset * static_cast<float>(c->team->id);
    for (int k = 0; k < 2; ++k) {
      BgUltra* band = Make<BgUltra>(game.bgUltraPre, {}, "BgUltra");
      if (k == 1) band->transform().localPosition.x = behind;
      band->SetChara(c);
      band->Stop();
      game.bgUltras.emplace_back(band);
    }
    for (int type = 1; type <= 2; ++type) {
      for (int k = 0; k < 2; ++k) {
        UltraLine* line = Make<UltraLine>(game.ultraLinePre, {}, "UltraLine");
        if (k == 1) line->transform().localPosition.x = behind;
        line->Init(c, type);
        line->Stop();
        game.ultraLines.emplace_back(line);
      }
    }
  }
}

// Starts only the pieces that belong to this fighter, found by comparing pointers. The bands take
// their sorting order from game.bgUltraOrder at this moment, so it must be set before the call;
// the lines keep theirs.
void MatchLookView::MoveUltraBands(Gameplay& game, const Character* c, float duration) {
  for (auto& b : game.bgUltras)
    if (BgUltra* band = b.get(); band && band->chara.get() == c) {
      band->Move(duration);
      if (band->sr) band->sr->sortingOrder = game.bgUltraOrder;
    }
  for (auto& l : game.ultraLines)
    if (UltraLine* line = l.get(); line && line->chara.get() == c) line->Move(duration);
}

// The pieces stay in the lists after stopping, so the fighter's next ultra can move them again.
void MatchLookView::StopUltraBands(Gameplay& game, const Character* c) {
  for (auto& b : game.bgUltras)
    if (BgUltra* band = b.get(); band && band->chara.get() == c) band->Stop();
  for (auto& l : game.ultraLines)
    if (UltraLine* line = l.get(); line && line->chara.get() == c) line->Stop();
}

}  // namespace tumbleberry
