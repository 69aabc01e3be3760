#pragma once
// A text that follows the current language: it reads its words from the
// text data every frame, so a caption kept for the whole run never shows the
// language it was made in.
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace tumbleberry {

class TextData;

class CaptionText : public engine::Component {
 public:
  std::function<std::string(const TextData&)> read;
  // Canvas pixels: the largest size and the width the text must fit in.
  float maxFontSize = 38;
  float width = 340;

  void Update() override;

 private:
  std::string countedText_;  // the text whose characters `chars_` counts
  size_t chars_ = 0;
  std::string language_;     // the language `em_` and `rightToLeft_` are for
  bool languageKnown_ = false;
  float em_ = 0.62f;
  bool rightToLeft_ = false;
};

}  // namespace tumbleberry
