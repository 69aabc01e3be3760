/*
 * Goes through a parsed game-data record and collects what is wrong with it, each entry carrying
 * the path of its field. CheckGameData looks at the build, gameplay, ball and minion values itself
 * and passes the waves to CheckWaves and each fighter to CheckCharacter, all of them appending to
 * one list. Nothing stops at the first finding, so a single run reports them all. Entries whose
 * third value is true are the ones a loader may log and pass over; the rest are meant to block the
 * file.
 */
#include "data/GameDataCheck.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "data/GameData.h"

namespace tumbleberry {
namespace {

// Also the length of the table in UltraParamCount. The message about missing records spells out
// 11, so it has to change along with this.
constexpr int kFighters = 11;
constexpr int kBonusMinions = 10;  // minions the bonus stage can raise
constexpr int kBonusIcons = 20;    // score icons of the bonus display
// Shared by the check and by ClampPowers, so that what is reported as clamped is what gets
// clamped. The message has 0-150 written out.
constexpr float kMaxPower = 150;

// Stream output drops trailing zeros, so 16 reads "16" where std::to_string would give
// "16.000000".
std::string Num(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

bool InTable(const std::vector<std::pair<std::string, int>>& table, const std::string& key) {
  return std::any_of(table.begin(), table.end(), [&](const auto& e) { return e.first == key; });
}

// Ranges the character-select stat bars are drawn for.
struct StatRange {
  // Only a label for the report. It need not name a single member, as the row for the product of
  // width and height shows.
  const char* field;
  float lo, hi;
  float (*get)(const CharacterJson&);
};
// Both bounds are allowed values: a collider of 6 by 9 gives 54 and passes, 6 by 10 gives 60 and
// is reported.
const std::array<StatRange, 4> kStatRanges = {{
    {"initPower", 16, 38, [](const CharacterJson& c) { return c.initPower; }},
    {"moveSpeed", 15, 39, [](const CharacterJson& c) { return c.moveSpeed; }},
    {"collWidth * collHeight", 27, 54, [](const CharacterJson& c) { return c.collWidth * c.collHeight; }},
    {"smashActive", 0.1f, 0.5f, [](const CharacterJson& c) { return c.smashActive; }},
}};

void CheckCharacter(const CharacterJson& c, int id, std::vector<DataProblem>& out) {
  std::string at = "characters[" + std::to_string(id) + "].";
  // Entry 0 of the table has no character record, so record 0 is compared with entry 1. The order
  // of the records must therefore follow the table.
  const std::string& expected = GameData::CharTable()[id + 1].first;
  std::string upper = c.charName;
  // The unsigned char parameter matters, since toupper is undefined for the negative values a
  // plain char can hold.
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char ch) { return std::toupper(ch); });
  if (upper != expected) out.push_back({at + "charName", "is \"" + c.charName + "\", expected " + expected});
  if (!InTable(GameData::PlanetTable(), c.planet))
    out.push_back({at + "planet", "\"" + c.planet + "\" is not a planet key"});
  for (const StatRange& r : kStatRanges) {
    float v = r.get(c);
    // Only the select screen's bars read these ranges; the match plays any value.
    if (v < r.lo || v > r.hi)
      out.push_back({at + r.field, Num(v) + " is outside " + Num(r.lo) + "-" + Num(r.hi), true});
  }
  // Separate from the stat ranges above, so one value can be reported twice: an initPower of 200
  // is outside both 16-38 and 0-150.
  for (auto [name, v] : {std::pair{"initPower", c.initPower}, std::pair{"addPower", c.addPower}})
    if (v < 0 || v > kMaxPower) out.push_back({at + name, Num(v) + " is outside 0-150 and is clamped", true});
  // A swing that misses ends when the cooldown does; a shorter one would hold the fighter.
  if (c.smashCooldown < c.smashActive)
    out.push_back({at + "smashCooldown", Num(c.smashCooldown) + " is shorter than smashActive " + Num(c.smashActive)});
  if (c.ultraDuration <= 0) out.push_back({at + "ultraDuration", "must be above 0"});
  // Extra parameters are accepted; only a list that is too short is a problem, because the ultra
  // would read past its end.
  int need = UltraParamCount(id);
  if (static_cast<int>(c.ultraParams.size()) < need)
    out.push_back({at + "ultraParams", "has " + std::to_string(c.ultraParams.size()) + " values, the ultra reads " +
                                           std::to_string(need)});
}

// Checks each wave against the one before it and the sum against the icons. For waves 4, 6, 5 the
// limits are 10, 6 and 4, so the third is reported, while the sum of 15 stays within 20.
void CheckWaves(const GameplayJson& g, std::vector<DataProblem>& out) {
  int total = 0;
  int previous = 0;
  for (size_t i = 0; i < g.minigameWave.size(); ++i) {
    int w = g.minigameWave[i];
    std::string at = "gameplay.minigameWave[" + std::to_string(i) + "]";
    if (w < 1) out.push_back({at, "raises no minion"});
    // A wave can only raise the minions the wave before left hidden.
    if (w > kBonusMinions - previous)
      out.push_back({at, std::to_string(w) + " is more than the " + std::to_string(kBonusMinions - previous) +
                             " hidden minions"});
    total += w;
    // Only the wave directly before counts, so minions from earlier waves are taken to be hidden
    // again.
    previous = w;
  }
  if (g.minigameWave.empty()) out.push_back({"gameplay.minigameWave", "has no wave"});
  if (total > kBonusIcons) out.push_back({"gameplay.minigameWave", "sums to " + std::to_string(total) + ", above 20"});
  if (g.minigameLifetime <= 0) out.push_back({"gameplay.minigameLifetime", "must be above 0"});
}

}  // namespace

// Indexed by fighter id; id 9 needs the most, three. An id outside the table gives 0, which makes
// the length check pass.
int UltraParamCount(int fighterId) {
  static constexpr std::array<int, kFighters> counts = {1, 0, 1, 2, 0, 2, 2, 2, 2, 3, 0};
  return fighterId >= 0 && fighterId < kFighters ? counts[fighterId] : 0;
}

// The order of the checks is the order of the list, so a caller that stops at the first blocking
// entry shows the earliest one here.
std::vector<DataProblem> CheckGameData(const GameDataJson& d) {
  std::vector<DataProblem> out;
  if (d.build.version.empty()) out.push_back({"build.version", "is empty"});
  if (d.build.switchMode) out.push_back({"build.switchMode", "is ignored on this platform", true});
  if (d.build.psMode) out.push_back({"build.psMode", "is ignored on this platform", true});
  if (d.build.unlockSequence.size() != 8)
    out.push_back({"build.unlockSequence", "must have eight steps"});
  // Runs even when the number of steps is wrong, so bad steps are listed together with the bad
  // length.
  for (size_t i = 0; i < d.build.unlockSequence.size(); ++i) {
    const std::string& step = d.build.unlockSequence[i];
    if (step != "up" && step != "down" && step != "left" && step != "right")
      out.push_back({"build.unlockSequence[" + std::to_string(i) + "]", "\"" + step + "\" is not a direction"});
  }

  const GameplayJson& g = d.gameplay;
  for (size_t i = 0; i < g.unlockedCharacters.size(); ++i)
    if (!InTable(GameData::CharTable(), g.unlockedCharacters[i]))
      out.push_back({"gameplay.unlockedCharacters[" + std::to_string(i) + "]",
                     "\"" + g.unlockedCharacters[i] + "\" is not a fighter key"});
  for (size_t i = 0; i < g.unlockedModes.size(); ++i)
    if (!InTable(GameData::ModeTable(), g.unlockedModes[i]))
      out.push_back({"gameplay.unlockedModes[" + std::to_string(i) + "]",
                     "\"" + g.unlockedModes[i] + "\" is not a mode key"});
  // The character select draws its random names from entry 1 on.
  if (g.unlockedCharacters.empty() || g.unlockedCharacters[0] != "RANDOM")
    out.push_back({"gameplay.unlockedCharacters", "must start with \"RANDOM\""});
  if (g.minionRespawnDelay < 0) out.push_back({"gameplay.minionRespawnDelay", "is negative"});
  if (g.botBattleDelay <= 0) out.push_back({"gameplay.botBattleDelay", "must be above 0"});
  if (g.gameToTitleDelay <= 0) out.push_back({"gameplay.gameToTitleDelay", "must be above 0"});
  CheckWaves(g, out);

  // The upper end is excluded: 99.5 passes, 100 is reported.
  if (d.ball.bounceSpeedReduction < 0 || d.ball.bounceSpeedReduction >= 100)
    out.push_back({"ball.bounceSpeedReduction", Num(d.ball.bounceSpeedReduction) + " is outside 0-100"});
  if (d.minion.maxHp < 1) out.push_back({"minion.maxHp", "must be at least 1"});

  if (static_cast<int>(d.characters.size()) < kFighters)
    out.push_back({"characters", "has " + std::to_string(d.characters.size()) + " records, the game needs 11"});
  // Records beyond the eleventh are not checked, and when there are too few, those present still
  // are.
  for (int i = 0; i < std::min(static_cast<int>(d.characters.size()), kFighters); ++i)
    CheckCharacter(d.characters[i], i, out);

  if (d.totalGallery < 0) out.push_back({"totalGallery", "is negative"});
  return out;
}

// Covers every record, including ones past the eleventh: 200 becomes 150 and -5 becomes 0.
void ClampPowers(GameDataJson& d) {
  for (CharacterJson& c : d.characters) {
    c.initPower = std::clamp(c.initPower, 0.f, kMaxPower);
    c.addPower = std::clamp(c.addPower, 0.f, kMaxPower);
  }
}

std::string FormatProblem(const std::string& file, const DataProblem& p) {
  return file + ": " + p.field + ": " + p.problem;
}

}  // namespace tumbleberry
