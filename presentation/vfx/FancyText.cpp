/*
 * Animates one announcer text with tweens chosen by its type. SetType must come before Begin,
 * since Begin branches on the type. Texts that fade call End when the fade completes, while the
 * winner and loser texts stay until something else calls End. End runs the callback and destroys
 * the object.
 */
#include "presentation/vfx/FancyText.h"

#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "persist/TextData.h"

namespace tumbleberry {
namespace {

constexpr float kInTime = 0.5f;
constexpr int kWinOrder = 12;

bool IsJapanese() { return TextData::instance && TextData::instance->language() == "jp"; }

}  // namespace

void FancyText::Awake() { sr = gameObject().GetComponent<engine::SpriteRenderer>(); }

void FancyText::SetType(int _type) {
  type = _type;
  // An out-of-range type is stored but leaves the picture as it was.
  if (sr && type >= 0 && type < COUNT) sr->sprite = sprites[type];
}

// Only x is tweened, to 0, so the height in `from` is also where the text rests. It waits at
// `from` during the delay.
void FancyText::SlideIn(engine::Vec3 from, float delay) {
  transform().SetPosition(from);
  gameObject().runtime().tweens().MoveX(&gameObject(), 0, kInTime).SetDelay(delay).SetEase(engine::Ease::OutBack)
      .SetClock(engine::Clock::Game);
}

void FancyText::Begin(float delay, Callback _callback) {
  callback = std::move(_callback);
  auto& tweens = gameObject().runtime().tweens();
  switch (type) {
    case WIN1:
    case WIN2: {
      SlideIn({-40, -5, 0}, delay);
      if (sr) sr->sortingOrder = kWinOrder;
      if (IsJapanese()) {
        japanWin = type == WIN2 ? japanYellow : japanPurple;
        if (engine::GameObject* j = japanWin.get()) j->SetActive(true);
        // Real time, as the winner's quote that types below it: the slow
        // motion of a match's last hit must not keep it over the quote.
        Invoke("FadeJapanWin", 5, [this] { FadeJapanWin(); }, engine::Clock::Real);
      }
      return;
    }
    case WINNER:
      SlideIn({40, -1, 0}, delay);
      return;
    case LOSE:
      SlideIn({40, -3, 0}, delay);
      return;
    case DOUBLE:
      SlideIn({-40, 4, 0}, delay);
      break;
    // Growth and fade share the same delay and half second, so the outline vanishes just as it
    // reaches four times its size.
    case SMASHOUTLINE:
      transform().localScale = {0, 0, 0};
      tweens.Scale(&gameObject(), engine::Vec3{4, 4, 4}, kInTime).SetDelay(delay).SetEase(engine::Ease::OutQuad)
          .SetClock(engine::Clock::Game);
      tweens.Fade(&gameObject(), 0, 0.5f).SetDelay(delay).SetClock(engine::Clock::Game).OnComplete([this] { End(); });
      return;
    default:
      transform().localScale = {0, 0, 0};
      tweens.Scale(&gameObject(), engine::Vec3{1, 1, 1}, kInTime).SetDelay(delay).SetEase(engine::Ease::OutBounce)
          .SetClock(engine::Clock::Game);
      break;
  }
  // Reached by DOUBLE and the default types. With no delay the entrance ends at 0.5 s while the
  // fade runs from 0.2 s to 1.2 s, when End is called.
  tweens.Fade(&gameObject(), 0, 1).SetDelay(delay + 0.2f).SetClock(engine::Clock::Game).OnComplete([this] { End(); });
}

void FancyText::End() {
  if (ended_) return;
  // Set before the callback, so a callback that calls End again does not run twice.
  ended_ = true;
  if (callback) callback();
  gameObject().runtime().Destroy(&gameObject());
}

void FancyText::FadeJapanWin() {
  if (engine::GameObject* j = japanWin.get()) gameObject().runtime().tweens().Fade(j, 0, 0.4f).SetClock(engine::Clock::Real);
}

}  // namespace tumbleberry
