#pragma once
// The standard match themes of the fighters, by resource path. Kept for the whole run.
#include <array>
#include <string>

#include "engine/core/Component.h"

namespace tumbleberry {

class BGMLoader : public engine::Component {
 public:
  static inline BGMLoader* instance = nullptr;

  // Track name of each fighter id 0-10.
  std::array<std::string, 11> character = {"Orlan", "Pelka", "Vordak", "Mipsy",  "Tavik", "Grumold",
                                           "Senno", "Lirra", "Brasko", "Felise", "Korvan"};
  std::string Pre = "VNTR - ";
  std::string normal = " BIASA";
  std::string fast = " FAST";

  void Awake() override;
  void OnDestroy() override;

  // Resource paths of fighter `id`'s themes; ids outside 0-10 use KORVAN's.
  std::string LoadNormal(int id) const;
  std::string LoadFast(int id) const;

  static constexpr const char* FOLDER = "sounds/bgm character/final bgm/";
};

// The entry of fighter `id` in a loader's name list; ids outside it use the last (KORVAN).
const std::string& TrackName(const std::array<std::string, 11>& names, int id);

}  // namespace tumbleberry
