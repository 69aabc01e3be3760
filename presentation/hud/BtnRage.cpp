/*
 * Caches the object's animator and lets a key advance the shared platform number, which wraps to 0
 * after GameData::NINTENDO.
 */
#include "presentation/hud/BtnRage.h"

#include "data/Constant.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Animator.h"

namespace tumbleberry {

void BtnRage::Awake() { anim = gameObject().GetComponent<engine::Animator>(); }

void BtnRage::Update() {
  // Without game data or a current input the key is ignored.
  if (!Constant::EXPOMODE || !GameData::instance || !engine::Input::HasCurrent()) return;
  if (!engine::Input::Current().GetKeyDown(engine::Key::F6)) return;
  // Xbox, PS4 and Nintendo in turn.
  GameData::instance->platform = (GameData::instance->platform + 1) % (GameData::NINTENDO + 1);
}

}  // namespace tumbleberry
