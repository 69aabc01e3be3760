#pragma once
// Walks a parsed JSON value into a typed C++ value, keeping the path of the
// value being read so that a problem names the exact field.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

namespace json_detail {
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsStringMap : std::false_type {};
template <class T, class C, class A> struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> inline constexpr bool kUnsupported = false;
}  // namespace json_detail

// A struct made readable by ENGINE_JSON_FIELDS (found by argument-dependent lookup).
template <class T>
concept JsonRecordType = requires(const T* p) { EngineJsonIsRecord(p); };

class JsonReader {
 public:
  // `missing`, when given, receives the path of every record key that is absent or null.
  explicit JsonReader(std::vector<std::string>* missing = nullptr) : missing_(missing) {}

  // Reads `j` into `out`; false on the first value of the wrong type, with error() set.
  template <class T>
  bool Read(const nlohmann::json& j, T& out);

  // Reads key `name` of object `obj` into `out`; an absent or null key keeps `out` as it is.
  template <class T>
  bool Field(const nlohmann::json& obj, const char* name, T& out);

  // "path: problem" of the failed read (just the problem when the top value failed).
  const std::string& error() const { return error_; }

 private:
  struct Segment {
    const char* field = nullptr;        // a record key
    const std::string* key = nullptr;   // a map key
    std::size_t index = 0;              // an array element, when neither is set
  };

  bool ReadValue(const nlohmann::json& j, bool& out);
  bool ReadValue(const nlohmann::json& j, int& out);
  bool ReadValue(const nlohmann::json& j, float& out);
  bool ReadValue(const nlohmann::json& j, double& out);
  bool ReadValue(const nlohmann::json& j, std::string& out);
  bool ExpectArray(const nlohmann::json& j);
  bool ExpectObject(const nlohmann::json& j);
  bool Fail(std::string problem);
  bool FailType(std::string_view expected, const nlohmann::json& got);
  void NoteMissing(const char* name);
  std::string Path() const;

  std::vector<Segment> path_;
  std::vector<std::string>* missing_;
  std::string error_;
};

template <class T>
bool JsonReader::Read(const nlohmann::json& j, T& out) {
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                std::is_same_v<T, double> || std::is_same_v<T, std::string>) {
    return ReadValue(j, out);
  } else if constexpr (json_detail::IsOptional<T>::value) {
    if (j.is_null()) {
      out.reset();
      return true;
    }
    out.emplace();
    return Read(j, *out);
  } else if constexpr (json_detail::IsVector<T>::value) {
    if (!ExpectArray(j)) return false;
    out.clear();
    out.resize(j.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
      path_.push_back({nullptr, nullptr, i});
      bool ok;
      if constexpr (std::is_same_v<typename T::value_type, bool>) {
        bool element = false;  // std::vector<bool> hands out proxies, not bool&
        ok = Read(j[i], element);
        out[i] = element;
      } else {
        ok = Read(j[i], out[i]);
      }
      path_.pop_back();
      if (!ok) return false;
    }
    return true;
  } else if constexpr (json_detail::IsStringMap<T>::value) {
    if (!ExpectObject(j)) return false;
    out.clear();
    for (auto it = j.begin(); it != j.end(); ++it) {
      path_.push_back({nullptr, &it.key(), 0});
      bool ok = Read(it.value(), out[it.key()]);
      path_.pop_back();
      if (!ok) return false;
    }
    return true;
  } else if constexpr (JsonRecordType<T>) {
    if (!ExpectObject(j)) return false;
    return EngineJsonVisit(out, [&](const char* name, auto& field) { return Field(j, name, field); });
  } else {
    static_assert(json_detail::kUnsupported<T>,
                  "JSON records hold bool, int, float, double, std::string, records, and "
                  "std::vector / std::map<std::string, _> / std::optional of those");
    return false;
  }
}

template <class T>
bool JsonReader::Field(const nlohmann::json& obj, const char* name, T& out) {
  auto it = obj.find(name);
  if (it == obj.end() || it->is_null()) {
    // An optional field may be left out; anything else is worth telling a checker about.
    if constexpr (json_detail::IsOptional<T>::value) out.reset();
    else NoteMissing(name);
    return true;
  }
  path_.push_back({name, nullptr, 0});
  bool ok = Read(*it, out);
  path_.pop_back();
  return ok;
}

}  // namespace engine
