#pragma once
// An announcer text (one per announcement): it pops or slides in after a
// delay and, for most types, fades out and destroys itself.
#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "match/AnnouncerTypes.h"

namespace engine {
class SpriteRenderer;
}

namespace tumbleberry {

// The types (SMASH, DOUBLE, WINNER, ...) are the match's AnnouncerTypes.
class FancyText : public engine::Component, public AnnouncerTypes {
 public:
  using Callback = std::function<void()>;

  std::array<std::string, COUNT> sprites = {
      "fancy_text_0", "fancy_text_1", "fancy_text_2", "fancy_text_3",
      "fancy_text_4", "fancy_text_5", "fancy_text_6", "fancy_text_7",
      "fancy_text_8", "fancy_text_9", "fancy_text_10"};
  engine::SpriteRenderer* sr = nullptr;
  int type = SMASH;
  Callback callback;
  // Japanese captions of the winner texts; the one in use is `japanWin`.
  engine::ObjectRef japanPurple;
  engine::ObjectRef japanYellow;
  engine::ObjectRef japanWin;

  void Awake() override;
  void SetType(int _type);
  // Starts the type's animation after `delay` s of game time.
  void Begin(float delay, Callback _callback = {});
  // Runs the callback, then destroys the text.
  void End();
  void FadeJapanWin();
  // The types that end by themselves.
  static bool EndsByItself(int _type) { return _type <= DOUBLE || _type == SMASHOUTLINE; }

 private:
  void SlideIn(engine::Vec3 from, float delay);
  bool ended_ = false;
};

}  // namespace tumbleberry
