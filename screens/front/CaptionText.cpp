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
  // number of characters, full width for the CJK scripts. The count and the
  // script's looks are kept until the text or the language changes.
  if (t->text != countedText_) {
    countedText_ = t->text;
    chars_ = 0;
    for (unsigned char c : countedText_) chars_ += (c & 0xC0) != 0x80;
  }
  if (!languageKnown_ || td->language() != language_) {
    language_ = td->language();
    languageKnown_ = true;
    em_ = td->IsKanjiText() || td->IsKoreanText() ? 1.f : 0.62f;
    rightToLeft_ = td->IsArabText();
  }
  t->fontSize = chars_ == 0 ? maxFontSize : std::min(maxFontSize, width / (chars_ * em_));
  t->font = td->currentFont;
  t->rightToLeft = rightToLeft_;
}

}  // namespace tumbleberry
