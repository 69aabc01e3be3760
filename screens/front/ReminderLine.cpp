#include "screens/front/ReminderLine.h"

#include "engine/core/Runtime.h"
#include "engine/render/Text.h"
#include "persist/TextData.h"
#include "services/NotificationControl.h"
#include "ui/Tint.h"
#include "ui/UiBuild.h"

namespace tumbleberry {

void BuildReminderLine(engine::GameObject* canvas) {
  // Active, so that its Start runs, and clear until then.
  engine::Text& line = ui::Text("ReminderLine", canvas, {0, -462}, {1500, 60}, 34, true);
  line.color = {1, 0.95f, 0.6f, 1};
  line.wrap = false;
  SetAlphaOf(line.gameObject(), 0);
  line.gameObject().AddComponent<ReminderLine>();
}

void ReminderLine::Start() {
  NotificationControl* n = NotificationControl::_instance;
  engine::Text* text = gameObject().GetComponent<engine::Text>();
  if (!n || n->dueReminder.empty() || !text) {
    gameObject().SetActive(false);
    return;
  }
  // Once per run: the next title (after a match, say) is an ordinary one.
  text->text = Printable(n->dueReminder);
  n->dueReminder.clear();
  // The reminder's words are the same in every language; the Latin face draws them.
  if (TextData::instance) text->font = TextData::instance->normal;
  auto& tw = gameObject().runtime().tweens();
  tw.Fade(&gameObject(), 1, FADETIME).SetDelay(SHOWDELAY).SetClock(engine::Clock::Real);
  tw.Fade(&gameObject(), 0, FADETIME).SetDelay(SHOWDELAY + SHOWTIME).SetClock(engine::Clock::Real);
}

std::string ReminderLine::Printable(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (i + len > text.size()) break;
    char32_t cp = len == 1 ? c : static_cast<char32_t>(c & (0x7F >> len));
    for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    // Miscellaneous symbols, dingbats and the emoji planes.
    bool pictograph = (cp >= 0x2600 && cp <= 0x27BF) || cp >= 0x1F000;
    if (!pictograph) out.append(text, i, len);
    i += len;
  }
  // Pictographs that stood between words leave one space, not two.
  size_t a = out.find_first_not_of(' ');
  size_t b = out.find_last_not_of(' ');
  return a == std::string::npos ? std::string() : out.substr(a, b - a + 1);
}

}  // namespace tumbleberry
