#pragma once
// The scene's pools of effects, one per effect number. GetVfx hands out a
// free effect of a number, making a new one from its template when all are
// busy; pools only grow and belong to the scene.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

namespace tumbleberry {

class Vfx;

class VfxManager : public engine::Component {
 public:
  static constexpr int BALLTRAIL = 0;
  static constexpr int PLAYERSMASH1 = 1;
  static constexpr int WALLHIT = 2;
  static constexpr int GOALHIT1 = 3;
  static constexpr int GOALHIT2 = 4;
  static constexpr int MINIONHIT = 5;
  static constexpr int ASTEROIDHIT = 6;
  static constexpr int PLAYERSMASH2 = 7;
  static constexpr int BALLSPAWN = 8;
  static constexpr int DASH = 9;
  static constexpr int AIRSMASH1IDLE = 10;
  static constexpr int AIRSMASH2IDLE = 11;
  static constexpr int AIRSMASH1HIT = 12;
  static constexpr int AIRSMASH2HIT = 13;
  static constexpr int FASTFINGERS1 = 14;
  static constexpr int FASTFINGERS2 = 15;
  static constexpr int NUMBER1 = 16;
  static constexpr int NUMBER2 = 17;
  static constexpr int NUMBER3 = 18;
  static constexpr int NUMBER4 = 19;
  static constexpr int BOOKWALLSHATTER1 = 20;
  static constexpr int BOOKWALLSHATTER2 = 21;
  static constexpr int BOOKWALLTRAIL = 22;
  static constexpr int AIRSMASH1TRAIL = 23;
  static constexpr int AIRSMASH2TRAIL = 24;
  static constexpr int ULTRAGLOW = 25;
  static constexpr int SNATCH1 = 26;
  static constexpr int SNATCH2 = 27;
  static constexpr int BLACKHOLE1 = 28;
  static constexpr int BLACKHOLE2 = 29;
  static constexpr int MINIWIND1 = 30;
  static constexpr int MINIWIND2 = 31;
  static constexpr int GLOBALWIND1 = 32;
  static constexpr int GLOBALWIND2 = 33;
  static constexpr int CHARSTAR = 34;
  static constexpr int SNATCHPART = 35;
  static constexpr int SNATCHTRAIL = 36;
  static constexpr int KORVANFINGERS1 = 37;
  static constexpr int KORVANFINGERS2 = 38;
  static constexpr int COUNT = 39;

  static inline VfxManager* instance = nullptr;

  // One template per effect number, set by the scene.
  std::array<engine::Template, COUNT> templates;
  // The pools, by effect number.
  std::array<std::vector<engine::Ref<Vfx>>, COUNT> lists;

  // The first manager of a scene is the instance; a copy destroys itself.
  void Awake() override;
  void OnDestroy() override;

  // A free effect of number `id` (0 to COUNT - 1): the first free one of its
  // pool; the caller places it and calls Begin. Returns nullptr only for a
  // number outside the table.
  Vfx* GetVfx(int id);
  // An effect of pool `id`, slot `index`, has just become free.
  void NoteFree(int id, size_t index);

 private:
  // By pool: no slot before this one is free (each is busy, and says so when
  // it ends, or gone for good), so a look for a free one starts here. The
  // ball's trail and the dashes take one every step from pools of dozens.
  std::array<size_t, COUNT> firstFree_{};
};

}  // namespace tumbleberry
