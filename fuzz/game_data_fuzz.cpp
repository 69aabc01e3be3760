// The game-data file as the game reads it: parsed, checked, and clamped when usable.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/GameDataCheck.h"
#include "engine/res/JsonRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tumbleberry::GameDataJson parsed;
  std::string error;
  if (!engine::ParseRecord(std::string_view(reinterpret_cast<const char*>(data), size), parsed, error)) return 0;
  bool fatal = false;
  for (const tumbleberry::DataProblem& p : tumbleberry::CheckGameData(parsed)) {
    fatal = fatal || p.fatal;
    (void)tumbleberry::FormatProblem("GameData/game_data.json", p);
  }
  if (!fatal) tumbleberry::ClampPowers(parsed);
  return 0;
}
