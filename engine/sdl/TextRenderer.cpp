/*
 * Draws styled text as textured quads, laying each text out once and keeping the result between
 * frames. Prepare and Draw both go through Find, which hands back a cached layout or has Build
 * make one: the text is cut into tokens, wrapped into lines, merged into segments and rasterised
 * as white textures. Draw then scales, aligns and colours those pieces inside the item's quad.
 * Both stamp the layout with the current frame, and EndFrame, due after the frame's last draw,
 * uses that stamp to decide which layouts to give up.
 */
#include "engine/sdl/TextRenderer.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/render/RichText.h"
#include "engine/render/Text.h"
#include "engine/sdl/SdlQuad.h"

namespace engine {
namespace {

// Decodes one UTF-8 code point at s[i], advancing i; bad bytes read as themselves.
uint32_t NextCodePoint(const std::string& s, size_t& i) {
  // The lead byte gives the count of continuation bytes and the mask for its own payload bits. E0
  // B8 81 has extra = 2 and mask 0x0F, so cp goes 0, 0x38, 0xE01. A sequence cut off by the end of
  // the string stops there.
  unsigned char c = static_cast<unsigned char>(s[i]);
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
  ++i;
  for (int k = 0; k < extra && i < s.size(); ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
  return cp;
}

bool IsArabic(uint32_t cp) {
  return (cp >= 0x0600 && cp <= 0x06FF) || (cp >= 0x0750 && cp <= 0x077F) || (cp >= 0xFB50 && cp <= 0xFDFF) ||
         (cp >= 0xFE70 && cp <= 0xFEFF);
}
bool IsThai(uint32_t cp) { return cp >= 0x0E00 && cp <= 0x0E7F; }
// Marks and digits that script fonts carry beside their letters (an Arabic
// face has "-", "." and "0"-"9" but no Latin letters).
bool IsAsciiNeutral(uint32_t cp) { return cp > ' ' && cp < 0x7F && !std::isalpha(static_cast<int>(cp)); }
// Thai vowel and tone marks sit on the letter before them and never start a line.
bool IsThaiMark(uint32_t cp) { return cp == 0x0E31 || (cp >= 0x0E34 && cp <= 0x0E3A) || (cp >= 0x0E47 && cp <= 0x0E4E); }
// Scripts written without spaces: a line may break before any of their characters.
bool BreaksAnywhere(uint32_t cp) { return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) || IsThai(cp); }

// Smallest unit wrapping moves as a whole. `run` indexes the colour runs in Build and `face` its
// font arrays; `alone` marks a character that lines may break around, and `width` is in rasterised
// pixels.
struct Token {
  std::string text;
  int run = 0;
  int face = 0;  // 0: the text's font, 1: the fallback for characters it lacks
  bool space = false, newline = false, alone = false;
  float width = 0;
};

// The negative red marks a run without a colour tag: Build tests r >= 0, and Draw gives such
// pieces the item's own colour.
constexpr Color kUntagged{-1, -1, -1, 1};

}  // namespace

// Textures are destroyed through `textures`, which lists each once; pieces only borrow them, and a
// shadow piece shares its texture with the fill or outline it copies.
void TextRenderer::Free(Layout& l) {
  for (SDL_Texture* t : l.textures) SDL_DestroyTexture(t);
  l.textures.clear();
  l.pieces.clear();
  l.bytes = 0;
}

size_t TextRenderer::textureBytes() const {
  size_t bytes = 0;
  for (const auto& [key, layout] : cache_) bytes += layout.bytes;
  return bytes;
}

void TextRenderer::Clear() {
  for (auto& [k, l] : cache_) Free(l);
  cache_.clear();
  fonts_.Clear();
}

// Trims layouts not used this frame, least recently used first, until they fit in kIdleBytes.
// Those used this frame are neither counted nor dropped, however large.
void TextRenderer::DropIdleBeyondBudget() {
  size_t idle = 0;
  for (const auto& [key, l] : cache_)
    if (l.lastUsed != frame_) idle += l.bytes;
  if (idle <= kIdleBytes) return;
  std::vector<decltype(cache_)::iterator> unused;
  for (auto it = cache_.begin(); it != cache_.end(); ++it)
    if (it->second.lastUsed != frame_) unused.push_back(it);
  std::sort(unused.begin(), unused.end(), [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
  for (auto it : unused) {
    if (idle <= kIdleBytes) break;
    idle -= it->second.bytes;
    Free(it->second);
    cache_.erase(it);
  }
}

// The budget check must come before the frame counter grows, or everything just drawn would count
// as idle. Every 60th frame, layouts unused for more than 300 frames go too: one last used in
// frame 100 survives the look at 360 and goes at 420.
void TextRenderer::EndFrame() {
  DropIdleBeyondBudget();
  ++frame_;
  if (frame_ % 60 != 0) return;
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (frame_ - it->second.lastUsed > 300) {
      Free(it->second);
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

// Rasterises in white so one texture can be tinted with whatever colour Draw picks. The caller
// owns the result; null means there is nothing to draw for this string.
SDL_Texture* TextRenderer::Render(TTF_Font* font, const std::string& s, int& w, int& h) {
  SDL_Surface* surf = TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surf) return nullptr;
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, surf);
  w = surf->w;
  h = surf->h;
  SDL_FreeSurface(surf);
  if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  return tex;
}

// The key holds what shapes the layout, not the item, outline or shadow colours, which Draw reads
// afresh, so a colour change rebuilds nothing. The box width counts only for wrapped text, rounded
// so tiny changes in size share a layout. Don't keep the returned pointer: EndFrame and Clear
// erase entries.
TextRenderer::Layout* TextRenderer::Find(const Text& t, float pxScale, float boxWidth) {
  key_.clear();
  key_ += t.text;
  key_ += '\x1f';
  key_ += t.font;
  char buf[160];
  std::snprintf(buf, sizeof buf, "|%d|%g|%g|%d|%g|%d|%d|%d|%g|%g|%g", t.bold, t.fontSize, t.lineSpacing, t.wrap,
                t.wrap ? std::round(boxWidth) : 0.f, t.horizontalAlign(), t.rightToLeft, t.richText, t.outlineSize,
                t.hasShadow() ? t.shadowOffset.x : 0.f, t.hasShadow() ? t.shadowOffset.y : 0.f);
  key_ += buf;
  auto it = cache_.find(key_);
  if (it != cache_.end()) {
    // A layout built at scale 2 serves scales from 1.2 to 2.5; Draw stretches its textures to fit.
    Layout& l = it->second;
    // Re-rasterise only when drawn much larger (or much smaller) than it was built for.
    if (pxScale <= l.pxScale * 1.25f && pxScale >= l.pxScale * 0.6f) return &l;
    // Build appends to the textures, pieces and byte count, so the old ones must go first.
    Free(l);
    if (!Build(t, pxScale, boxWidth, l)) return nullptr;
    return &l;
  }
  Layout l;
  if (!Build(t, pxScale, boxWidth, l)) {
    Free(l);
    return nullptr;
  }
  return &cache_.emplace(key_, std::move(l)).first->second;
}

// Fills `out`, which must hold no pieces yet, with positions in pixels at `pxScale`, y growing
// downwards. Only a missing main font makes it fail; without the outline or general font, just
// what they would add is left out.
bool TextRenderer::Build(const Text& t, float pxScale, float boxWidth, Layout& out) {
  out.pxScale = pxScale;
  int px = std::max(1, static_cast<int>(std::lround(t.fontSize * pxScale)));
  // A requested outline is at least one pixel wide: 0.2 at scale 1.5 rounds to 0 and is raised to
  // 1.
  int outline = t.outlineSize > 0 ? std::max(1, static_cast<int>(std::lround(t.outlineSize * pxScale))) : 0;
  TTF_Font* font = fonts_.Get(t.font, t.bold, px, 0);
  TTF_Font* stroke = outline ? fonts_.Get(t.font, t.bold, px, outline) : nullptr;
  if (!font) return false;
  // Script fonts may lack Latin letters and digits (Thai has no "1"): those come from a general font.
  const char* fallbackFamily = t.font == "Noto Sans" ? "Noto Sans CJK JP" : "Noto Sans";
  TTF_Font* faces[2] = {font, fonts_.Get(fallbackFamily, t.bold, px, 0)};
  TTF_Font* strokeFaces[2] = {stroke, outline ? fonts_.Get(fallbackFamily, t.bold, px, outline) : nullptr};

  bool arabic = false, thai = false;
  for (size_t i = 0; i < t.text.size();) {
    uint32_t cp = NextCodePoint(t.text, i);
    arabic |= IsArabic(cp);
    thai |= IsThai(cp);
  }
  // Arabic letters anywhere make the whole text right-to-left, even with the flag off.
  bool rtl = arabic || t.rightToLeft;
  // Script and direction affect shaping, so they are set before anything is measured or rendered,
  // and alike on the fill and outline fonts so that their glyphs match.
  for (TTF_Font* f : {font, stroke}) {
    if (!f) continue;
    TTF_SetFontScriptName(f, arabic ? "Arab" : thai ? "Thai" : "Zzzz");
    TTF_SetFontDirection(f, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  }
  // The general font stays left-to-right even in right-to-left text, so Latin words and numbers
  // keep their reading order.
  for (TTF_Font* f : {faces[1], strokeFaces[1]}) {
    if (!f) continue;
    TTF_SetFontScriptName(f, "Zzzz");
    TTF_SetFontDirection(f, TTF_DIRECTION_LTR);
  }
  // Picks the general font only when the main one lacks the character and the general one has it.
  // If neither does, the main font draws its own missing-glyph mark.
  auto faceOf = [&](uint32_t cp) {
    if (cp == ' ' || cp == '\n' || !faces[1] || TTF_GlyphIsProvided32(font, cp)) return 0;
    return TTF_GlyphIsProvided32(faces[1], cp) ? 1 : 0;
  };

  std::vector<TextRun> runs;
  if (t.richText) RichText::Parse(t.text, kUntagged, runs);
  else runs.push_back({t.text, kUntagged});

  // Tokens: words, single spaces, line breaks, and single characters of scripts without spaces.
  std::vector<Token> tokens;
  for (size_t r = 0; r < runs.size(); ++r) {
    const std::string& s = runs[r].text;
    for (size_t i = 0; i < s.size();) {
      size_t start = i;
      uint32_t cp = NextCodePoint(s, i);
      bool space = cp == ' ', nl = cp == '\n', alone = BreaksAnywhere(cp);
      int face = faceOf(cp);
      const Token* last = tokens.empty() ? nullptr : &tokens.back();
      // Inside a word set in the general font, a hyphen or digit stays in that
      // font: the script font's own would sit on another baseline.
      if (face == 0 && last && last->face == 1 && !last->space && !last->newline && IsAsciiNeutral(cp) &&
          TTF_GlyphIsProvided32(faces[1], cp))
        face = 1;
      // A token never spans two runs, since each is drawn in its run's colour. A Thai mark joins
      // the token before it even when that stands alone or uses the other font, so wrapping cannot
      // part them.
      bool join = last && last->run == static_cast<int>(r) && !space && !nl && !last->space && !last->newline &&
                  (IsThaiMark(cp) || (!alone && !last->alone && last->face == face));
      if (join) tokens.back().text.append(s, start, i - start);
      else tokens.push_back({s.substr(start, i - start), static_cast<int>(r), face, space, nl, alone, 0});
    }
  }
  auto measure = [&](const std::string& s, int face) {
    int w = 0, h = 0;
    TTF_SizeUTF8(faces[face], s.c_str(), &w, &h);
    return static_cast<float>(w);
  };
  for (auto& tok : tokens)
    if (!tok.newline) tok.width = measure(tok.text, tok.face);

  // Greedy wrapping at the box width.
  float maxW = t.wrap && boxWidth > 0 ? boxWidth * pxScale : 1e30f;
  // Starting with one line keeps lines.back() valid and gives even an empty text a width entry for
  // the maximum taken below.
  std::vector<std::vector<Token>> lines(1);
  float lineW = 0;
  for (auto& tok : tokens) {
    if (tok.newline) {
      lines.emplace_back();
      lineW = 0;
      continue;
    }
    // This also drops spaces that follow an explicit line break; only the first line keeps its
    // indent.
    if (tok.space && lines.back().empty() && lines.size() > 1) continue;  // no leading space after a wrap
    // With 100 pixels to fill, widths 60, 5 (a space) and 40 reach 105, so the last word moves
    // down and the space is dropped. A word wider than the box is not split: on an empty line it
    // stays and overflows.
    if (!tok.space && lineW + tok.width > maxW && !lines.back().empty()) {
      while (!lines.back().empty() && lines.back().back().space) lines.back().pop_back();
      lines.emplace_back();
      lineW = 0;
    }
    lines.back().push_back(tok);
    lineW += tok.width;
  }

  float skip = TTF_FontLineSkip(font) * t.lineSpacing;
  float fontH = static_cast<float>(TTF_FontHeight(font));
  struct Seg {
    std::string text;
    int run, face;
    float x, w;
  };
  std::vector<std::vector<Seg>> segLines;
  std::vector<float> widths;
  for (auto& line : lines) {
    while (!line.empty() && line.back().space) line.pop_back();
    std::vector<Seg> segs;
    for (auto& tok : line) {
      // Spaces join either neighbour so a line is cut into as few pieces as possible.
      if (!segs.empty() && segs.back().run == tok.run && (segs.back().face == tok.face || tok.space))
        segs.back().text += tok.text;
      else segs.push_back({tok.text, tok.run, tok.face, 0, 0});
    }
    float w = 0;
    // Segments are measured again after merging, as kerning and shaping can make joined text
    // differ from the sum of its tokens.
    for (auto& s : segs) w += (s.w = measure(s.text, s.face));
    // Right-to-left lines run their colour runs from the right.
    float x = rtl ? w : 0;
    // Segments 30 and 50 wide in a right-to-left line start at x = 50 and x = 0, so the first one
    // read is rightmost.
    for (auto& s : segs) {
      if (rtl) x -= s.w;
      s.x = x;
      if (!rtl) x += s.w;
    }
    widths.push_back(w);
    segLines.push_back(std::move(segs));
  }
  out.width = *std::max_element(widths.begin(), widths.end());
  // Line spacing applies between lines only: three lines with a skip of 40 and a font height of 36
  // make 116.
  out.height = (segLines.size() - 1) * skip + fontH;

  std::vector<Piece> fills, strokes;
  int h = t.horizontalAlign();
  for (size_t li = 0; li < segLines.size(); ++li) {
    // Lines are aligned against the widest line here; Draw places the whole block within the box.
    float lx = h == 0 ? 0 : h == 1 ? (out.width - widths[li]) * 0.5f : out.width - widths[li];
    float ly = li * skip;
    for (auto& s : segLines[li]) {
      if (s.text.empty()) continue;
      const Color& rc = runs[static_cast<size_t>(s.run)].color;
      bool tagged = rc.r >= 0;
      int w = 0, hh = 0;
      if (SDL_Texture* tex = Render(faces[s.face], s.text, w, hh)) {
        out.textures.push_back(tex);
        out.bytes += static_cast<size_t>(w) * hh * 4;
        fills.push_back({tex, lx + s.x, ly, float(w), float(hh), Layer::Fill, tagged, rc});
      }
      if (TTF_Font* sf = strokeFaces[s.face]) {
        if (SDL_Texture* tex = Render(sf, s.text, w, hh)) {
          out.textures.push_back(tex);
          out.bytes += static_cast<size_t>(w) * hh * 4;
          // The outlined glyphs reach `outline` pixels further on each side, so the piece starts
          // that much further left and up to stay centred on its fill.
          strokes.push_back({tex, lx + s.x - outline, ly - outline, float(w), float(hh), Layer::Outline, false, {}});
        }
      }
    }
  }
  // Piece order is drawing order: shadows, then outlines, then fills, so no segment's outline
  // covers a neighbour's letters.
  if (t.hasShadow()) {
    Vec2 off{t.shadowOffset.x * pxScale, -t.shadowOffset.y * pxScale};  // canvas y is up
    for (const auto* group : {&strokes, &fills})
      for (Piece p : *group) {
        p.x += off.x;
        p.y += off.y;
        p.layer = Layer::Shadow;
        p.tagged = false;
        out.pieces.push_back(p);
      }
  }
  out.pieces.insert(out.pieces.end(), strokes.begin(), strokes.end());
  out.pieces.insert(out.pieces.end(), fills.begin(), fills.end());
  return true;
}

// Builds the layout ahead of Draw and marks it used. The box width must be worked out as in Draw,
// or wrapped text would get a different key and be laid out twice.
void TextRenderer::Prepare(const DrawItem& item, const Letterbox& box) {
  float pxScale = item.textScale * box.scale;
  if (!item.text || pxScale <= 0) return;
  float bw = (box.ViewToWindow(item.quad[1]) - box.ViewToWindow(item.quad[0])).Length();
  if (Layout* l = Find(*item.text, pxScale, bw / pxScale)) l->lastUsed = frame_;
}

void TextRenderer::Draw(const DrawItem& item, const Letterbox& box, const SDL_FRect& clip) {
  if (!item.text) return;
  const Text& t = *item.text;
  Vec2 q0 = box.ViewToWindow(item.quad[0]);
  Vec2 top = box.ViewToWindow(item.quad[1]) - q0, left = box.ViewToWindow(item.quad[3]) - q0;
  float bw = top.Length(), bh = left.Length();
  float pxScale = item.textScale * box.scale;
  if (pxScale <= 0) return;
  // Unit vectors along the quad's top and left edges let text follow a rotated item; a side with
  // almost no length falls back to the window axis.
  Vec2 ex = bw > 1e-3f ? top / bw : Vec2{1, 0};
  Vec2 ey = bh > 1e-3f ? left / bh : Vec2{0, 1};
  Layout* l = Find(t, pxScale, bw / pxScale);
  if (!l) return;
  l->lastUsed = frame_;
  // Bridges the scale built for and the one drawn at: a layout 100 wide built at 2 and drawn at
  // 2.5 has k = 1.25 and covers 125 pixels.
  float k = pxScale / l->pxScale;
  float bwL = l->width * k, bhL = l->height * k;
  int ha = t.horizontalAlign(), va = t.verticalAlign();
  // The offset turns negative when centred text is larger than its box, so it spills over equally
  // on both sides.
  float hx = ha == 0 ? 0 : ha == 1 ? (bw - bwL) * 0.5f : bw - bwL;
  float vy = va == 0 ? 0 : va == 1 ? (bh - bhL) * 0.5f : bh - bhL;
  float alpha = item.color.a;
  for (const Piece& p : l->pieces) {
    Color c = p.layer == Layer::Shadow    ? t.shadowColor
              : p.layer == Layer::Outline ? t.outlineColor
              : p.tagged                  ? p.tag
                                          : item.color;
    // An untagged fill already carries the item's alpha; the other colours are multiplied by it so
    // the whole text fades together. A shadow of 0.5 on an item at 0.4 is drawn at 0.2.
    if (p.layer != Layer::Fill || p.tagged) c.a *= alpha;
    if (c.a <= 0) continue;
    float x = hx + p.x * k, y = vy + p.y * k, w = p.w * k, h = p.h * k;
    Vec2 corners[4] = {q0 + ex * x + ey * y, q0 + ex * (x + w) + ey * y, q0 + ex * (x + w) + ey * (y + h),
                       q0 + ex * x + ey * (y + h)};
    DrawSdlQuad(renderer_, p.texture, corners, {}, c, clip);
  }
}

}  // namespace engine
