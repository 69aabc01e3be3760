/*
 * Lays out the title scene and hands its parts to the Title component, which later shows, hides
 * and fills them. Texts are created without words, because Title sets words and fonts from the
 * language data. What must appear and vanish together is nested under one object.
 */
#include "screens/front/TitleScene.h"

#include "engine/core/Runtime.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "persist/TextComponent.h"
#include "screens/front/FrontBackdrop.h"
#include "screens/front/ReminderLine.h"
#include "screens/front/Title.h"
#include "ui/UiBuild.h"

namespace tumbleberry {
namespace {

constexpr engine::Color kInk{0.16f, 0.07f, 0.25f, 1};

void BuildLobbySide(Title& title, engine::GameObject* canvas, int s) {
  Title::LobbySide& side = title.lobby[s];
  engine::GameObject* panel = ui::Object(s == 0 ? "LobbyPurple" : "LobbyYellow", canvas, {s == 0 ? -540.f : 540.f, -170},
                                         {560, 360});
  side.panel = panel;
  // Both sides start with the purple picture; ShowLobby puts in the side's own colour.
  side.plate = &ui::Image("Plate", panel, {0, 0}, {560, 360}, "title_lobby_purple_0");
  // The header band is the top 66 pixels; the status fits one line between
  // it and the ring of the panel's picture. The join hint sits under the panel.
  side.heading = &ui::Text("Heading", panel, {0, 147}, {520, 60}, 40, true);
  side.status = &ui::Text("Status", panel, {0, 86}, {540, 50}, 30, true);
  side.status->wrap = false;
  side.hint = &ui::Text("Hint", panel, {40, -232}, {470, 80}, 27, true);
  side.hint->color = {1, 0.95f, 0.6f, 1};
  side.button = &ui::Image("Button", panel, {-240, -232}, {72, 72}, "");
}

}  // namespace

void BuildTitleScene(engine::Runtime& rt) {
  engine::GameObject* canvas = BuildFrontBackdrop(rt, "TitleCanvas");
  ui::Image("KeyArt", canvas, {0, 0}, {1920, 1080}, "title_keyart");
  ui::Image("Logo", canvas, {0, 318}, {1170, 378}, "title_logo");
  auto& title = canvas->AddComponent<Title>();

  engine::GameObject* frame = &ui::Image("PromptFrame", canvas, {0, -330}, {940, 130}, "title_prompt_frame").gameObject();
  title.promptFrame = frame;
  // The text is a sibling of the frame, not its child, so blinking the text leaves the frame
  // standing.
  engine::Text& press = ui::Text("TextPress", canvas, {0, -330}, {900, 120}, 72, true);
  press.outlineColor = kInk;
  title.textPress = &press;
  title.tc = &press.gameObject().AddComponent<TextComponent>();

  for (int s = 0; s < 2; ++s) BuildLobbySide(title, canvas, s);
  engine::GameObject* badge = &ui::Image("CountdownBadge", canvas, {0, -170}, {220, 220}, "title_countdown").gameObject();
  title.countdownBadge = badge;
  // As a child of the badge, the number is hidden and shown with it; the notice text below hangs
  // on its plate in the same way.
  title.textCountdown = &ui::Text("TextCountdown", badge, {0, 6}, {200, 200}, 130, true);
  engine::GameObject* notice = &ui::Image("NoticePlate", canvas, {0, 62}, {1000, 110}, "title_notice_plate").gameObject();
  title.textBot = &ui::Text("TextBot", notice, {0, 0}, {960, 100}, 40, true);
  title.noticePlate = notice;
  // Plate and badge stay hidden until StartCountdown shows them.
  notice->SetActive(false);
  badge->SetActive(false);

  BuildReminderLine(canvas);

  // At 2880 by 1620 the cover reaches well past the canvas edges. Its alpha of 0 keeps it unseen
  // until Flash.
  engine::Image& white = ui::Image("CoverWhite", canvas, {0, 0}, {1920 * 1.5f, 1080 * 1.5f}, "");
  white.color = {1, 1, 1, 0};
  title.coverWhite = &white.gameObject();
}

}  // namespace tumbleberry
