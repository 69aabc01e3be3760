#pragma once
// Fonts by family name, found through fontconfig and opened with SDL_ttf at
// the pixel sizes texts need. A family that cannot be found falls back to
// what fontconfig offers instead, and is logged once.
#include <SDL_ttf.h>

#include <cstdint>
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

  // Fonts kept open at most. Each open size holds its own copy of the face's
  // tables (a megabyte for a CJK face) and a text that grows or shrinks on
  // screen asks for a new size every few frames; the least recently asked
  // for is closed first. A text's layout asks for four at the most.
  static constexpr size_t kMaxOpen = 12;

  // An open font `px` pixels high (em size), stroked by `outline` pixels when
  // > 0; nullptr when no font file can be opened. Owned by the library, and
  // open until kMaxOpen others have been asked for since.
  TTF_Font* Get(const std::string& family, bool bold, int px, int outline);
  size_t openFonts() const { return fonts_.size(); }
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
  struct Open {
    TTF_Font* font = nullptr;  // nullptr: it could not be opened, not tried again
    uint64_t lastAsked = 0;
  };
  void CloseLeastRecent();

  std::map<std::tuple<std::string, bool, int, int>, Open> fonts_;
  uint64_t asked_ = 0;
};

}  // namespace engine
