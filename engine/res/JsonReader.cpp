/*
 * Checks single JSON values against the C++ type asked for and words the error when one does not
 * fit. The header's templates walk arrays, maps and records, pushing a segment onto path_ before
 * each nested read and popping it after. Failures here end in Fail, which spells out path_ at that
 * moment, so it must run while the segments are still in place. The false it returns travels back
 * up through the nested reads and stops them.
 */
#include "engine/res/JsonReader.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

const char* Describe(const nlohmann::json& j) {
  switch (j.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return "a boolean";
    case nlohmann::json::value_t::string: return "a string";
    case nlohmann::json::value_t::array: return "an array";
    case nlohmann::json::value_t::object: return "an object";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float: return "a number";
    case nlohmann::json::value_t::binary: return "binary data";
    case nlohmann::json::value_t::discarded: break;
  }
  return "an invalid value";
}

// Decides whether a map key can follow a dot in a path. The casts matter because the <cctype>
// functions are undefined for negative char values, which bytes of non-ASCII text can be.
bool IsIdentifier(const std::string& key) {
  if (key.empty() || std::isdigit(static_cast<unsigned char>(key.front()))) return false;
  for (char c : key) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  }
  return true;
}

}  // namespace

bool JsonReader::ReadValue(const nlohmann::json& j, bool& out) {
  if (!j.is_boolean()) return FailType("a boolean", j);
  out = j.get<bool>();
  return true;
}

bool JsonReader::ReadValue(const nlohmann::json& j, int& out) {
  constexpr auto kMin = std::numeric_limits<int>::min();
  constexpr auto kMax = std::numeric_limits<int>::max();
  // Must come before the next test, since is_number_integer() is true for unsigned numbers too.
  // Read as int64, 18446744073709551615 would become -1 and pass the range check.
  if (j.is_number_unsigned()) {
    std::uint64_t v = j.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(kMax)) return Fail(j.dump() + " is out of range for an integer");
    out = static_cast<int>(v);
    return true;
  }
  if (j.is_number_integer()) {
    std::int64_t v = j.get<std::int64_t>();
    if (v < kMin || v > kMax) return Fail(j.dump() + " is out of range for an integer");
    out = static_cast<int>(v);
    return true;
  }
  if (j.is_number_float()) {
    double v = j.get<double>();
    // A whole number written as a float is accepted: 3.0 reads as 3, while 3.5 fails.
    if (!std::isfinite(v) || std::trunc(v) != v) return Fail("expected an integer, got " + j.dump());
    if (v < kMin || v > kMax) return Fail(j.dump() + " is out of range for an integer");
    out = static_cast<int>(v);
    return true;
  }
  return FailType("an integer", j);
}

bool JsonReader::ReadValue(const nlohmann::json& j, float& out) {
  double v = 0;
  if (!ReadValue(j, v)) return false;
  // Narrowing a finite double beyond float's range is undefined, so 1e39 is refused here.
  // Infinities and NaN skip the test and convert as they are.
  if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max()) {
    return Fail(j.dump() + " is out of range for a float");
  }
  out = static_cast<float>(v);
  return true;
}

bool JsonReader::ReadValue(const nlohmann::json& j, double& out) {
  if (!j.is_number()) return FailType("a number", j);
  out = j.get<double>();
  return true;
}

bool JsonReader::ReadValue(const nlohmann::json& j, std::string& out) {
  if (!j.is_string()) return FailType("a string", j);
  out = j.get_ref<const std::string&>();
  return true;
}

bool JsonReader::ExpectArray(const nlohmann::json& j) { return j.is_array() || FailType("an array", j); }

bool JsonReader::ExpectObject(const nlohmann::json& j) { return j.is_object() || FailType("an object", j); }

bool JsonReader::FailType(std::string_view expected, const nlohmann::json& got) {
  return Fail("expected " + std::string(expected) + ", got " + Describe(got));
}

// Returns false in every case, so that a caller can report and leave in one statement.
bool JsonReader::Fail(std::string problem) {
  std::string path = Path();
  error_ = path.empty() ? std::move(problem) : path + ": " + problem;
  return false;
}

void JsonReader::NoteMissing(const char* name) {
  if (!missing_) return;
  // Field calls this before pushing a segment for the key, so the name is added just long enough
  // for Path to include it.
  path_.push_back({name, nullptr, 0});
  missing_->push_back(Path());
  path_.pop_back();
}

// Field "characters", index 2 and field "moveSpeed" give characters[2].moveSpeed. No dot is
// written at the very start.
std::string JsonReader::Path() const {
  std::string out;
  for (const Segment& s : path_) {
    if (s.field) {
      if (!out.empty()) out += '.';
      out += s.field;
    } else if (s.key) {
      // A map key "2" is not an identifier and becomes ["2"], which keeps it apart from array
      // element [2]. Invalid UTF-8 in a key is replaced, because dump would otherwise throw while
      // an error is being reported.
      if (IsIdentifier(*s.key)) {
        if (!out.empty()) out += '.';
        out += *s.key;
      } else {
        // Keys that would read ambiguously after a dot are quoted as JSON strings.
        out += '[' + nlohmann::json(*s.key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + ']';
      }
    } else {
      out += '[' + std::to_string(s.index) + ']';
    }
  }
  return out;
}

}  // namespace engine
