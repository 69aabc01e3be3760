/*
 * Loads the game data into a local record, checks it and hands it over only when no blocking
 * problem is found, so a failed load leaves the caller's data untouched.
 */
#include "data/GameData.h"
#include "data/GameDataCheck.h"
#include "engine/core/Log.h"
#include "engine/res/JsonRecord.h"
#include "engine/res/Resources.h"

namespace tumbleberry {

std::string ResourceFileName(const std::string& path) {
  std::string file = engine::Resources::Find(path);
  return file.empty() ? path + ".json" : engine::Resources::RelativeName(file);
}

bool LoadGameDataFile(const std::string& path, GameDataJson& out, std::string& error) {
  GameDataJson loaded;
  if (!engine::LoadRecord(path, loaded, error)) return false;
  for (const DataProblem& p : CheckGameData(loaded)) {
    if (p.handled) {
      engine::Log(FormatProblem(ResourceFileName(path), p));
      continue;
    }
    error = FormatProblem(ResourceFileName(path), p);
    return false;
  }
  // Comes after the check, which could not report out-of-range powers once they were clamped.
  ClampPowers(loaded);
  out = std::move(loaded);
  return true;
}

}  // namespace tumbleberry
