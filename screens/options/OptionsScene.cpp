#include "screens/options/OptionsScene.h"

#include "engine/core/Runtime.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "persist/TextComponent.h"
#include "persist/TextData.h"
#include "screens/front/FrontBackdrop.h"
#include "screens/front/HintRibbon.h"
#include "screens/options/OptionContent.h"
#include "screens/options/Options.h"
#include "ui/BlackRibbon.h"
#include "ui/UiBuild.h"

namespace tumbleberry {
namespace {

constexpr float kTopRowY = 336;
constexpr float kRowGap = 83;
constexpr float kLabelX = -300;
// Where each row's value sits, and its two arrows either side.
constexpr float kValueX = 300;
constexpr float kArrowGap = 190;
// The knob's x at a full volume: the slider track's pivot, 0.872 along its 196 pixels.
constexpr float kFullKnobX = kValueX + (0.872f - 0.5f) * 196;
constexpr float kRowFont = 40;
// A language's name is drawn on its picture with the letters' middle 5/150 above
// the picture's, and the text values' letters sit a pixel below their row's middle:
// the picture goes this much lower so that its name lines up with them (measured on screen).
constexpr float kLanguageNameDrop = 3.5f;

engine::Text& Label(const std::string& name, engine::GameObject* parent, engine::Vec2 at, engine::Vec2 size,
                    float font) {
  engine::Text& t = ui::Text(name, parent, at, size, font, true);
  t.rightToLeft = TextData::instance && TextData::instance->IsArabText();
  t.gameObject().AddComponent<TextComponent>();
  return t;
}

engine::GameObject* Pic(const std::string& name, engine::GameObject* parent, engine::Vec2 at, engine::Vec2 size,
                        const std::string& sprite) {
  return &ui::Image(name, parent, at, size, sprite).gameObject();
}

}  // namespace

void BuildOptionsScene(engine::Runtime& rt) {
  engine::GameObject* canvas = BuildFrontBackdrop(rt, "Options");
  OptionContent& oc = canvas->AddComponent<OptionContent>();
  Options& options = canvas->AddComponent<Options>();

  engine::GameObject* title = Pic("Title", canvas, {0, 452}, {760, 130}, "menu_heading");
  Label("TitleText", title, {0, 4}, {680, 110}, 56);
  options.labelOptions = title;

  engine::GameObject* panel = Pic("Panel", canvas, {0, -30}, {1320, 860}, "options_panel");
  oc.optionFrame = panel;
  engine::GameObject* highlight = Pic("RowHighlight", panel, {0, kTopRowY}, {1180, 80}, "options_row_highlight");
  highlight->SetActive(false);
  oc.rowHighlight = highlight;

  for (int r = 0; r < OptionContent::ROWS; ++r) {
    size_t k = static_cast<size_t>(r);
    float y = kTopRowY - kRowGap * r;
    oc.rowY[k] = y;
    engine::GameObject* row = ui::Object(Options::rowNames[k], panel, {0, 0}, {1320, 860});
    engine::Text& label = Label("Label", row, {kLabelX, y}, {560, 80}, kRowFont);
    label.alignment = engine::TextAnchor::MiddleLeft;
    label.wrap = false;
    oc.menu[k] = &label;
    if (r < OptionContent::ARROWROWS) {
      oc.leftArrow[k] = Pic("ArrowLeft", row, {kValueX - kArrowGap, y}, {56, 56}, "ui_value_arrow_left");
      oc.rightArrow[k] = Pic("ArrowRight", row, {kValueX + kArrowGap, y}, {56, 56}, "ui_value_arrow_right");
    }
    switch (r) {
      case Options::SCREENRESOLUTION: {
        engine::Text& size = Label("Value", row, {kValueX, y}, {300, 70}, kRowFont);
        // Digits and the x read left to right, in the Latin face, in every language.
        size.rightToLeft = false;
        if (TextData::instance) size.font = TextData::instance->normal;
        oc.resolutionText = &size;
        break;
      }
      case Options::FULLSCREEN:
        oc.fullscreenText = &Label("Value", row, {kValueX, y}, {300, 70}, kRowFont);
        break;
      case Options::SOUND:
      case Options::MUSIC: {
        Pic("Track", row, {kValueX, y}, {196, 40}, "options_slider_track");
        engine::GameObject* slider = ui::Object("Slider", row, {kFullKnobX, y}, {48, 48});
        engine::Image& knob = ui::Image("Knob", slider, {0, 0}, {48, 48}, "options_slider_knob_0");
        (r == Options::SOUND ? oc.soundslider : oc.musicslider) = &knob;
        break;
      }
      case Options::RUMBLE:
      case Options::ANALYTICS:
        for (size_t i = 0; i < 2; ++i)
          (r == Options::RUMBLE ? oc.rumbleValues : oc.analyticsValues)[i] =
              &Label("Value " + std::to_string(i), row, {kValueX, y}, {300, 70}, kRowFont);
        break;
      case Options::LANGUAGE:
        // The offered languages, then Arabic, which the text layer knows but the row does not offer.
        for (const char* code : Options::languageID)
          oc.LanguageValues.emplace_back(Pic(std::string("Language ") + code, row, {kValueX, y - kLanguageNameDrop},
                                             {288, 68}, std::string("ui_language_") + code));
        oc.LanguageValues.emplace_back(
            Pic("Language ar", row, {kValueX, y - kLanguageNameDrop}, {288, 68}, "ui_language_ar"));
        break;
      default:
        break;
    }
  }

  engine::GameObject* box = Pic("ClearBox", canvas, {0, 0}, {1040, 480}, "options_confirm_box");
  options.confirmationScreen = box;
  options.confirmClearText.emplace_back(&Label("Title", box, {40, 197}, {860, 70}, 42));
  engine::Text& body = Label("Warning", box, {0, 50}, {880, 180}, 36);
  body.bold = false;
  options.confirmClearText.emplace_back(&body);
  for (size_t c = 0; c < 2; ++c) {
    engine::GameObject* choice = Pic("Choice " + std::to_string(c), box, {c ? 230.f : -230.f, -150}, {380, 92},
                                     "options_choice_0");
    options.clearOptions[c] = choice;
    options.confirmClearText.emplace_back(&Label("Text", choice, {0, 2}, {350, 80}, 34));
  }
  box->SetActive(false);

  options.ribbon = &BuildHintRibbon(canvas);
}

}  // namespace tumbleberry
