#pragma once
// Counting characters, not bytes, of UTF-8 text: the typewriter texts show a
// line one character at a time in every script.
#include <string>

namespace tumbleberry::utf8 {

// Number of bytes of the first `count` characters of `s`.
size_t Prefix(const std::string& s, int count);
// Number of characters of `s`.
int Length(const std::string& s);

}  // namespace tumbleberry::utf8
