/*
 * Fills the hint texts from the shared TextData and sizes their outlines in a routine spread over
 * several frames. Empty references are skipped throughout.
 */
#include "ui/BlackRibbon.h"

#include "engine/core/Log.h"
#include "engine/render/Text.h"
#include "persist/TextComponent.h"
#include "persist/TextData.h"

namespace tumbleberry {

void BlackRibbon::Awake() { CancelInvoke(); }

void BlackRibbon::RefreshRibbon() {
  TextData* td = TextData::instance;
  for (size_t i = 0; i < 2 && i < texts.size(); ++i) {
    engine::Text* t = texts[i].get();
    if (!t || !td) continue;
    if (i < td->data.button.size()) t->text = td->data.button[i];
    t->font = td->currentStoryFont;
  }
  engine::LogDiagnostic("ribbon refreshed");
}

engine::Routine BlackRibbon::InitTextComponent() {
  tc.clear();
  for (size_t i = 0; i < texts.size(); ++i) {
    if (engine::Text* t = texts[i].get()) tc.emplace_back(t->gameObject().GetComponent<TextComponent>());
    co_await engine::WaitFrames(1);
  }
  // Without TextData the size falls back to 10. It is applied only after the last text has been
  // collected.
  int size = TextData::instance ? TextData::instance->CustomTxtSize(10, 5, 5, 5, 7) : 10;
  for (auto& ref : tc)
    if (TextComponent* c = ref.get()) c->Setting(static_cast<float>(size));
}

void BlackRibbon::ChangePCIconButtons() {
  // Steps by two within 0 to 3, so 0 and 2 alternate, as do 1 and 3.
  pcConfirmNum = (pcConfirmNum + 2) % 4;
  pcBackNum += 2;
}

}  // namespace tumbleberry
