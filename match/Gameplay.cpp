#include "match/Gameplay.h"

#include "engine/core/Singleton.h"
#include "screens/front/Splash.h"

namespace tumbleberry {

void Gameplay::Awake() { engine::KeepFirstInstance(instance, *this, false); }

void Gameplay::OnDestroy() { engine::ReleaseInstance(instance, *this); }

void Gameplay::Start() {}

void Gameplay::Update() {}

void Gameplay::FixedUpdate() {}

Team* Gameplay::OtherTeam(const Team* _team) {
  if (!_team) return nullptr;
  return _team == &teams[0] ? &teams[1] : &teams[0];
}

void Gameplay::AddCoins(int amount) { Splash::SetCoin(Splash::GetCoin() + amount); }

}  // namespace tumbleberry
