#pragma once
// The registry of fighter templates, made once in the first scene and kept for
// the whole run: one template per fighter id 0-10 and the two smash-slash
// effects (purple, yellow) a swing leaves at the fighter.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace engine {
class Runtime;
}

namespace tumbleberry {

struct CharacterJson;

class AssetManager : public engine::Component {
 public:
  static inline AssetManager* instance = nullptr;
  static constexpr int CHARCOUNT = 11;
  // Seconds a slash effect stays on screen.
  static constexpr float SLASHLIFETIME = 0.25f;

  std::vector<engine::Template> charPres;      // by fighter id
  std::array<engine::Template, 2> slashPres;   // by team index

  void Awake() override;
  void OnDestroy() override;

  // The template of fighter `charId`; any id outside 0-10 gives KORVAN's (10).
  const engine::Template& GetCharPre(int charId) const;
  // The slash effect of the purple (team id 1) or yellow side.
  const engine::Template& GetSlashPre(int teamId) const;

  // The registry of the current runtime, made (and kept across scenes) on first use.
  static AssetManager& Ensure(engine::Runtime& rt);

  // Name stem of a fighter's art ("orlan" ... "korvan").
  static std::string ArtName(int charId);

 private:
  void MakeTemplates();
};

}  // namespace tumbleberry
