#include "app/SceneList.h"

#include <string>

#include "app/MatchStart.h"
#include "engine/core/Runtime.h"
#include "extras/CreditData.h"
#include "extras/Gallery.h"
#include "extras/Opening.h"
#include "match/MatchScene.h"
#include "presentation/MatchSceneBuilder.h"
#include "screens/front/BootScene.h"
#include "screens/front/MainMenuScene.h"
#include "screens/front/StandInTitle.h"
#include "screens/front/Thanks.h"
#include "screens/front/TitleScene.h"
#include "screens/options/OptionsScene.h"
#include "screens/options/SelectLanguage.h"
#include "screens/setup/BattleSettings.h"
#include "screens/setup/StageSelect.h"
#include "screens/setup/TeamSelect.h"

namespace tumbleberry {

void RegisterScenes(engine::Runtime& rt) {
  auto& scenes = rt.scenes();
  scenes.Register(kBootScene, BuildBootScene);
  // Every other scene also makes sure the run's managers exist, so that a
  // scene can be started directly from the command line.
  auto withManagers = [](void (*build)(engine::Runtime&)) {
    return [build](engine::Runtime& r) {
      CreatePersistentManagers(r);
      build(r);
    };
  };
  // Menu screens this build does not have yet show the stand-in title,
  // which starts a match against the computer.
  for (const char* menu : {"CharSelect", "ArcadeEnemy", "Continue", "Story"})
    scenes.Register(menu, withManagers(BuildStandInTitle));
  StandInTitle::prepareMatch = [] {
    MatchStart match;
    std::string error;
    return ParseMatchStart({}, match, error) && ApplyMatchStart(match, error);
  };
  scenes.Register("Opening", withManagers(BuildOpeningScene));
  scenes.Register("SelectLanguageFirst", withManagers(BuildSelectLanguageScene));
  scenes.Register("Title", withManagers(BuildTitleScene));
  scenes.Register("Thanks", withManagers(BuildThanksScene));
  scenes.Register("MainMenu", withManagers(BuildMainMenuScene));
  scenes.Register("Options", withManagers(BuildOptionsScene));
  scenes.Register("Gallery", withManagers(BuildGalleryScene));
  scenes.Register("Credits", withManagers(BuildCreditsScene));
  scenes.Register("BattleSettings", withManagers(BuildBattleSettings));
  scenes.Register("TeamSelect", withManagers(BuildTeamSelect));
  scenes.Register("StageSelect", withManagers(BuildStageSelect));
  scenes.Register(kMatchSceneName, withManagers(BuildMatchScene));
}

}  // namespace tumbleberry
