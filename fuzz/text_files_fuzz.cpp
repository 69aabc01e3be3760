// Every kind of text file (texts, fighter texts, credits, gallery list), each reading the
// same bytes, as the game loads them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/res/JsonRecord.h"
#include "persist/CreditTextJson.h"
#include "persist/GalleryData.h"
#include "persist/TextDataJson.h"

namespace {

template <class Record>
void Read(std::string_view text) {
  Record record;
  std::string error;
  std::vector<std::string> missing;
  engine::ParseRecord(text, record, error, &missing);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  Read<tumbleberry::TextDataJson>(text);
  Read<tumbleberry::CharacterText>(text);
  Read<tumbleberry::CreditTextJSON>(text);
  Read<tumbleberry::Gallery_Data>(text);
  return 0;
}
