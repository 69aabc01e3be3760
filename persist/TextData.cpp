/*
 * Loads the texts of the saved language, picks the fonts for it and answers the size questions
 * that depend on it. All answers rest on the language set by the last LoadTextData call, not on
 * the record, so a change of language in the record shows only after the next load. Language codes
 * are checked against a fixed table before they enter a file path.
 */
#include "persist/TextData.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "persist/SaveData.h"

namespace tumbleberry {

bool TextData::IsKnownLanguage(std::string_view code) {
  // Compares contents with case, so "en" is known and "EN" is not.
  for (const char* c : kLanguages)
    if (code == c) return true;
  return false;
}

void TextData::Awake() { engine::KeepFirstInstance(instance, *this); }

void TextData::OnDestroy() { engine::ReleaseInstance(instance, *this); }

void TextData::LogLoadError(const std::string& error) { engine::Log(error); }

std::string TextData::SavedLanguage() {
  std::string code = SaveData::instance ? SaveData::instance->data.language : ENGLISH;
  // The code becomes part of a file path: nothing outside the table gets there.
  if (!IsKnownLanguage(code)) {
    engine::Log("unknown language code \"" + code + "\", using " + ENGLISH);
    code = ENGLISH;
  }
  return code;
}

void TextData::LoadTextData() {
  // Set before loading and kept even if the file cannot be read; the old texts then stay while the
  // fonts and sizes follow the new language.
  language_ = SavedLanguage();
  LoadLanguageFile(fileName, language_, data);

  if (language_ == JAPAN) {
    currentFont = special;
    currentStoryFont = specialStory;
  } else if (language_ == KOREA) {
    currentFont = currentStoryFont = korean;
  } else if (language_ == CHINESE) {
    currentFont = currentStoryFont = simplifiedchinese;
  } else if (language_ == THAILAND) {
    currentFont = currentStoryFont = thai;
  } else if (language_ == ARABIC) {
    currentFont = currentStoryFont = arabic;
  } else {
    // English, INDONESIA and JAWA land here together with the European languages, which differ
    // from them only in sizes.
    currentFont = normal;
    currentStoryFont = storyFont;
  }
  LoadCharTextData();
}

// Uses the language already set by LoadTextData, so calling it alone reloads the names for that
// same language.
void TextData::LoadCharTextData() { LoadLanguageFile(charFileName, language_, charData); }

bool TextData::IsKanjiText() const { return language_ == JAPAN || language_ == CHINESE; }
bool TextData::IsThaiText() const { return language_ == THAILAND; }
bool TextData::IsKoreanText() const { return language_ == KOREA; }
bool TextData::IsArabText() const { return language_ == ARABIC; }
bool TextData::IsEuropeanText() const {
  return language_ == GERMANY || language_ == SPANISH || language_ == FRANCE;
}

// The language groups do not overlap, so the order of the tests does not affect the result; a
// language in no group gets 200.
int TextData::TextBigFontSize() const {
  if (IsKanjiText() || IsKoreanText() || IsArabText()) return 150;
  if (IsThaiText()) return 180;
  if (IsEuropeanText()) return 170;
  return 200;
}

int TextData::CustomTxtSize(int normalSize, int kanji, int arabicSize, int korea, int german, int thaiSize) const {
  if (IsKanjiText()) return kanji;
  if (IsThaiText()) return thaiSize;
  if (IsArabText()) return arabicSize;
  if (IsKoreanText()) return korea;
  if (IsEuropeanText()) return german;
  return normalSize;
}

// Without a Thai size, Thai shares the kanji one: CustomTxtSize(60, 48, 50, 46, 54) gives 48 for
// Thai and 54 for German.
int TextData::CustomTxtSize(int normalSize, int kanji, int arabicSize, int korea, int german) const {
  if (IsKanjiText() || IsThaiText()) return kanji;
  if (IsArabText()) return arabicSize;
  if (IsKoreanText()) return korea;
  if (IsEuropeanText()) return german;
  return normalSize;
}

int TextData::GetBigTextOutlineSize() const {
  if (IsKanjiText() || IsKoreanText() || IsThaiText()) return 9;
  if (IsEuropeanText()) return 17;
  if (IsArabText()) return 15;
  return 20;
}

// Arabic joins the thin group here with 7, while its big-text outline of 15 is a value of its own.
int TextData::GetSmallTextOutlineSize() const {
  if (IsKanjiText() || IsKoreanText() || IsThaiText() || IsArabText()) return 7;
  if (IsEuropeanText()) return 8;
  return 10;
}

}  // namespace tumbleberry
