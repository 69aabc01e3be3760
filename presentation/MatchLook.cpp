#include "presentation/MatchLook.h"

#include "data/GameData.h"
#include "engine/core/Runtime.h"
#include "engine/render/Image.h"
#include "engine/render/Letterbox.h"
#include "engine/render/MeshQuad.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "match/Gameplay.h"
#include "persist/TextData.h"
#include "presentation/ArtNames.h"
#include "presentation/MatchLookView.h"
#include "presentation/background/BackgroundBuilder.h"
#include "presentation/hud/GameCanvas.h"
#include "presentation/hud/MenuLook.h"
#include "presentation/background/ScanLines.h"
#include "presentation/hud/TouchControls.h"
#include "ui/UiAnimator.h"
#include "ui/UiBuild.h"

namespace tumbleberry {
namespace {

using engine::GameObject;
using engine::Vec2;

// The touch controls sit half transparent over the open field, inside the
// minion columns (which reach 640 px from the centre in the circle arena), so
// that no goal or minion is ever hidden under a thumb's picture.
constexpr float kTouchAlpha = 0.55f;

struct TouchPlace {
  Vec2 at;
  float size;
};
constexpr TouchPlace kStick{{-440, -320}, 250};
constexpr float kKnob = 116;
constexpr TouchPlace kSmash{{460, -330}, 170};
constexpr TouchPlace kDash{{290, -420}, 150};
constexpr TouchPlace kUltra{{460, -150}, 170};
constexpr TouchPlace kPause{{0, -478}, 110};

engine::Image& TouchImage(const char* name, GameObject* parent, TouchPlace p, const std::string& sprite) {
  auto& img = ui::Image(name, parent, p.at, {p.size, p.size}, sprite);
  img.color.a = kTouchAlpha;
  return img;
}

void SetButton(TouchControls::Button& b, engine::Image& img, TouchPlace p, const std::string& sprite) {
  b.obj = &img.gameObject();
  b.centre = p.at;
  b.radius = p.size * 0.55f;
  b.sprite = sprite;
}

TouchHandlers MatchHandlers(Gameplay& game) {
  engine::Ref<Gameplay> g = &game;
  // The match's handlers drop input outside the running round themselves.
  auto call = [g](void (Gameplay::*fn)()) {
    return [g, fn] {
      if (Gameplay* gp = g.get()) (gp->*fn)();
    };
  };
  TouchHandlers h;
  h.joyMoveStart = call(&Gameplay::OnJoyMoveStart);
  h.joyMove = [g](Vec2 dir) {
    if (Gameplay* gp = g.get()) gp->OnJoyMove(dir);
  };
  h.joyMoveEnd = call(&Gameplay::OnJoyMoveEnd);
  h.dash = call(&Gameplay::OnDashClick);
  h.smashDown = call(&Gameplay::OnSmashClickDown);
  h.smashUp = call(&Gameplay::OnSmashClickUp);
  h.ultra = call(&Gameplay::OnUltraClick);
  // The same guard as the pause keys: never once the round is decided, and
  // not again within the moment a pause or resume takes to settle.
  h.pause = [g] {
    Gameplay* gp = g.get();
    if (gp && !gp->isGameOver && gp->isPauseReady) gp->OnPauseClick();
  };
  return h;
}

void BuildTouchControls(GameCanvas& cv, Gameplay& game) {
  GameObject* root = cv.gameObject().transform().parent();
  // The controls stay awake to notice when they are wanted; only their pictures hide.
  GameObject* holder = ui::Object("TouchControls", root, {}, {0, 0});
  GameObject* group = ui::Object("Pictures", holder, {}, {0, 0});
  auto& tc = holder->AddComponent<TouchControls>();
  tc.group = group;
  tc.handlers = MatchHandlers(game);
  engine::Ref<Gameplay> g = &game;
  tc.playing = [g] {
    Gameplay* gp = g.get();
    return gp && !gp->isBotFight && gp->totalHuman > 0;
  };
  engine::Ref<GameCanvas> canvas = &cv;
  tc.paused = [canvas] {
    GameCanvas* c = canvas.get();
    return c && c->endMenuActive;
  };
  tc.stickCentre = kStick.at;
  tc.stickRadius = kStick.size * 0.42f;
  tc.stickBase = &TouchImage("Stick", group, kStick, art::kStickBase).gameObject();
  tc.knob = &TouchImage("Knob", group, {kStick.at, kKnob}, art::kStickKnob).gameObject();
  using B = TouchControls;
  SetButton(tc.buttons[B::SMASH], TouchImage("Smash", group, kSmash, art::kTouchSmash), kSmash, art::kTouchSmash);
  SetButton(tc.buttons[B::DASH], TouchImage("Dash", group, kDash, art::kTouchDash), kDash, art::kTouchDash);
  SetButton(tc.buttons[B::PAUSE], TouchImage("Pause", group, kPause, art::kTouchPause), kPause, art::kTouchPause);
  engine::Image& ultra = TouchImage("Ultra", group, kUltra, art::kTouchUltra);
  auto& anim = ultra.gameObject().AddComponent<UiAnimator>();
  anim.set = art::kTouchUltraSet;
  anim.state = "ready";
  SetButton(tc.buttons[B::ULTRA], ultra, kUltra, art::kTouchUltra);
  // The match shows the ultra button when the purple fighter's rage is full.
  ultra.gameObject().SetActive(false);
  cv.rageBtns.clear();
  cv.rageBtns.emplace_back(&ultra.gameObject());
  group->SetActive(false);
}

void BuildMenuLook(engine::Runtime& rt, GameCanvas& cv) {
  GameObject* root = cv.gameObject().transform().parent();
  auto& look = cv.gameObject().AddComponent<MenuLook>();
  look.canvas = &cv;
  auto& arrow = ui::Image("MenuArrow", root, {}, {60, 60}, art::kMenuArrow);
  arrow.gameObject().SetActive(false);
  look.arrow = &arrow.gameObject();
  // A touch button under the panel, smaller than the items and in their idle
  // colour, so that it never reads as a second chosen item.
  engine::Text& resume = ui::Text("Resume", root, {0, -262}, {420, 60}, 34, false);
  const TextData* td = TextData::instance;
  resume.text = td && td->data.matchmenu.size() > GameCanvas::RESUME ? td->data.matchmenu[GameCanvas::RESUME]
                                                                       : std::string("RESUME");
  cv.resumeMenu = &resume.gameObject();
  cv.menu.hoverScale = MenuLook::HOVERSCALE;
  look.rightToLeft = td && td->IsArabText();
  GameObject* dim = rt.CreateObject("MenuDim");
  auto& quad = dim->AddComponent<engine::MeshQuad>();
  quad.size = {engine::kViewWorldWidth + 2, engine::kViewWorldHeight + 2};
  quad.color = {0.02f, 0.01f, 0.05f, 0.55f};
  quad.sortingLayerName = MatchLayers::FRONT;
  quad.sortingOrder = MatchLayers::PANEL - 1;
  dim->SetActive(false);
  look.dim = dim;
}

void BuildScanLines(engine::Runtime& rt) {
  GameObject* o = rt.CreateObject("ScanLines");
  auto& sr = o->AddComponent<engine::SpriteRenderer>();
  sr.sprite = art::kScanLines;
  sr.sortingLayerName = MatchLayers::FRONT;
  sr.sortingOrder = MatchLayers::SCANLINES;
  o->AddComponent<ScanLines>();
}

}  // namespace

void BuildMatchPresentation(engine::Runtime& rt, Gameplay& game) {
  // A match started on its own (command line, tests) still shows its planet.
  int planet = GameData::instance ? GameData::instance->gameMode : 0;
  EnsureBackground(rt, planet >= 0 && planet <= 5 ? planet : 0);
  BuildArenaField(rt);
  BuildVfxManager(rt);
  GameCanvas& cv = BuildGameCanvas(rt, &game);
  BuildTouchControls(cv, game);
  BuildMenuLook(rt, cv);
  BuildAnnouncer(rt, game);
  BuildScanLines(rt);
  rt.CreateObject("MatchView")->AddComponent<MatchLookView>();
}

}  // namespace tumbleberry
