/*
 * Caches fonts in two layers: faces_ remembers which file serves a family and weight, and fonts_
 * holds the opened font for each size and outline. Get answers from fonts_ when it can, and
 * otherwise goes through Face, which calls Resolve just once per family and weight. Each request
 * takes the next value of asked_, and those stamps decide which font is closed when room is
 * needed.
 */
#include "engine/sdl/FontLibrary.h"

#include <fontconfig/fontconfig.h>

#include "engine/core/Log.h"

namespace engine {

bool FontLibrary::Resolve(const std::string& family, bool bold, std::string& file, int& index, bool& boldFace) {
  // The process-wide configuration, loaded once and kept for the run.
  static FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return false;
  FcPattern* pat = FcPatternCreate();
  FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
  // FcFontMatch expects a pattern that has been through both substitutions: the configuration's
  // rules, then the defaults for whatever is still unset.
  FcConfigSubstitute(config, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result;
  FcPattern* match = FcFontMatch(config, pat, &result);
  FcPatternDestroy(pat);
  if (!match) return false;
  FcChar8* path = nullptr;
  bool ok = FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path;
  if (ok) {
    // `path` points into `match`, so the text is copied before the pattern is destroyed below.
    file = reinterpret_cast<const char*>(path);
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    // Tells Get whether the file is already heavy enough, as fontconfig may offer a regular face
    // for a bold request.
    boldFace = weight >= FC_WEIGHT_DEMIBOLD;
    FcChar8* got = nullptr;
    if (FcPatternGetString(match, FC_FAMILY, 0, &got) == FcResultMatch && got &&
        family != reinterpret_cast<const char*>(got))
      Log("font " + family + " not installed, using " + reinterpret_cast<const char*>(got));
  }
  FcPatternDestroy(match);
  return ok;
}

const FontLibrary::FaceFile& FontLibrary::Face(const std::string& family, bool bold) {
  auto key = std::make_pair(family, bold);
  auto it = faces_.find(key);
  if (it != faces_.end()) return it->second;
  FaceFile f;
  f.found = Resolve(family, bold, f.file, f.index, f.boldFace);
  if (!f.found) Log("font " + family + ": no font file found, its texts will not show");
  // The reference stays valid as more faces are added, because std::map does not move its
  // elements.
  return faces_.emplace(key, f).first->second;
}

TTF_Font* FontLibrary::Get(const std::string& family, bool bold, int px, int outline) {
  // The outline is part of the key because it is set on the font object itself, so stroked and
  // plain text cannot share one.
  auto key = std::make_tuple(family, bold, px, outline);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) {
    it->second.lastAsked = ++asked_;
    return it->second.font;
  }
  const FaceFile& face = Face(family, bold);
  TTF_Font* font = nullptr;
  if (face.found) {
    font = TTF_OpenFontIndex(face.file.c_str(), px, face.index);
    if (!font) Log("font " + face.file + ": " + TTF_GetError());
  }
  if (font) {
    // Emboldens artificially only when the face is not bold, or the strokes would be thickened
    // twice.
    if (bold && !face.boldFace) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    if (outline > 0) TTF_SetFontOutline(font, outline);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  }
  // Room is made before the new entry goes in, so the font about to be returned cannot be the one
  // closed.
  if (font && fonts_.size() >= kMaxOpen) CloseLeastRecent();
  fonts_[key] = {font, ++asked_};  // failures are remembered too, so they are tried once
  return font;
}

// Passes over entries without a font: closing them would free nothing and would forget that
// opening failed.
void FontLibrary::CloseLeastRecent() {
  auto oldest = fonts_.end();
  for (auto it = fonts_.begin(); it != fonts_.end(); ++it)
    if (it->second.font && (oldest == fonts_.end() || it->second.lastAsked < oldest->second.lastAsked)) oldest = it;
  if (oldest == fonts_.end()) return;
  TTF_CloseFont(oldest->second.font);
  fonts_.erase(oldest);
}

// Pointers handed out by Get dangle after this. faces_ is kept, so fonts can be reopened without
// asking fontconfig again.
void FontLibrary::Clear() {
  for (auto& [k, f] : fonts_)
    if (f.font) TTF_CloseFont(f.font);
  fonts_.clear();
}

}  // namespace engine
