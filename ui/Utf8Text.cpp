/*
 * Finds character boundaries by skipping UTF-8 continuation bytes, those of the form 10xxxxxx.
 */
#include "ui/Utf8Text.h"

namespace tumbleberry::utf8 {

size_t Prefix(const std::string& s, int count) {
  size_t i = 0;
  // A count beyond the text stops at its full size.
  for (int n = 0; n < count && i < s.size(); ++n) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  }
  return i;
}

int Length(const std::string& s) {
  int n = 0;
  for (unsigned char ch : s)
    if ((ch & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace tumbleberry::utf8
