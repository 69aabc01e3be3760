/*
 * Keeps the coin balance in the preference store with a static copy beside it, and refreshes that
 * copy before the next scene loads. When there is no current store, the static copy alone carries
 * the balance.
 */
#include "persist/Splash.h"

#include "engine/core/Runtime.h"
#include "engine/store/PreferenceStore.h"

namespace tumbleberry {

int Splash::GetCoin() {
  coin = engine::PreferenceStore::HasCurrent() ? engine::PreferenceStore::Current().GetInt(kCoinKey, 0) : coin;
  return coin;
}

void Splash::SetCoin(int value) {
  coin = value;
  if (engine::PreferenceStore::HasCurrent()) engine::PreferenceStore::Current().SetInt(kCoinKey, value);
}

int Splash::AddCoin(int delta) {
  if (engine::PreferenceStore::HasCurrent()) coin = engine::PreferenceStore::Current().AddInt(kCoinKey, delta, 0);
  else coin += delta;
  return coin;
}

void Splash::Start() {
  GetCoin();
  gameObject().runtime().scenes().LoadNow(nextScene);
}

}  // namespace tumbleberry
