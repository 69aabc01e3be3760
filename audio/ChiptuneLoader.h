#pragma once
// The chiptune match themes of the fighters, by resource path. Kept for the whole run.
#include <array>
#include <string>

#include "engine/core/Component.h"

namespace tumbleberry {

class ChiptuneLoader : public engine::Component {
 public:
  static inline ChiptuneLoader* instance = nullptr;

  std::array<std::string, 11> character = {"Orlan", "Pelka", "Vordak", "Mipsy",  "Tavik", "Grumold",
                                           "Senno", "Lirra", "Brasko", "Felise", "Korvan"};
  std::string Pre = "VNTR - ";
  std::string normalPost = " BIASA CHIP";
  std::string fastPost = " FAST CHIP";

  void Awake() override;
  void OnDestroy() override;

  std::string LoadNormal(int id) const;
  std::string LoadFast(int id) const;

  static constexpr const char* FOLDER = "sounds/bgm character/bgm chiptune/";
};

}  // namespace tumbleberry
