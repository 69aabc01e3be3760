/*
 * Splits tagged text for two users with one scanner, so both agree on what counts as a tag. Scan
 * hands plain parts and colour changes to callbacks; Parse keeps a stack of open colours and
 * builds runs from them, while Strip joins the plain parts and ignores the colours.
 */
#include "engine/render/RichText.h"

namespace engine {
namespace {

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsDroppedTag(std::string_view tag) {
  return tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag == "/size" || tag.substr(0, 5) == "size=";
}

// Walks the tags of `text`, calling onText for plain parts and onColor for
// colour changes (nullptr: close the innermost colour).
template <class OnText, class OnColor>
void Scan(std::string_view text, OnText onText, OnColor onColor) {
  // `plain` marks where the text not yet handed on begins; it moves only when a known tag is
  // consumed.
  size_t i = 0, plain = 0;
  while (i < text.size()) {
    if (text[i] != '<') {
      ++i;
      continue;
    }
    size_t close = text.find('>', i);
    // With no '>' left, nothing further can be a tag, so the rest goes out as plain text.
    if (close == std::string_view::npos) break;
    std::string_view tag = text.substr(i + 1, close - i - 1);
    Color c;
    bool known = true;
    if (tag.substr(0, 6) == "color=") {
      std::string_view v = tag.substr(6);
      if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
      known = RichText::ParseColor(v, c);
    } else {
      known = tag == "/color" || IsDroppedTag(tag);
    }
    if (!known) {
      // Step past the '<' alone, since a real tag may begin before that '>': in "a<b <i>" the
      // first try reads "b <i" and fails, then <i> is found.
      ++i;
      continue;
    }
    onText(text.substr(plain, i - plain));
    if (tag == "/color") onColor(nullptr);
    else if (tag.substr(0, 6) == "color=") onColor(&c);
    i = plain = close + 1;
  }
  onText(text.substr(plain));
}

}  // namespace

bool RichText::ParseColor(std::string_view v, Color& out) {
  struct Named {
    const char* name;
    Color c;
  } static const names[] = {
      {"white", {1, 1, 1, 1}},        {"black", {0, 0, 0, 1}},   {"red", {1, 0, 0, 1}},
      {"green", {0, 1, 0, 1}},        {"blue", {0, 0, 1, 1}},    {"yellow", {1, 235 / 255.f, 4 / 255.f, 1}},
      {"cyan", {0, 1, 1, 1}},         {"magenta", {1, 0, 1, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},
      {"orange", {1, 165 / 255.f, 0, 1}},
  };
  for (auto& n : names)
    if (v == n.name) {
      out = n.c;
      return true;
    }
  if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return false;
  // Alpha starts at 255 because the short form never writes it: "#FF8000" gives 255, 128, 0, 255.
  int ch[4] = {255, 255, 255, 255};
  for (size_t k = 0; k * 2 + 1 < v.size(); ++k) {
    int hi = Hex(v[1 + 2 * k]), lo = Hex(v[2 + 2 * k]);
    if (hi < 0 || lo < 0) return false;
    ch[k] = hi * 16 + lo;
  }
  out = Color::Rgb255(ch[0], ch[1], ch[2], ch[3]);
  return true;
}

void RichText::Parse(std::string_view text, Color base, std::vector<TextRun>& out) {
  out.clear();
  std::vector<Color> stack;
  auto colour = [&] {
    if (stack.empty()) return base;
    Color c = stack.back();
    c.a *= base.a;  // the text's own alpha fades tagged runs too
    return c;
  };
  Scan(
      text,
      [&](std::string_view part) {
        if (part.empty()) return;
        Color c = colour();
        // Dropped tags cut the text without changing its colour, so equal neighbours are merged:
        // "a<b>b</b>" becomes the single run "ab".
        if (!out.empty() && out.back().color == c) out.back().text.append(part);
        else out.push_back({std::string(part), c});
      },
      [&](const Color* c) {
        if (c) stack.push_back(*c);
        else if (!stack.empty()) stack.pop_back();
      });
}

std::string RichText::Strip(std::string_view text) {
  std::string out;
  Scan(text, [&](std::string_view part) { out.append(part); }, [](const Color*) {});
  return out;
}

}  // namespace engine
