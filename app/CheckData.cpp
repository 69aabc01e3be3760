#include "app/CheckData.h"

#include "audio/SoundCheck.h"
#include "data/GameData.h"
#include "data/GameDataCheck.h"
#include "engine/input/Input.h"
#include "engine/res/JsonRecord.h"
#include "engine/res/Resources.h"
#include "persist/TextCheck.h"
#include "presentation/ArtCheck.h"

namespace tumbleberry {
namespace {

void CheckGameDataFile(std::vector<std::string>& out, int& totalGallery) {
  const std::string path = "GameData/game_data";
  const std::string file = ResourceFileName(path);
  GameDataJson data;
  std::string error;
  std::vector<std::string> missing;
  if (!engine::LoadRecord(path, data, error, &missing)) {
    out.push_back(error);
    return;
  }
  for (const std::string& key : missing) out.push_back(file + ": " + key + ": missing");
  for (const DataProblem& p : CheckGameData(data)) out.push_back(FormatProblem(file, p));
  totalGallery = data.totalGallery;
}

void CheckBindings(std::vector<std::string>& out) {
  engine::Input input;
  std::string error;
  std::string file = engine::Resources::Root() + "/input/bindings.json";
  if (!input.LoadBindingsFile(file, error)) out.push_back("input/bindings.json: " + error);
}

}  // namespace

std::vector<std::string> CheckAllData() {
  std::vector<std::string> out;
  int totalGallery = -1;
  CheckGameDataFile(out, totalGallery);
  CheckTextFiles(totalGallery, out);
  CheckBindings(out);
  CheckSoundFiles(out);
  CheckArtFiles(out);
  return out;
}

}  // namespace tumbleberry
