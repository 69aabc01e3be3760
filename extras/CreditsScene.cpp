/*
 * Builds the credits screen: a canvas carrying CreditData, a band, the logo and four text rows,
 * whose references CreditData then fills and fades.
 */
#include "engine/core/Runtime.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "extras/CreditData.h"
#include "screens/front/FrontBackdrop.h"
#include "ui/UiBuild.h"

namespace tumbleberry {
namespace {

// Wrapping is off, so a long entry stays on its own row.
engine::Text& Line(const char* name, engine::GameObject* canvas, float y, float height, float fontSize) {
  engine::Text& t = ui::Text(name, canvas, {0, y}, {1700, height}, fontSize, true);
  t.wrap = false;
  return t;
}

}  // namespace

void BuildCreditsScene(engine::Runtime& rt) {
  engine::GameObject* canvas = BuildFrontBackdrop(rt, "Credits");
  CreditData& credits = canvas->AddComponent<CreditData>();
  // The logos and their caption, then the credits, read on one darker band.
  ui::Image("Band", canvas, {0, 0}, {1920, 620}, "credits_band");
  // The logo shares its space with the heading and role rows; showLogos fades it out before
  // showCredits brings those in.
  credits.logoHolder = &ui::Image("Logo", canvas, {0, 70}, {960, 480}, credits.QuillonLogo);
  credits.developText = &Line("DevelopText", canvas, -230, 90, 60);
  credits.studioText = &Line("StudioText", canvas, 190, 110, 72);
  credits.titleText = &Line("TitleText", canvas, 40, 100, 60);
  credits.crewText = &Line("CrewText", canvas, -90, 100, 56);
  if (engine::Text* crew = credits.crewText.get()) crew->bold = false;
}

}  // namespace tumbleberry
