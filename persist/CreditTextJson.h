/*
 * Three nested plain records: a file holds studios, a studio holds credits, and a credit holds a
 * title and its text lines; the macro below each struct lists its members.
 */
#pragma once
// The record of a credits file.
#include <string>
#include <vector>

#include "engine/res/JsonRecord.h"

namespace tumbleberry {

struct CreditJSON {
  std::string title;
  std::vector<std::string> text;
};
ENGINE_JSON_FIELDS(CreditJSON, title, text)

struct StudioJSON {
  std::string studio;
  std::vector<CreditJSON> credit;
};
ENGINE_JSON_FIELDS(StudioJSON, studio, credit)

struct CreditTextJSON {
  std::string developtext;
  std::string publishtext;
  std::vector<StudioJSON> studiotext;
};
ENGINE_JSON_FIELDS(CreditTextJSON, developtext, publishtext, studiotext)

}  // namespace tumbleberry
