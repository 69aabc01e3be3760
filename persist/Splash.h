#pragma once
// The boot scene: reads the coin wallet and goes on to the opening.
#include "engine/core/Component.h"

namespace tumbleberry {

class Splash : public engine::Component {
 public:
  // Cache of the stored balance.
  static inline int coin = 0;
  static constexpr const char* kCoinKey = "tmp_coin";

  // Re-reads the balance from the store (0 when none is stored).
  static int GetCoin();
  // Stores the balance at once.
  static void SetCoin(int value);
  // Adds `delta` to the stored balance (not the cached one) at once and returns the new
  // balance: a second copy of the game paying into the same wallet loses nothing.
  static int AddCoin(int delta);

  // The scene that follows the boot scene.
  static inline const char* nextScene = "Opening";

  void Start() override;
};

}  // namespace tumbleberry
