/*
 * Keeps play counters and a table of achievements in memory, reached through a shared instance.
 * Game events come in through the increment methods, and UnlockAchievement marks a table entry as
 * achieved. In cheat mode, number keys 1 to 4 fire the same increment methods, so counters can be
 * raised by hand.
 */
#include "persist/AchievementManager.h"

#include "data/Constant.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Singleton.h"
#include "engine/input/Input.h"

namespace tumbleberry {

std::array<SteamAchievement, 12> AchievementManager::DefaultAchievements() {
  using A = AchieveList;
  // The achieved flag is left out of each entry and so starts false. The array size is fixed at
  // 12: with fewer entries here, the rest would be blank records with id 0, which is FIRST_TIMER.
  return {{
      {A::FIRST_TIMER, "First Timer", "Beat Story mode for the first time"},
      {A::BEGINNER_LUCK, "Beginner's Luck", "Beat Story Mode for 5 times"},
      {A::NEVER_GIVEUP, "Never Give Up", "Using Continue for 20 times on a single Story mode session"},
      {A::CHEATER, "Native Tongue", "Oh.. You figure it out. Struggling are you?"},
      {A::CHAMPION, "Intergalactic Champion", "Beat Story Mode for 10 times"},
      {A::PATRON_ARTS, "Patron of Arts", "Unlock all the Gallery content"},
      {A::BATTLE_THIRST, "Thirst for Battle", "Battle on Versus mode for 10 times"},
      {A::BATTLE_ADDICT, "Addicted to Battle", "Battle on Versus mode for 50 times"},
      {A::BATTLE_LIFE, "Battle for Life", "Battle on Versus mode for 100 times"},
      {A::RETRO_HEAD, "Retro Head", "Using a Chiptune BGM on a battle"},
      {A::AGENT_CHAOS, "Agent of Chaos", "Battle on Neptune stage on Versus mode for 10 times"},
      {A::ACH_KORVAN, "Intergalactic Protector", "Use Korvan on Versus Battle"},
  }};
}

void AchievementManager::Awake() { engine::KeepFirstInstance(instance, *this); }

void AchievementManager::OnDestroy() { engine::ReleaseInstance(instance, *this); }

void AchievementManager::Update() {
  if (!Constant::CHEATMODE || !engine::Input::HasCurrent()) return;
  engine::Input& in = engine::Input::Current();
  if (in.GetKeyDown(engine::Key::Digit1)) StoryIncrement();
  if (in.GetKeyDown(engine::Key::Digit2)) VSIncrement();
  if (in.GetKeyDown(engine::Key::Digit3)) NeptuneIncrement();
  if (in.GetKeyDown(engine::Key::Digit4)) ContinueIncrement();
}

// No service is attached: the report is where one would hook in. The record
// keeps what was reported this run, as a service would.
void AchievementManager::UnlockAchievement(AchieveList id) {
  // Matching by id keeps this independent of the table's order, and reporting the same achievement
  // twice changes nothing.
  for (SteamAchievement& a : s_Achievement)
    if (a.idAchievement == id) a.achieved = true;
}

void AchievementManager::StoryIncrement() {
  ++storyCounter;
  CheckStoryProgres();
}

void AchievementManager::VSIncrement() {
  ++vsCounter;
  CheckVSProgress();
}

void AchievementManager::NeptuneIncrement() {
  // Debug and expo runs leave this counter and the continue counter alone, whereas the story and
  // versus counters rise in those modes too.
  if (!Constant::DEBUGMODE && !Constant::EXPOMODE) ++neptuneVsCounter;
}

void AchievementManager::ContinueIncrement() {
  if (!Constant::DEBUGMODE && !Constant::EXPOMODE) ++continueCounter;
}

void AchievementManager::ContinueReset() { continueCounter = 0; }

}  // namespace tumbleberry
