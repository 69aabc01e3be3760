#pragma once
// The coin lock of the four fighters that are bought with coins: which of
// them this save has bought, and the purchase itself. Portraits ask it on
// every screen that shows them; character select sells.
#include <string>

namespace tumbleberry {

class CharLock {
 public:
  static constexpr int PRICE = 100;
  // MIPSY, SENNO, LIRRA and FELISE, as bits over the ids 0-9.
  static constexpr int COINLOCKED = 0x2C8;

  // The preference key that records a purchase of fighter `id`.
  static std::string Key(int id) { return "islock_" + std::to_string(id); }
  // True while fighter `id` is one of the coin-locked four and not bought.
  static bool checkAvatarLock(int id);
  // Records the purchase at once (the coins are taken by the caller).
  static void UnlockCharacter(int id);
};

}  // namespace tumbleberry
