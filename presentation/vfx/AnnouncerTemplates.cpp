// Announcer pictures, the round caption, player markers, the ultra bands and
// speed lines and the menu panel of the match scene.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/Constant.h"
#include "engine/core/Runtime.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "match/Gameplay.h"
#include "persist/TextData.h"
#include "presentation/ArtNames.h"
#include "presentation/background/BgUltra.h"
#include "presentation/vfx/FancyText.h"
#include "presentation/hud/GameCanvas.h"
#include "presentation/hud/LabelRound.h"
#include "presentation/MatchLook.h"
#include "presentation/hud/PlayerPointer.h"
#include "ui/PopIn.h"
#include "presentation/vfx/UltraLine.h"

namespace tumbleberry {
namespace {

using engine::GameObject;
using engine::Vec3;

// The returned reference lets a caller adjust the new sprite further, as the ultra templates do
// when they set its alpha to 0.
engine::SpriteRenderer& AddSprite(GameObject& o, const std::string& sprite, const char* layer, int order) {
  auto& sr = o.AddComponent<engine::SpriteRenderer>();
  sr.sprite = sprite;
  sr.sortingLayerName = layer;
  sr.sortingOrder = order;
  return sr;
}

// Heights the speed lines take in turn, spread over the arena.
constexpr std::array<float, 8> kLineHeights = {6.6f, -4.3f, 2.2f, -10.2f, 4.5f, -1.4f, -7.6f, 8.4f};

// Where the round caption rests while it is shown.
constexpr Vec3 kLabelRest{-1.5f, 3.2f, 0};
constexpr Vec3 kNumberRest{6.6f, 3.2f, 0};
// Below a winner text, world units.
constexpr float kJapanCaptionY = -2.6f;

// Builds one half of the round caption, either the word or the number. The sprite list must not be
// empty, because its first entry becomes the starting picture.
LabelRound& MakeCaption(engine::Runtime& rt, const char* name, Vec3 rest, std::vector<std::string> sprites) {
  GameObject* o = rt.CreateObject(name);
  // LabelRound takes its rest position when it is added.
  o->transform().SetPosition(rest);
  // This reads the first name before the list is moved into the label below; after the move there
  // would be nothing left to read.
  AddSprite(*o, sprites.front(), MatchLayers::FRONT, MatchLayers::CAPTION);
  auto& label = o->AddComponent<LabelRound>();
  label.sprites = std::move(sprites);
  return label;
}

// The panel starts inactive, and BuildAnnouncer stores the returned pointer in the match's `box`
// so that it can be switched on later.
GameObject* MakeMenuPanel(engine::Runtime& rt) {
  GameObject* box = rt.CreateObject("MenuPanel");
  auto& sr = AddSprite(*box, art::kMenuPanel, MatchLayers::FRONT, MatchLayers::PANEL);
  sr.size = {GameCanvas::MENUPANELW, GameCanvas::MENUPANELH};
  box->SetActive(false);
  return box;
}

}  // namespace

// The Japanese caption under a winner text ("<side> <team>"), a small world
// canvas that the text shows and fades itself.
GameObject* JapanCaption(GameObject& parent, int side) {
  // Without loaded text data the caption is still built, but its text stays as the component made
  // it and it keeps the default font.
  const TextData* td = TextData::instance;
  GameObject* o = engine::Runtime::Current().CreateObject(side == 0 ? "JapanPurple" : "JapanYellow", &parent);
  o->transform().localPosition = {0, kJapanCaptionY, 0};
  auto& canvas = o->AddComponent<engine::Canvas>();
  canvas.renderMode = engine::Canvas::RenderMode::World;
  canvas.worldSize = {900, 110};
  canvas.sortingLayerName = MatchLayers::FRONT;
  // Three orders above the announcer's own, on the same layer.
  canvas.sortingOrder = MatchLayers::ANNOUNCER + 3;
  auto& text = o->AddComponent<engine::Text>();
  // Entry 0 is the shared second half and entries 1 and 2 belong to the sides: side 1 gives
  // team[2] + team[0]. Index 2 must exist for that, hence the size check.
  if (td && td->data.team.size() > 2) text.text = td->data.team[static_cast<size_t>(side) + 1] + td->data.team[0];
  text.font = td ? td->currentFont : text.font;
  text.fontSize = 72;
  text.bold = true;
  text.alignment = engine::TextAnchor::MiddleCenter;
  text.outlineSize = 6;
  text.outlineColor = {0.07f, 0.04f, 0.13f, 1};
  // Hidden until FancyText::Begin activates the caption of the winning side.
  o->SetActive(false);
  return o;
}

// Each text starts with picture 0 and the full table of names, so SetType can later switch to any
// type by its index.
engine::Template FancyTextTemplate() {
  return engine::Template("FancyText", [](GameObject& o) {
    AddSprite(o, art::FancyText(0), MatchLayers::FRONT, MatchLayers::ANNOUNCER);
    auto& text = o.AddComponent<FancyText>();
    for (int t = 0; t < FancyText::COUNT; ++t) text.sprites[static_cast<size_t>(t)] = art::FancyText(t);
    // The language is tested when a text is built, not when the template is made. In other
    // languages both caption references stay empty.
    if (TextData::instance && TextData::instance->language() == "jp") {
      text.japanPurple = JapanCaption(o, 0);
      text.japanYellow = JapanCaption(o, 1);
    }
  });
}

// Makes a template for a single picture drawn one order below the announcer texts. The sprite name
// doubles as the template's name, and popIn decides whether a PopIn component animates it.
engine::Template OverlayTemplate(const std::string& sprite, bool popIn) {
  return engine::Template(sprite, [sprite, popIn](GameObject& o) {
    AddSprite(o, sprite, MatchLayers::FRONT, MatchLayers::ANNOUNCER - 1);
    if (popIn) o.AddComponent<PopIn>();
  });
}

engine::Template PlayerPointerTemplate() {
  return engine::Template("PlayerPointer", [](GameObject& o) {
    AddSprite(o, art::Pointer(0), MatchLayers::FRONT, MatchLayers::POINTER);
    auto& p = o.AddComponent<PlayerPointer>();
    // Drops whatever names the component starts with, so that index i in the list is exactly
    // art::Pointer(i).
    p.sprites.clear();
    for (int i = 0; i < art::kPointers; ++i) p.sprites.push_back(art::Pointer(i));
  });
}

engine::Template BgUltraTemplate() {
  return engine::Template("BgUltra", [](GameObject& o) {
    // Invisible until an ultra fades it in; the match reorders it per ultra.
    AddSprite(o, art::UltraBand(0), MatchLayers::BACK, 49).color.a = 0;
    auto& band = o.AddComponent<BgUltra>();
    // The order matters: entry 0 is the same picture the renderer starts with.
    band.sprites = {art::UltraBand(0), art::UltraBand(1)};
  });
}

engine::Template UltraLineTemplate() {
  // The counter is shared by pointer so that it lives on after this function returns and keeps
  // counting across all lines built from this template.
  auto next = std::make_shared<size_t>(0);
  return engine::Template("UltraLine", [next](GameObject& o) {
    // Heights are handed out in turn: the first line gets 6.6, the eighth 8.4, and the ninth
    // starts again at 6.6. Only y changes here.
    o.transform().localPosition.y = kLineHeights[(*next)++ % kLineHeights.size()];
    // Transparent until UltraLine::Move fades it in, one order above the ultra band's starting
    // order of 49.
    AddSprite(o, art::UltraLine(0), MatchLayers::BACK, 50).color.a = 0;
    auto& line = o.AddComponent<UltraLine>();
    // UltraLine::Init picks from these four by type + 2 x side index - 1, so type 2 of side index
    // 1 uses entry 3.
    for (int i = 0; i < 4; ++i) line.sprites[static_cast<size_t>(i)] = art::UltraLine(i);
  });
}

// Fills the match's announcer templates and creates the objects that exist once per scene: the two
// caption halves and the menu panel.
void BuildAnnouncer(engine::Runtime& rt, Gameplay& game) {
  game.fancyTextPre = FancyTextTemplate();
  game.fancySmashPre = OverlayTemplate(art::kFancySmash, true);
  game.fancyStrikePre = {OverlayTemplate(art::FancyStrike(0), true), OverlayTemplate(art::FancyStrike(1), true)};
  game.fancyTimePre = OverlayTemplate(art::kFancyTime, false);
  game.fancyTiePre = OverlayTemplate(art::kFancyTie, false);
  game.playerPointerPre = PlayerPointerTemplate();
  game.bgUltraPre = BgUltraTemplate();
  game.ultraLinePre = UltraLineTemplate();

  std::vector<std::string> labels, numbers;
  for (int i = 0; i < 2; ++i) labels.push_back(art::RoundLabel(i));
  for (int i = 0; i < art::kRoundNumbers; ++i) numbers.push_back(art::RoundNumber(i));
  // The match keeps a plain pointer to a component that belongs to the created object, so it is
  // valid only as long as that object exists.
  game.labelRound = &MakeCaption(rt, "LabelRound", kLabelRest, std::move(labels));
  game.numberRound = &MakeCaption(rt, "NumberRound", kNumberRest, std::move(numbers));
  game.box = MakeMenuPanel(rt);
}

}  // namespace tumbleberry
