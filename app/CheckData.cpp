#include "app/CheckData.h"

#include "data/GameData.h"
#include "data/GameDataCheck.h"
#include "engine/res/JsonRecord.h"
#include "persist/TextCheck.h"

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

}  // namespace

std::vector<std::string> CheckAllData() {
  std::vector<std::string> out;
  int totalGallery = -1;
  CheckGameDataFile(out, totalGallery);
  CheckTextFiles(totalGallery, out);
  return out;
}

}  // namespace tumbleberry
