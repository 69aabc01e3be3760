#pragma once
// Every on-screen text in the current language, the fonts for it and the
// size adjustments the screens make per language.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "persist/TextDataJson.h"

namespace tumbleberry {

class TextData : public engine::Component {
 public:
  static constexpr const char* ENGLISH = "en";
  static constexpr const char* INDONESIA = "id";
  static constexpr const char* JAPAN = "jp";
  static constexpr const char* JAWA = "jt";
  static constexpr const char* KOREA = "ko";
  static constexpr const char* CHINESE = "ch";
  static constexpr const char* GERMANY = "de";
  static constexpr const char* SPANISH = "es";
  static constexpr const char* THAILAND = "th";
  static constexpr const char* FRANCE = "fr";
  static constexpr const char* ARABIC = "ar";
  // Every code the text layer handles; the language screens offer the first ten.
  static constexpr std::array<const char*, 11> kLanguages = {ENGLISH, INDONESIA, JAPAN, JAWA,     KOREA, CHINESE,
                                                             GERMANY, SPANISH,   THAILAND, FRANCE, ARABIC};
  static bool IsKnownLanguage(std::string_view code);
  // The saved language, or English when none is saved or the code is unknown.
  static std::string SavedLanguage();
  // Loads "GameData/Text/<base>_<code>" into `out`; logs and keeps `out` when it cannot.
  template <class T>
  static bool LoadLanguageFile(const std::string& base, const std::string& code, T& out) {
    T loaded;
    std::string error;
    if (!engine::LoadRecord("GameData/Text/" + base + "_" + code, loaded, error)) {
      LogLoadError(error);
      return false;
    }
    out = std::move(loaded);
    return true;
  }

  static inline TextData* instance = nullptr;

  // Font family names, resolved by the text renderer.
  std::string normal = "Noto Sans";
  std::string special = "Noto Sans CJK JP";
  std::string storyFont = "Noto Serif";
  std::string specialStory = "Noto Serif CJK JP";
  std::string korean = "Noto Sans CJK KR";
  std::string arabic = "Noto Sans Arabic";
  std::string thai = "Noto Sans Thai";
  std::string simplifiedchinese = "Noto Sans CJK SC";
  std::string currentFont = normal;
  std::string currentStoryFont = storyFont;

  std::string fileName = "text_data";
  std::string charFileName = "character";
  TextDataJson data;
  CharacterText charData;

  void Awake() override;
  void OnDestroy() override;

  // Loads both files of the saved language (English when none is saved yet).
  void LoadTextData();
  void LoadCharTextData();

  int TextBigFontSize() const;
  int CustomTxtSize(int normalSize, int kanji, int arabicSize, int korea, int german, int thaiSize) const;
  int CustomTxtSize(int normalSize, int kanji, int arabicSize, int korea, int german) const;
  int GetBigTextOutlineSize() const;
  int GetSmallTextOutlineSize() const;
  bool IsKanjiText() const;
  bool IsThaiText() const;
  bool IsKoreanText() const;
  bool IsArabText() const;
  bool IsEuropeanText() const;

  // The language the texts were last loaded for.
  const std::string& language() const { return language_; }

 private:
  static void LogLoadError(const std::string& error);
  std::string language_ = ENGLISH;
};

}  // namespace tumbleberry
