/*
 * Loads four text files for each language and collects every problem as a line of text instead of
 * stopping at the first. A file that loads is passed to the check for its kind, and one that does
 * not adds its load error and skips that check. The English text file is checked first and then
 * serves as the yardstick for the list lengths of the other languages. One reporter per language
 * carries the name of the file being checked, so loading a file must come before reporting on it.
 */
#include "persist/TextCheck.h"

#include <algorithm>
#include <map>

#include "data/GameData.h"
#include "engine/res/JsonRecord.h"
#include "persist/GalleryData.h"
#include "persist/CreditTextJson.h"
#include "persist/TextData.h"

namespace tumbleberry {
namespace {

// The least number of entries in the prologue, epilogue, winQuote and character lists; longer
// lists pass.
constexpr size_t kFighters = 11;
constexpr size_t kRivalPairs = 5;

// Entries the screens index, at the least.
const std::map<std::string, size_t> kMinimumEntries = {
    {"stage", 7},    {"mode", 7},     {"button", 6}, {"selectBGM", 2}, {"team", 3},
    {"bonus", 3},    {"options", 8},  {"mainmenu", 6}, {"battlesetting", 4}, {"cleartext", 4},
    {"charselect", 5},
};

struct Reporter {
  std::string file;
  std::vector<std::string>& out;
  void operator()(const std::string& field, const std::string& problem) const {
    out.push_back(file + ": " + field + ": " + problem);
  }
};

template <class T>
bool Load(const std::string& path, T& record, std::vector<std::string>& out, Reporter& report) {
  // Set before anything can be reported, so that the missing keys below and the later checks name
  // this file.
  report.file = ResourceFileName(path);
  std::string error;
  std::vector<std::string> missing;
  if (!engine::LoadRecord(path, record, error, &missing)) {
    // The loader's message goes out as it is, without the reporter's file and field prefix.
    out.push_back(error);
    return false;
  }
  // Missing keys do not fail the load. The caller still checks the rest, so a missing key can
  // bring a second line if its field is left empty.
  for (const std::string& key : missing) report(key, "missing");
  return true;
}

void CheckLists(const std::string& field, const std::vector<TextList>& lists, size_t need, const Reporter& report) {
  if (lists.size() < need)
    report(field, "has " + std::to_string(lists.size()) + " entries, needs " + std::to_string(need));
  // Runs over the entries that exist, even when there are too few. The separate empty() test is
  // needed because any_of is false for an empty list.
  for (size_t i = 0; i < lists.size(); ++i)
    if (lists[i].texts.empty() ||
        std::any_of(lists[i].texts.begin(), lists[i].texts.end(), [](const std::string& s) { return s.empty(); }))
      report(field + "[" + std::to_string(i) + "].texts", "is empty or has an empty line");
}

void CheckCount(const std::string& field, size_t have, size_t need, const Reporter& report) {
  if (have < need) report(field, "has " + std::to_string(have) + " entries, needs " + std::to_string(need));
}

using StringList = std::vector<std::string> TextDataJson::*;

// The plain lists the screens index, by key.
const std::vector<std::pair<std::string, StringList>> kStringLists = {
    {"mainmenu", &TextDataJson::mainmenu},   {"battlesetting", &TextDataJson::battlesetting},
    {"button", &TextDataJson::button},       {"matchmenu", &TextDataJson::matchmenu},
    {"options", &TextDataJson::options},     {"cleartext", &TextDataJson::cleartext},
    {"bonus", &TextDataJson::bonus},         {"stage", &TextDataJson::stage},
    {"mode", &TextDataJson::mode},           {"team", &TextDataJson::team},
    {"selectBGM", &TextDataJson::selectBGM}, {"SwitchExpoText", &TextDataJson::SwitchExpoText},
    {"level", &TextDataJson::level},         {"charselect", &TextDataJson::charselect}};

// Lists indexed by the screens: the fixed minimum, and no fewer than English has.
void CheckTextData(const TextDataJson& d, const TextDataJson* english, const Reporter& report) {
  for (const auto& [field, member] : kStringLists) {
    const std::vector<std::string>& list = d.*member;
    auto min = kMinimumEntries.find(field);
    // "matchmenu", "SwitchExpoText" and "level" have no fixed minimum, so in English any length
    // passes for them.
    size_t need = min == kMinimumEntries.end() ? 0 : min->second;
    // With a minimum of 7 for "stage" and 9 English entries, a translation needs 9, and one with 8
    // is reported. If English has only 6, the need stays 7.
    if (english) need = std::max(need, ((*english).*member).size());
    CheckCount(field, list.size(), need, report);
    for (size_t k = 0; k < list.size(); ++k)
      if (list[k].empty()) report(field + "[" + std::to_string(k) + "]", "is empty");
  }
  for (auto [field, value] : {std::pair<const char*, const std::string*>{"title", &d.title},
                              {"bonusStage", &d.bonusStage},
                              {"hitminion", &d.hitminion},
                              {"BotFightText", &d.BotFightText}})
    if (value->empty()) report(field, "is empty");
  CheckLists("prologue", d.prologue, kFighters, report);
  CheckLists("epilogue", d.epilogue, kFighters, report);
  CheckLists("winQuote", d.winQuote, kFighters, report);
  CheckCount("rivalDialogue", d.rivalDialogue.size(), kRivalPairs, report);
  // Entries beyond the required five are held to the same rules: exactly two names and at least
  // one text.
  for (size_t i = 0; i < d.rivalDialogue.size(); ++i) {
    const DialogueText& r = d.rivalDialogue[i];
    if (r.characters.size() != 2) report("rivalDialogue[" + std::to_string(i) + "].characters", "needs two names");
    if (r.texts.empty()) report("rivalDialogue[" + std::to_string(i) + "].texts", "is empty");
  }
}

void CheckCharacterText(const CharacterText& c, const Reporter& report) {
  for (auto [field, value] : {std::pair<const char*, const std::string*>{"power", &c.power},
                              {"speed", &c.speed},
                              {"atk_range", &c.atk_range},
                              {"atk_speed", &c.atk_speed}})
    if (value->empty()) report(field, "is empty");
  CheckCount("character", c.character.size(), kFighters, report);
  // Checks each entry present, including those past the eleventh, so one short list can give both
  // a count line and lines for empty names.
  for (size_t i = 0; i < c.character.size(); ++i) {
    if (c.character[i].name.empty()) report("character[" + std::to_string(i) + "].name", "is empty");
    if (c.character[i].ultraName.empty()) report("character[" + std::to_string(i) + "].ultraName", "is empty");
  }
}

void CheckCredits(const CreditTextJSON& c, const Reporter& report) {
  if (c.studiotext.empty()) report("studiotext", "has no section");
  // Descends from section to credit to text and puts each index in the field name, as in
  // studiotext[2].credit[0].text.
  for (size_t s = 0; s < c.studiotext.size(); ++s) {
    const std::string at = "studiotext[" + std::to_string(s) + "]";
    if (c.studiotext[s].credit.empty()) report(at + ".credit", "has no credit");
    for (size_t k = 0; k < c.studiotext[s].credit.size(); ++k)
      if (c.studiotext[s].credit[k].text.empty())
        report(at + ".credit[" + std::to_string(k) + "].text", "has no line");
  }
}

// Compares whole strings with case, so "ORLAN" and "ANY" pass but "Orlan" does not.
bool KnownTag(const std::string& tag) {
  if (tag == GalleryData::ANY) return true;
  return std::any_of(GalleryData::tags.begin(), GalleryData::tags.end(), [&](const char* t) { return tag == t; });
}

void CheckGallery(const Gallery_Data& g, int totalGallery, const Reporter& report) {
  // The picture count must match exactly, unlike the minimums used for other lists. The sign is
  // tested first because a negative total cast to size_t would become a huge number.
  if (totalGallery >= 0 && g.gallery.size() != static_cast<size_t>(totalGallery))
    report("gallery", "has " + std::to_string(g.gallery.size()) + " pictures, totalGallery is " +
                          std::to_string(totalGallery));
  for (size_t i = 0; i < g.gallery.size(); ++i) {
    const GalleryProperties& p = g.gallery[i];
    const std::string at = "gallery[" + std::to_string(i) + "]";
    if (p.title.empty()) report(at + ".title", "is empty");
    if (p.tags.empty()) report(at + ".tags", "is empty");
    // Each unknown tag gets its own line, so a picture with two of them is reported twice.
    for (const std::string& t : p.tags)
      if (!KnownTag(t)) report(at + ".tags", "\"" + t + "\" is not a known tag");
  }
}

}  // namespace

void CheckTextFiles(int totalGallery, std::vector<std::string>& out) {
  const std::string dir = "GameData/Text/";
  TextDataJson english;
  bool haveEnglish = false;
  // ENGLISH stands first in kLanguages, which lets every later language be compared with it.
  // Moving it down would leave the languages before it with only the fixed minimums.
  for (const char* code : TextData::kLanguages) {
    const std::string suffix = std::string("_") + code;
    Reporter report{"", out};
    TextDataJson text;
    if (Load(dir + "text_data" + suffix, text, out, report)) {
      // The pointer is null for English itself, and stays null for all languages when the English
      // file fails to load; then only the fixed minimums apply.
      CheckTextData(text, haveEnglish ? &english : nullptr, report);
      // The string_view makes this a comparison of characters rather than of pointers.
      if (!haveEnglish && std::string_view(code) == TextData::ENGLISH) {
        english = text;
        haveEnglish = true;
      }
    }
    // The remaining files are checked even if the text file failed, so one run shows the problems
    // of all four.
    CharacterText chars;
    if (Load(dir + "character" + suffix, chars, out, report)) CheckCharacterText(chars, report);
    CreditTextJSON credits;
    if (Load(dir + "credits" + suffix, credits, out, report)) CheckCredits(credits, report);
    Gallery_Data gallery;
    if (Load(dir + "gallery_data" + suffix, gallery, out, report)) CheckGallery(gallery, totalGallery, report);
  }
}

}  // namespace tumbleberry
