#pragma once
// The gallery's list of pictures in the current language.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/res/JsonRecord.h"

namespace tumbleberry {

struct GalleryProperties {
  int no = 0;
  std::string title;
  std::string author;
  std::vector<std::string> tags;
};
ENGINE_JSON_FIELDS(GalleryProperties, no, title, author, tags)

struct Gallery_Data {
  std::vector<GalleryProperties> gallery;
};
ENGINE_JSON_FIELDS(Gallery_Data, gallery)

class GalleryData : public engine::Component {
 public:
  static constexpr int LOCKED = 0;
  static constexpr int NEW = 1;
  static constexpr int SEEN = 2;
  static constexpr const char* ANY = "ANY";
  static constexpr std::array<const char*, 10> tags = {"ORLAN", "PELKA",   "VORDAK", "MIPSY",  "TAVIK",
                                                       "GRUMOLD", "SENNO", "LIRRA",  "BRASKO", "FELISE"};

  static inline GalleryData* instance = nullptr;

  std::string fileName = "gallery_data";
  Gallery_Data data;

  void Awake() override;
  void OnDestroy() override;

  // Reads the gallery file of the saved language.
  void loadGalleryData();
  // Unlocks every picture whose tags the arcade wins satisfy, reports the
  // full gallery, and saves the record.
  void checkUnlock();
  // Some fighter has finished the arcade ladder.
  bool checkAny() const;
  // `tag` names a fighter who has finished the arcade ladder.
  bool checkTag(const std::string& tag) const;
  void CheckGalleryAchievement();
};

}  // namespace tumbleberry
