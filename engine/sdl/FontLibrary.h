#pragma once
// Fonts by family name, found through fontconfig and opened with SDL_ttf at
// the pixel sizes texts need. A family that cannot be found falls back to
// what fontconfig offers instead, and is logged once.
#include <SDL_ttf.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

namespace engine {

class FontLibrary {
 public:
  FontLibrary() = default;
  ~FontLibrary() { Clear(); }
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // An open font `px` pixels high (em size), stroked by `outline` pixels when
  // > 0; nullptr when no font file can be opened. Owned by the library.
  TTF_Font* Get(const std::string& family, bool bold, int px, int outline);
  // The font file and face index fontconfig picks for a family; false when none.
  static bool Resolve(const std::string& family, bool bold, std::string& file, int& index, bool& boldFace);
  void Clear();

 private:
  struct FaceFile {
    std::string file;
    int index = 0;
    bool boldFace = false;
    bool found = false;
  };
  const FaceFile& Face(const std::string& family, bool bold);

  std::map<std::pair<std::string, bool>, FaceFile> faces_;
  std::map<std::tuple<std::string, bool, int, int>, TTF_Font*> fonts_;
};

}  // namespace engine
