#include "screens/front/CaptionText.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "persist/TextData.h"

namespace tumbleberry {

void CaptionText::Update() {
  engine::Text* t = gameObject().GetComponent<engine::Text>();
  TextData* td = TextData::instance;
  if (!t || !td || !read) return;
  t->text = read(*td);
  // Long captions shrink to stay on their plate: a rough width from the
  // number of characters, full width for the CJK scripts.
  size_t chars = 0;
  for (unsigned char c : t->text) chars += (c & 0xC0) != 0x80;
  float em = td->IsKanjiText() || td->IsKoreanText() ? 1.f : 0.62f;
  t->fontSize = chars == 0 ? maxFontSize : std::min(maxFontSize, width / (chars * em));
  t->font = td->currentFont;
  t->rightToLeft = td->IsArabText();
}

}  // namespace tumbleberry
