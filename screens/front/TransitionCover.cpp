/*
 * Builds the pictures of the scene-change cover under the transition's object and stores them in
 * its fields. The face, with its edges and the how-to board, is one world canvas; each caption is
 * a canvas of its own so that it can fade alone. Mascots are not built here: the transition gets a
 * template for them and a function that gives one its look. Dress is called last, when all these
 * fields are filled.
 */
#include "screens/front/TransitionCover.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "data/GameData.h"
#include "engine/core/Runtime.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "persist/TextData.h"
#include "screens/front/CaptionText.h"
#include "screens/front/HowToBoard.h"
#include "ui/FadeGroup.h"
#include "ui/ScreenTransititon.h"
#include "ui/UiBuild.h"

namespace tumbleberry {
namespace {

// Base of the cover's sorting orders: the face is at 100, a mascot at 103 and the captions at 104,
// which puts the mascot between the two.
constexpr int kCoverOrder = 100;

engine::GameObject* WorldCanvas(const char* name, engine::GameObject* parent, engine::Vec2 size, int order) {
  engine::GameObject* o = engine::Runtime::Current().CreateObject(name, parent);
  o->AddComponent<engine::RectTransform>().sizeDelta = size;
  auto& canvas = o->AddComponent<engine::Canvas>();
  canvas.renderMode = engine::Canvas::RenderMode::World;
  // The canvas gets the same size as its rectangle, so child positions and canvas area use one
  // measure.
  canvas.worldSize = size;
  canvas.sortingOrder = order;
  return o;
}

// A caption plate with its text, faded as one.
engine::GameObject* Caption(const char* name, engine::GameObject* cover, const std::string& plate,
                            std::function<std::string(const TextData&)> text) {
  engine::GameObject* o = WorldCanvas(name, cover, {460, 92}, kCoverOrder + 4);
  o->AddComponent<FadeGroup>();
  ui::Image("Plate", o, {0, 0}, {460, 92}, plate);
  engine::Text& t = ui::Text("Text", o, {0, 2}, {420, 80}, 38, true);
  // The caption keeps a function that reads its words from the text data, not words fixed when the
  // cover is built.
  t.gameObject().AddComponent<CaptionText>().read = std::move(text);
  return o;
}

}  // namespace

void DressTransition(ScreenTransititon& tr) {
  engine::GameObject* cover = &tr.gameObject();
  engine::GameObject* face = WorldCanvas("CoverFace", cover, {1920, 1080}, kCoverOrder);
  tr.softFace = &ui::Image("CoverSoft", face, {0, 0}, {1920, 1080}, "transition_cover_soft").gameObject();
  tr.sharpFace = &ui::Image("Cover", face, {0, 0}, {1920, 1080}, "transition_cover").gameObject();
  // The face ends at x 960 on either side. An edge 160 wide centred at 1040 runs from 960 to 1120
  // and so meets it without a gap.
  ui::Image("EdgeLeft", face, {-1040, 0}, {160, 1080}, "transition_cover_edge_left");
  ui::Image("EdgeRight", face, {1040, 0}, {160, 1080}, "transition_cover_edge_right");
  engine::GameObject* board = &ui::Image("HowToBoard", face, {0, 0}, {1920, 1080}, "howto_board").gameObject();
  board->AddComponent<HowToBoard>();
  board->SetActive(false);
  tr.coverBlack = board;
  tr.face = face;

  // The template sets what mascots share; its picture is a default that dressMascot replaces.
  tr.minionPre = engine::Template("Mascot", [](engine::GameObject& o) {
    auto& sr = o.AddComponent<engine::SpriteRenderer>();
    sr.sortingLayerName = "UI";
    sr.sortingOrder = kCoverOrder + 3;
    sr.sprite = "minion_orlan_purple";
    // Twice the arena's size: it stands on the loading caption.
    o.transform().localScale = {1.8f, 1.8f, 1};
  });
  tr.dressMascot = [](engine::GameObject& mascot, int look) {
    const auto& chars = GameData::CharTable();
    // The table starts with the random entry; the looks are fighters 0 to 9.
    std::string name = chars[std::min<size_t>(look + 1, chars.size() - 1)].first;
    // Sprite names are lower case. The unsigned char matters: tolower is undefined for negative
    // char values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    // Purple and yellow by turns, so the cover shows both teams.
    if (auto* sr = mascot.GetComponent<engine::SpriteRenderer>())
      sr->sprite = "minion_" + name + (look % 2 == 0 ? "_purple" : "_yellow");
  };
  engine::GameObject* loading = Caption("LoadingText", cover, "transition_caption_0",
                                        [](const TextData& td) { return td.data.front.loading; });
  engine::GameObject* anykey =
      Caption("AnykeyText", cover, "transition_caption_1", [](const TextData& td) { return td.data.title; });
  tr.loadingText = loading;
  tr.anykeyText = anykey;
  tr.Dress();
}

}  // namespace tumbleberry
