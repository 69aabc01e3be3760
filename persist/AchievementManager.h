#pragma once
// The game's achievements and a few play counters. No achievement service is
// connected; the reports are made at the right moments so one can be attached.
#include <array>
#include <string>

#include "engine/core/Component.h"

namespace tumbleberry {

enum class AchieveList {
  FIRST_TIMER = 0,
  BEGINNER_LUCK,
  NEVER_GIVEUP,
  CHEATER,
  CHAMPION,
  PATRON_ARTS,
  BATTLE_THIRST,
  BATTLE_ADDICT,
  BATTLE_LIFE,
  RETRO_HEAD,
  AGENT_CHAOS,
  ACH_KORVAN,
};

struct SteamAchievement {
  AchieveList idAchievement;
  std::string nameAchievement;
  std::string descAchievement;
  bool achieved = false;
};

class AchievementManager : public engine::Component {
 public:
  static inline AchievementManager* instance = nullptr;
  static constexpr const char* STORYCOUNTER = "STORYCOUNTER";
  static constexpr const char* VSCOUNTER = "VSCOUNTER";
  static constexpr const char* NEPTUNEVSCOUNTER = "NEPTUNEVSCOUNTER";

  std::array<SteamAchievement, 12> s_Achievement = DefaultAchievements();
  bool resetAchievement = false;
  int storyCounter = 0;
  int vsCounter = 0;
  int neptuneVsCounter = 0;
  int continueCounter = 0;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void UnlockAchievement(AchieveList id);
  void StoryIncrement();
  void VSIncrement();
  void NeptuneIncrement();
  void ContinueIncrement();
  void ContinueReset();
  void init() {}
  void UpdateStat() {}
  void CheckStoryProgres() {}
  void CheckVSProgress() {}

  static std::array<SteamAchievement, 12> DefaultAchievements();
};

}  // namespace tumbleberry
