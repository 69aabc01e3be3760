/*
 * Picks the background and the fighter's picture by id, then fades the fighter in while he drifts.
 * Init has to run before Animate, because it stores the charId and frontObjY from which Animate
 * places him.
 */
#include "screens/arcade/StoryImage.h"

#include "engine/core/Runtime.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "screens/setup/SetupLook.h"

namespace tumbleberry {
namespace {

enum Fighter { ORLAN = 0, VORDAK = 2, TAVIK = 4, SENNO = 6 };

engine::Vec2 SizeOf(engine::ObjectRef& o) {
  auto* rect = o ? o->GetComponent<engine::RectTransform>() : nullptr;
  return rect ? rect->sizeDelta : engine::Vec2{0, 0};
}

void SetSprite(engine::ObjectRef& o, const std::vector<std::string>& list, int i) {
  auto* img = o ? o->GetComponent<engine::Image>() : nullptr;
  // An id outside the list leaves the sprite as it was.
  if (img && i >= 0 && i < static_cast<int>(list.size())) img->sprite = list[static_cast<size_t>(i)];
}

}  // namespace

// The fighters stand where their pictures leave the sky open for them.
float StoryImage::StartX(int id) {
  switch (id) {
    case ORLAN: return 15;
    case VORDAK: return 20;
    case TAVIK: case SENNO: return -5;
    default: return 5;
  }
}

// The drift runs 5 units to the left: ORLAN goes from 15 to 10, which is 600 to 400 pixels.
float StoryImage::EndX(int id) { return StartX(id) - 5; }

void StoryImage::Init(int _type, int _charId) {
  type = _type;
  charId = _charId;
  SetSprite(sr, epilogueBg, charId);
  SetSprite(frontObj, epilogueFront, charId);
  // Lines up the bottom edges of two centred pictures: with heights 960 and 1080 the fighter's
  // centre lies at 480 - 540 = -60.
  frontObjY = SizeOf(frontObj).y / 2 - SizeOf(sr).y / 2;
  if (engine::GameObject* f = frontObj.get()) f->transform().localPosition.y = frontObjY;
}

void StoryImage::Animate() {
  engine::GameObject* f = frontObj.get();
  if (!f) return;
  setup::Fade(f, 1, 4, 0);
  f->transform().localPosition = {StartX(charId) * UNIT, frontObjY, 0};
  gameObject().runtime().tweens().LocalMoveX(f, EndX(charId) * UNIT, 12).SetEase(engine::Ease::OutQuad)
      .SetClock(engine::Clock::Real);
}

}  // namespace tumbleberry
