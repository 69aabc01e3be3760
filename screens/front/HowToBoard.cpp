/*
 * Draws a table of the controls, with a column for each of two key sets and one for the gamepad,
 * and a row per action. Update checks whether the language's font, the title or the platform has
 * changed, and only then has Build remove the old children and lay out the whole board again.
 * Build turns the bindings into lists of Icon through the helpers above it, and PlaceIcons draws
 * each list beside its label.
 */
#include "screens/front/HowToBoard.h"

#include <algorithm>
#include <array>
#include <vector>

#include "data/GameData.h"
#include "engine/core/Runtime.h"
#include "engine/input/Bindings.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "persist/TextData.h"
#include "screens/front/KeyIcons.h"
#include "ui/UiBuild.h"

namespace tumbleberry {
namespace {

// Board geometry in canvas pixels (centre origin, y up), matching the art.
constexpr float kColumnX[3] = {-610, 0, 610};
constexpr float kHeaderY = 295;
constexpr float kRowY[5] = {188, 92, -4, -100, -196};
constexpr float kIcon = 62;

// KeyIcon fills just one of the two fields; PlaceIcons draws a plain cap with the label when the
// sprite is empty.
struct Icon {
  std::string sprite;
  std::string label;  // for a key the art has no cap for
};

Icon KeyIcon(engine::Key k) {
  std::string sprite = KeyCapSprite(k);
  std::string label(engine::KeyName(k));
  // The parameter is unsigned because std::toupper is undefined for negative char values.
  std::transform(label.begin(), label.end(), label.begin(), [](unsigned char c) { return std::toupper(c); });
  return {sprite, sprite.empty() ? label : ""};
}

std::vector<Icon> Keys(const std::string& name, size_t most) {
  std::vector<Icon> icons;
  for (engine::Key k : BoundKeys(name))
    if (icons.size() < most) icons.push_back(KeyIcon(k));
  return icons;
}

// Up, left, down, right of a key set, as the keys lie on the keyboard.
std::vector<Icon> MoveKeys(const std::string& set) {
  std::vector<engine::Key> hor = BoundKeys(set + "_hor"), ver = BoundKeys(set + "_ver");
  std::vector<Icon> icons;
  // On each axis entry 0 is the negative direction (left, down) and entry 1 the positive one
  // (right, up). An axis with fewer than two keys is left out altogether.
  if (ver.size() >= 2) icons.push_back(KeyIcon(ver[1]));
  if (hor.size() >= 2) icons.push_back(KeyIcon(hor[0]));
  if (ver.size() >= 2) icons.push_back(KeyIcon(ver[0]));
  if (hor.size() >= 2) icons.push_back(KeyIcon(hor[1]));
  return icons;
}

// A pad's buttons bound to `name` as face pictures: pad 0 A, 1 B, 2 X, 3 Y.
std::vector<Icon> PadButtons(const std::string& name, int platform) {
  // Turns a button number into a picture number: button 2 takes picture 0. Buttons from 4 up have
  // no entry and are skipped below.
  static constexpr int kFace[4] = {1, 2, 0, 3};  // cross, circle, square, top
  std::vector<Icon> icons;
  if (!engine::Input::HasCurrent()) return icons;
  if (const engine::ButtonBinding* b = engine::Input::Current().bindings().FindButton(name))
    for (int button : b->padButtons)
      if (button >= 0 && button < 4) icons.push_back({PadButtonSprite(kFace[button], platform), ""});
  return icons;
}

float IconWidth(const Icon& icon) {
  if (icon.sprite == "key_cap_esc" || icon.sprite == "key_cap_enter") return kIcon * 120 / 76;
  if (icon.sprite == "key_cap_space") return kIcon * 150 / 76;
  // The cap grows with its text: 4 letters need 22 * 4 = 88 pixels, while 2 letters need 44 and
  // keep the normal 62. The size counts bytes, which equals letters for plain ASCII names.
  if (!icon.label.empty()) return std::max(kIcon, 22.f * icon.label.size());
  return kIcon;
}

// The icons of one row at the column's far end from the label: the right
// end, or the left one in a right-to-left language. Keys keep their keyboard
// order either way.
void PlaceIcons(engine::GameObject* board, float columnX, float y, const std::vector<Icon>& icons, bool rtl) {
  // The start of -8 cancels the gap added after the last icon: two plain icons give -8 + 70 + 70 =
  // 132.
  float total = -8;
  for (const Icon& icon : icons) total += IconWidth(icon) + 8;
  // x is the right edge of the next icon to place, and the loop walks left from there. In a
  // right-to-left language the strip's left end is fixed at columnX - 235, so its right end is
  // found by adding the total width.
  float x = rtl ? columnX - 235 + total : columnX + 235;
  // Going through the list backwards puts its first icon leftmost.
  for (auto it = icons.rbegin(); it != icons.rend(); ++it) {
    float w = IconWidth(*it);
    x -= w / 2;
    if (!it->sprite.empty()) {
      ui::Image("Icon", board, {x, y}, {w, it->sprite.rfind("key_cap_", 0) == 0 ? kIcon : kIcon * 1.1f}, it->sprite);
    } else {
      engine::Image& cap = ui::Image("Cap", board, {x, y}, {w, kIcon}, "");
      cap.color = {0.93f, 0.9f, 0.98f, 1};
      engine::Text& t = ui::Text("Label", &cap.gameObject(), {0, 0}, {w, kIcon}, 24, true);
      t.color = {0.16f, 0.07f, 0.25f, 1};
      t.outlineSize = 0;
      t.text = it->label;
    }
    x -= w / 2 + 8;
  }
}

}  // namespace

void HowToBoard::Update() {
  TextData* td = TextData::instance;
  // The platform is part of the key because the pad pictures depend on it. Build runs only when
  // the key changes, not every frame.
  std::string key = (td ? td->currentFont + td->data.front.howto : std::string()) + "/" +
                    std::to_string(GameData::instance ? GameData::instance->platform : 0);
  if (key != builtFor_) {
    builtFor_ = key;
    Build();
  }
}

void HowToBoard::Build() {
  engine::GameObject* board = &gameObject();
  auto& rt = board->runtime();
  // Loops over a copy of the child list, so the iteration stays valid even if Destroy changes the
  // original.
  for (engine::GameObject* child : std::vector<engine::GameObject*>(board->transform().children())) rt.Destroy(child);
  TextData* td = TextData::instance;
  if (!td) return;
  const FrontText& f = td->data.front;
  bool rtl = td->IsArabText();
  auto text = [&](engine::Vec2 at, engine::Vec2 size, float fontSize, const std::string& s, int align) {
    engine::Text& t = ui::Text("Text", board, at, size, fontSize, true);
    t.text = s;
    t.rightToLeft = rtl;
    t.SetHorizontalAlign(align);
    return &t;
  };
  text({0, 448}, {1000, 100}, 64, f.howto, 1);
  int platform = GameData::instance ? GameData::instance->platform : GameData::XBOX;
  // PC has no pad pictures of its own here and borrows those of XBOX, which is also the fallback
  // without game data.
  if (platform == GameData::PC) platform = GameData::XBOX;
  const std::string heads[3] = {f.keyboard1, f.keyboard2, f.gamepad};
  const std::string rows[5] = {f.move, f.smash, f.dash, f.ultra, f.pause};
  // The first index follows heads and the second follows rows, so the lists filled in below must
  // keep the same order.
  std::array<std::array<std::vector<Icon>, 5>, 3> icons;
  for (int set = 0; set < 2; ++set) {
    std::string name = set == 0 ? "key1" : "key2";
    icons[set] = {MoveKeys(name), Keys(name + "_smash", 2), Keys(name + "_dash", 2), Keys(name + "_ultra", 2),
                  {KeyIcon(engine::Key::Escape)}};
  }
  // Movement and pause show fixed pictures; only the three rows between them are read from the pad
  // bindings.
  icons[2] = {std::vector<Icon>{{"pad_stick", ""}, {"pad_dpad", ""}}, PadButtons("joy1_smash", platform),
              PadButtons("joy1_dash", platform), PadButtons("joy1_ultra", platform),
              std::vector<Icon>{{"pad_start", ""}}};
  for (int c = 0; c < 3; ++c) {
    // The header band has its device picture at the left.
    text({kColumnX[c] + 30, kHeaderY}, {400, 70}, 40, heads[c], 1);
    for (int r = 0; r < 5; ++r) {
      // Each icon takes 62 + 8 = 70 pixels of the 480 wide column, with at least 120 kept free.
      // Two icons leave 480 - 140 = 340 for the label, four leave 200.
      float labelWidth = 480 - std::max(120.f, 70.f * icons[c][r].size());
      float side = rtl ? -1 : 1;
      // Pins the label's outer edge 240 from the column's centre: at a width of 340 its own centre
      // is 240 - 170 = 70 away, to the left, or to the right in a right-to-left language.
      text({kColumnX[c] - side * (240 - labelWidth / 2), kRowY[r]}, {labelWidth, 90}, 32, rows[r], rtl ? 2 : 0);
      PlaceIcons(board, kColumnX[c], kRowY[r], icons[c][r], rtl);
    }
  }
  // Clear of the caption plate at the bottom right.
  text({40, -404}, {800, 190}, 32, f.goal + "\n" + f.smash + ": " + f.smashHint, rtl ? 2 : 0);
}

}  // namespace tumbleberry
