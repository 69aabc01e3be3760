#include "data/GameData.h"
#include "data/GameDataCheck.h"
#include "engine/res/JsonRecord.h"
#include "engine/res/Resources.h"

namespace tumbleberry {

std::string ResourceFileName(const std::string& path) {
  std::string file = engine::Resources::Find(path);
  const std::string& root = engine::Resources::Root();
  if (file.empty()) return path + ".json";
  if (file.compare(0, root.size(), root) == 0) {
    file.erase(0, root.size());
    while (!file.empty() && file.front() == '/') file.erase(0, 1);
  }
  return file;
}

bool LoadGameDataFile(const std::string& path, GameDataJson& out, std::string& error) {
  GameDataJson loaded;
  if (!engine::LoadRecord(path, loaded, error)) return false;
  for (const DataProblem& p : CheckGameData(loaded)) {
    if (!p.fatal) continue;
    error = FormatProblem(ResourceFileName(path), p);
    return false;
  }
  ClampPowers(loaded);
  out = std::move(loaded);
  return true;
}

}  // namespace tumbleberry
