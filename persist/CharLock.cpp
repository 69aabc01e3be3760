/*
 * Stores each fighter's purchase as an integer preference, where 0 or absent means not bought.
 */
#include "persist/CharLock.h"

#include "engine/store/PreferenceStore.h"

namespace tumbleberry {

bool CharLock::checkAvatarLock(int id) {
  // For id 3, 0x2C8 >> 3 is 0x59, which is odd, so the lock applies.
  if (id < 0 || id > 9 || !((COINLOCKED >> id) & 1)) return false;
  if (!engine::PreferenceStore::HasCurrent()) return true;
  return engine::PreferenceStore::Current().GetInt(Key(id), 0) == 0;
}

void CharLock::UnlockCharacter(int id) {
  if (engine::PreferenceStore::HasCurrent()) engine::PreferenceStore::Current().SetInt(Key(id), 1);
}

}  // namespace tumbleberry
