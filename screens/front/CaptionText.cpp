#include "screens/front/CaptionText.h"

#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "persist/TextData.h"

namespace tumbleberry {

void CaptionText::Update() {
  engine::Text* t = gameObject().GetComponent<engine::Text>();
  TextData* td = TextData::instance;
  if (!t || !td || !read) return;
  t->text = read(*td);
  t->font = td->currentFont;
  t->rightToLeft = td->IsArabText();
}

}  // namespace tumbleberry
