#pragma once
// Whole arcade runs of the game, headless, as a player climbs the ladder
// with the test-only cheat key: F9 wins the round at once (the game-data
// flag is on in a copy of the shipped data, for these runs only).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/Constant.h"
#include "data/GameData.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "input/Controller.h"
#include "match/Gameplay.h"
#include "persist/SaveData.h"
#include "presentation/hud/GameCanvas.h"

namespace arcade_test {

using tumbleberry::GameData;

// The shipped game data with the cheat flag on, while it lives.
class CheatData {
 public:
  CheatData() : previous_(GameData::loader) {
    GameData::loader = [](const std::string& path, tumbleberry::GameDataJson& out, std::string& error) {
      if (!tumbleberry::LoadGameDataFile(path, out, error)) return false;
      out.build.cheatMode = true;
      return true;
    };
  }
  ~CheatData() {
    GameData::loader = previous_;
    tumbleberry::Constant::CHEATMODE = false;
  }

 private:
  decltype(GameData::loader) previous_;
};

// One fight as it reached the match.
struct Fight {
  int stage, mode, versus;
  std::vector<int> opponents;
  bool operator==(const Fight&) const = default;
};

// Plays the run as a player would with the cheat: F9 in every round, a key
// through each win quote and through the ending. `lose(stage)` says which
// fights the player loses instead (every round of them), and `onContinue`
// what the player does on the continue screen (true: confirm).
class Climber {
 public:
  std::function<bool(int stage)> lose = [](int) { return false; };
  bool continueConfirms = true;
  std::vector<Fight> fights;
  std::vector<bool> savedWins;
  std::vector<int> enemies;
  int enemyId2 = -1;

  void operator()(engine::Runtime& rt) {
    auto* input = rt.GetSystem<engine::Input>();
    GameData* gd = GameData::instance;
    if (!input || !gd) return;
    ++frame_;
    if (held_ != engine::Key::Unknown) {
      input->SetKey(held_, false);
      held_ = engine::Key::Unknown;
      return;
    }
    const std::string& scene = rt.scenes().activeName();
    if (scene != scene_) {
      scene_ = scene;
      sceneFrame_ = frame_;
      if (scene == "Gameplay" && gd->curRound == 1) {
        std::vector<int> ids;
        for (auto& c : gd->players[1]) ids.push_back(c ? c->charId : -1);
        fights.push_back({gd->arcadeCurStage, gd->gameMode, gd->versusType, ids});
        enemies = gd->arcadeEnemies;
        enemyId2 = gd->arcadeEnemyId2;
      }
    }
    if (tumbleberry::SaveData* save = tumbleberry::SaveData::instance) savedWins = save->data.charWin;
    if (scene == "Gameplay") {
      auto* g = tumbleberry::Gameplay::instance;
      if (g && g->isActive && !g->isGameOver) {
        if (lose(gd->arcadeCurStage)) {
          g->SetHp(&g->teams[0], 0);
        } else {
          Press(*input, engine::Key::F9);
        }
        return;
      }
      auto* canvas = rt.FindObjectOfType<tumbleberry::GameCanvas>();
      if (canvas && canvas->isTellingStory && frame_ % 12 == 0) Press(*input, engine::Key::K);
    } else if (scene == "Story" && frame_ % 12 == 0) {
      Press(*input, engine::Key::K);
    } else if (scene == "Continue" && continueConfirms && frame_ - sceneFrame_ == 240) {
      Press(*input, engine::Key::K);
    }
  }

 private:
  void Press(engine::Input& input, engine::Key key) {
    input.SetKey(key, true);
    held_ = key;
  }
  long frame_ = 0;
  long sceneFrame_ = 0;
  std::string scene_;
  engine::Key held_ = engine::Key::Unknown;
};

inline std::vector<std::string> Squeeze(std::vector<std::string> scenes) {
  scenes.erase(std::unique(scenes.begin(), scenes.end()), scenes.end());
  return scenes;
}

}  // namespace arcade_test
