#include "match/MatchScene.h"

#include <memory>
#include <set>
#include <string>

#include "audio/BGMLoader.h"
#include "audio/ChiptuneLoader.h"
#include "audio/GameplayBGM.h"
#include "data/Constant.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/render/TrailRenderer.h"
#include "match/ArenaTemplates.h"
#include "match/AssetManager.h"
#include "match/Ball.h"
#include "match/Gameplay.h"
#include "match/TimeScale.h"
#include "match/Zoom.h"
#include "presentation/AnimatedVfx.h"
#include "presentation/Background.h"
#include "presentation/BallTrail.h"
#include "presentation/BgUltra.h"
#include "presentation/BookwallTrail.h"
#include "presentation/Dash.h"
#include "presentation/FancyText.h"
#include "presentation/GameCanvas.h"
#include "presentation/HpBar.h"
#include "presentation/IconWin.h"
#include "presentation/LabelRound.h"
#include "presentation/PlayerPointer.h"
#include "presentation/RageBar.h"
#include "presentation/ScoreMinigame.h"
#include "presentation/SnatchPart.h"
#include "presentation/SnatchTrail.h"
#include "presentation/UltraLine.h"
#include "presentation/VfxManager.h"
#include "screens/front/ScreenTransititon.h"

namespace tumbleberry {
namespace {

using engine::GameObject;
using engine::Template;
using engine::Vec2;
using engine::Vec3;

constexpr int kHpPips = 5;
constexpr int kCharacters = 11;
constexpr int kDashPictures = 4 * 2 * kCharacters;

// Effects drawn by an animation of the art set "vfx_<id>"; the others are still pictures.
bool IsAnimatedEffect(int id) {
  switch (id) {
    case VfxManager::BALLTRAIL:
    case VfxManager::DASH:
    case VfxManager::BOOKWALLTRAIL:
    case VfxManager::AIRSMASH1TRAIL:
    case VfxManager::AIRSMASH2TRAIL:
    case VfxManager::SNATCHPART:
    case VfxManager::SNATCHTRAIL:
      return false;
    default:
      return true;
  }
}

std::vector<std::string> Numbered(const std::string& stem, int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back(stem + std::to_string(i));
  return out;
}

engine::SpriteRenderer& AddSprite(GameObject& o, const std::string& sprite, int order = 0,
                                  const char* layer = "Default") {
  auto& sr = o.AddComponent<engine::SpriteRenderer>();
  sr.sprite = sprite;
  sr.sortingOrder = order;
  sr.sortingLayerName = layer;
  return sr;
}

Template EffectTemplate(int id) {
  return Template("vfx_" + std::to_string(id), [id](GameObject& o) {
    std::string stem = "vfx_" + std::to_string(id) + "_";
    auto& sr = AddSprite(o, stem + "0", 20, "Effects");
    sr.enabled = false;
    switch (id) {
      case VfxManager::BALLTRAIL:
        o.AddComponent<BallTrail>().sprites = Numbered(stem, 5);
        return;
      case VfxManager::DASH:
        o.AddComponent<Dash>().sprites = Numbered(stem, kDashPictures);
        return;
      case VfxManager::BOOKWALLTRAIL:
        o.AddComponent<BookwallTrail>().sprites = Numbered(stem, 3);
        return;
      case VfxManager::SNATCHPART:
        o.AddComponent<engine::TrailRenderer>().enabled = false;
        o.AddComponent<SnatchPart>();
        return;
      case VfxManager::SNATCHTRAIL:
        o.AddComponent<SnatchTrail>();
        return;
      default:
        break;
    }
    if (!IsAnimatedEffect(id)) {
      o.AddComponent<Vfx>();
      return;
    }
    o.AddComponent<engine::Animator>().SetController("vfx_" + std::to_string(id));
    o.AddComponent<AnimatedVfx>();
  });
}

// A picture in the middle of the arena that the match fades out and removes.
Template OverlayTemplate(const std::string& sprite) {
  return Template(sprite, [sprite](GameObject& o) { AddSprite(o, sprite, 30, "UI"); });
}

template <class T>
Template WidgetTemplate(const std::string& name, const std::string& sprite, int order) {
  return Template(name, [sprite, order](GameObject& o) {
    AddSprite(o, sprite, order);
    o.AddComponent<T>();
  });
}

void MakeWall(engine::Runtime& rt, const char* name, Vec2 centre, Vec2 size) {
  GameObject* w = rt.CreateObject(name);
  w->tag = "Block";
  w->transform().SetPosition(centre);
  auto& box = w->AddComponent<engine::BoxCollider2D>();
  box.size = size;
  box.restitution = 1;
  box.friction = 0;
}

void BuildWalls(engine::Runtime& rt) {
  using W = ArenaWalls;
  const float width = 2 * W::END + 2 * W::THICKNESS;
  const float height = W::TOP - W::BOTTOM + 2 * W::THICKNESS;
  const float midY = (W::TOP + W::BOTTOM) / 2;
  MakeWall(rt, "WallTop", {0, W::TOP + W::THICKNESS / 2}, {width, W::THICKNESS});
  MakeWall(rt, "WallBottom", {0, W::BOTTOM - W::THICKNESS / 2}, {width, W::THICKNESS});
  MakeWall(rt, "WallLeft", {-W::END - W::THICKNESS / 2, midY}, {W::THICKNESS, height});
  MakeWall(rt, "WallRight", {W::END + W::THICKNESS / 2, midY}, {W::THICKNESS, height});
}

GameObject* UiObject(engine::Runtime& rt, const char* name, GameObject* parent, Vec2 at, Vec2 size) {
  GameObject* o = rt.CreateObject(name, parent);
  auto& rect = o->AddComponent<engine::RectTransform>();
  rect.sizeDelta = size;
  o->transform().localPosition = {at.x, at.y, 0};
  return o;
}

engine::Image& UiImage(engine::Runtime& rt, const char* name, GameObject* parent, Vec2 at, Vec2 size,
                       const std::string& sprite) {
  auto& img = UiObject(rt, name, parent, at, size)->AddComponent<engine::Image>();
  img.sprite = sprite;
  return img;
}

engine::Text& UiText(engine::Runtime& rt, const char* name, GameObject* parent, Vec2 at, Vec2 size,
                     float fontSize, bool shown) {
  GameObject* o = UiObject(rt, name, parent, at, size);
  auto& t = o->AddComponent<engine::Text>();
  t.fontSize = fontSize;
  t.alignment = engine::TextAnchor::MiddleCenter;
  o->SetActive(shown);
  return t;
}

GameCanvas& BuildCanvas(engine::Runtime& rt, Gameplay& game) {
  GameObject* root = rt.CreateObject("GameCanvas");
  root->AddComponent<engine::Canvas>();
  auto& cv = root->AddComponent<GameCanvas>();
  cv.game = &game;
  const char* teamName[2] = {"purple", "yellow"};
  for (int s = 0; s < 2; ++s) {
    const float side = s == 0 ? -1.f : 1.f;
    GameObject* hud = &UiImage(rt, "Hud", root, {side * 620, 470}, {600, 120},
                               std::string("hud_panel_") + teamName[s]).gameObject();
    cv.huds[s] = hud;
    for (int i = 0; i < kHpPips; ++i) {
      auto& pip = UiImage(rt, "HpPip", hud, {side * (-60.f + 40.f * static_cast<float>(i)), -10}, {36, 36},
                          std::string("hud_hp_pip_") + teamName[s]);
      GameObject* brk = &UiImage(rt, "HpBreak", &pip.gameObject(), {}, {36, 36}, "hud_hp_break_0").gameObject();
      brk->SetActive(false);
      auto& bar = pip.gameObject().AddComponent<HpBar>();
      bar.vfx = brk;
      cv.hpBars[s].emplace_back(&bar);
    }
    for (int k = 0; k < 2; ++k) {
      GameObject* o = UiObject(rt, "RageBar", hud, {side * 40, -50.f - 22.f * static_cast<float>(k)}, {260, 16});
      o->AddComponent<engine::Image>();
      GameObject* full = &UiImage(rt, "RageFull", o, {}, {260, 16}, "hud_rage_full_0").gameObject();
      full->SetActive(false);
      auto& bar = o->AddComponent<RageBar>();
      bar.vfx = full;
      cv.rageBars[k + 2 * s] = &bar;
    }
    GameObject* label = &UiImage(rt, "RageLabel", hud, {side * 40, -95}, {160, 40},
                                 std::string("hud_rage_label_") + teamName[s]).gameObject();
    label->SetActive(false);
    cv.rageLabels[s] = label;
  }
  GameObject* btn = &UiImage(rt, "RageButton", root, {760, -380}, {200, 200}, "touch_ultra").gameObject();
  btn->SetActive(false);
  cv.rageBtns.emplace_back(btn);
  UiImage(rt, "TimerBg", root, {0, 470}, {160, 110}, "hud_timer_bg");
  cv.textTimer = &UiText(rt, "Timer", root, {0, 470}, {160, 110}, 72, true);
  const char* items[3] = {"Rematch", "StageSelect", "MainMenu"};
  for (int i = 0; i < 3; ++i) {
    engine::Text& t = UiText(rt, items[i], root, {0, 80.f - 90.f * static_cast<float>(i)}, {600, 80}, 56, false);
    cv.endMenus[i] = &t.gameObject();
  }
  cv.textPress = &UiText(rt, "TextPress", root, {0, -420}, {1600, 100}, 56, false);
  cv.textStory = &UiText(rt, "TextStory", root, {0, -330}, {1500, 220}, 48, false);
  cv.textMiniGuide = &UiText(rt, "TextMiniGuide", root, {0, 470}, {900, 80}, 40, false);
  cv.textBonusStage = &UiText(rt, "TextBonusStage", root, {-400, 120}, {1800, 320}, 300, false);
  cv.textHitMinion = &UiText(rt, "TextHitMinion", root, {-400, -120}, {1600, 120}, 60, false);
  GameObject* smash = &UiImage(rt, "IconSmash", root, {-300, 470}, {60, 60}, "ui_icon_button_0").gameObject();
  smash->SetActive(false);
  cv.iconSmash = smash;
  cv.iconWinPre = Template("IconWin", [](GameObject& o) {
    o.AddComponent<engine::RectTransform>().sizeDelta = {8, 8};
    o.AddComponent<engine::Image>().sprite = "hud_icon_win_0";
    o.AddComponent<IconWin>();
  });
  cv.scoreMinigamePre = Template("ScoreMinigame", [](GameObject& o) {
    o.AddComponent<engine::RectTransform>().sizeDelta = {8, 8};
    o.AddComponent<engine::Image>().sprite = "hud_score_mini_0";
    o.AddComponent<ScoreMinigame>();
  });
  return cv;
}

LabelRound& MakeLabel(engine::Runtime& rt, const char* name, Vec3 at, std::vector<std::string> sprites) {
  GameObject* o = rt.CreateObject(name);
  o->transform().SetPosition(at);
  AddSprite(*o, sprites.front(), 40, "UI");
  auto& label = o->AddComponent<LabelRound>();
  label.sprites = std::move(sprites);
  return label;
}

void SetTemplates(Gameplay& g) {
  g.minionPre = MinionTemplate();
  for (int m = 0; m < static_cast<int>(g.goalPres.size()); ++m) g.goalPres[m] = GoalTemplate(m);
  g.asteroidPre = AsteroidTemplate();
  g.bumperPre = BumperTemplate();
  g.bgUltraPre = WidgetTemplate<BgUltra>("BgUltra", "ultra_bg_0", -10);
  g.ultraLinePre = WidgetTemplate<UltraLine>("UltraLine", "ultra_line_0", -9);
  g.fancyTextPre = WidgetTemplate<FancyText>("FancyText", "fancy_text_0", 31);
  g.fancySmashPre = OverlayTemplate("fancy_smash");
  g.fancyStrikePre = {OverlayTemplate("fancy_strike_1"), OverlayTemplate("fancy_strike_2")};
  g.fancyTimePre = OverlayTemplate("fancy_time");
  g.fancyTiePre = OverlayTemplate("fancy_tie");
  g.playerPointerPre = WidgetTemplate<PlayerPointer>("PlayerPointer", "hud_pointer_0", 35);
  g.sfxRound = {"sounds/voice/round 1", "sounds/voice/round 2", "sounds/voice/round 3",
                "sounds/voice/round 4", "sounds/voice/final round", "sounds/voice/smash",
                "sounds/voice/strike",  "sounds/voice/winner purple", "sounds/voice/winner yellow",
                "sounds/voice/time up", "sounds/voice/double strike", "sounds/voice/perfect"};
  g.iconPos = {{"jp", -166}, {"en", -100}, {"jt", -93},  {"id", -108}, {"ko", -168}, {"ch", -108},
               {"ar", -148.5f}, {"th", -116}, {"es", -127.2f}, {"de", -89}, {"fr", -12}};
  g.iconPosY = {{"jp", 111}, {"en", 111}, {"jt", 111}, {"id", 111}, {"ko", 111}, {"ch", 111},
                {"ar", 111}, {"th", 111}, {"es", 111}, {"de", 117.8f}, {"fr", 117.8f}};
}

template <class T>
void EnsureSingleton(engine::Runtime& rt, const char* name) {
  if (!T::instance) rt.CreateObject(name)->AddComponent<T>();
}

}  // namespace

void EnsureMatchManagers(engine::Runtime& rt) {
  EnsureSingleton<ScreenTransititon>(rt, "ScreenTransititon");
  EnsureSingleton<Background>(rt, "Background");
  EnsureSingleton<BGMLoader>(rt, "BGMLoader");
  EnsureSingleton<ChiptuneLoader>(rt, "ChiptuneLoader");
  EnsureSingleton<GameplayBGM>(rt, "GameplayBGM");
  AssetManager::Ensure(rt);
}

void BuildMatchScene(engine::Runtime& rt) {
  // The match needs physics; an app or test that did not add it gets one here.
  if (!rt.GetSystem<engine::PhysicsWorld>()) rt.AddSystem(std::make_unique<engine::PhysicsWorld>());
  EnsureMatchManagers(rt);

  GameObject* camObj = rt.CreateObject("Main Camera");
  camObj->tag = "MainCamera";
  auto& cam = camObj->AddComponent<engine::Camera>();
  cam.orthographicSize = Constant::SCREENH / 2;
  camObj->AddComponent<Zoom>();
  rt.CreateObject("TimeScale")->AddComponent<TimeScale>();

  auto& vfx = rt.CreateObject("VfxManager")->AddComponent<VfxManager>();
  for (int id = 0; id < VfxManager::COUNT; ++id) vfx.templates[id] = EffectTemplate(id);

  BuildWalls(rt);

  GameObject* gameObj = rt.CreateObject("Gameplay");
  auto& game = gameObj->AddComponent<Gameplay>();
  SetTemplates(game);
  game.mainCamera = &cam;
  GameObject* ballObj = BallTemplate().Instantiate({0, Constant::ARENAMIDY, 0});
  if (Ball* b = ballObj->GetComponent<Ball>()) {
    b->game = &game;
    game.ball = b;
  }
  game.canvas = &BuildCanvas(rt, game);
  GameObject* box = rt.CreateObject("MenuPanel");
  AddSprite(*box, "hud_menu_panel", 45, "UI");
  box->SetActive(false);
  game.box = box;
  game.labelRound = &MakeLabel(rt, "LabelRound", {-2, 3, 0}, Numbered("hud_label_round_", 2));
  game.numberRound = &MakeLabel(rt, "NumberRound", {6, 3, 0}, Numbered("hud_round_number_", 10));
}

}  // namespace tumbleberry
