/*
 * Collects the problems of the data files into one list of lines. The checks append to the same
 * vector and a failing file does not stop the later ones, so one run reports as much as it can.
 * The game data goes first because its gallery total is passed on to the text check.
 */
#include "app/CheckData.h"

#include <filesystem>
#include <optional>

#include "audio/SoundCheck.h"
#include "data/GameData.h"
#include "data/GameDataCheck.h"
#include "engine/input/Input.h"
#include "engine/res/JsonRecord.h"
#include "engine/res/Resources.h"
#include "persist/TextCheck.h"
#include "presentation/ArtCheck.h"
#include "services/AdManager.h"

namespace tumbleberry {
namespace {

void CheckGameDataFile(std::vector<std::string>& out, int& totalGallery) {
  const std::string path = "GameData/game_data";
  const std::string file = ResourceFileName(path);
  GameDataJson data;
  std::string error;
  std::vector<std::string> missing;
  // A failed load gives its one error and leaves totalGallery as the caller set it.
  if (!engine::LoadRecord(path, data, error, &missing)) {
    out.push_back(error);
    return;
  }
  for (const std::string& key : missing) out.push_back(file + ": " + key + ": missing");
  for (const DataProblem& p : CheckGameData(data)) out.push_back(FormatProblem(file, p));
  totalGallery = data.totalGallery;
}

void CheckBindings(std::vector<std::string>& out) {
  // The bindings are loaded into a throwaway Input; what matters here is whether LoadBindings
  // accepts the text.
  engine::Input input;
  std::string error;
  std::optional<std::string> text = engine::Resources::LoadText("input/bindings");
  if (!text) out.push_back("input/bindings.json: cannot be read");
  else if (!input.LoadBindings(*text, error)) out.push_back("input/bindings.json: " + error);
}

void CheckServiceSettings(std::vector<std::string>& out) {
  std::string problem;
  // Called for the problem text alone; the id it returns is not used.
  AdManager::ReadAdsId(&problem);
  if (!problem.empty()) out.push_back(problem);
}

}  // namespace

std::vector<std::string> CheckAllData() {
  std::vector<std::string> out;
  // Without the folder every file would be reported missing, one line each.
  std::error_code ec;
  if (!std::filesystem::is_directory(engine::Resources::Root(), ec)) {
    out.push_back(engine::Resources::Root() + ": no such assets folder");
    return out;
  }
  // Stays -1 when the game data cannot be loaded, and CheckTextFiles then receives that instead of
  // a count.
  int totalGallery = -1;
  CheckGameDataFile(out, totalGallery);
  CheckTextFiles(totalGallery, out);
  CheckBindings(out);
  CheckSoundFiles(out);
  CheckArtFiles(out);
  CheckServiceSettings(out);
  return out;
}

}  // namespace tumbleberry
