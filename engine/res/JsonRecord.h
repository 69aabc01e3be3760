#pragma once
// Plain structs filled from JSON by field name. After a struct, in the same
// namespace, list the fields that come from JSON:
//   struct Fighter { std::string charName; float moveSpeed = 0; };
//   ENGINE_JSON_FIELDS(Fighter, charName, moveSpeed)
// Each listed field reads the key of the same name.
#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/res/JsonReader.h"

namespace engine {

// Fills `out` from `j`. A missing (or null) key leaves the field at its default (as a fresh
// T has it); unknown keys are ignored; a value of the wrong type fails with `error` =
// "field.path: problem". `missing`, when given, is cleared and receives the paths of absent
// keys (optional fields excepted). `out` is only changed on success. Never throws.
template <class T>
bool ReadJson(const nlohmann::json& j, T& out, std::string& error, std::vector<std::string>* missing = nullptr) {
  try {
    if (missing) missing->clear();
    T loaded{};
    JsonReader reader(missing);
    if (!reader.Read(j, loaded)) {
      error = reader.error();
      return false;
    }
    out = std::move(loaded);
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

// The deepest nesting of arrays and objects an outside file may have: far more than any
// file of the game needs, far less than would exhaust the stack of code that walks it.
inline constexpr int kMaxJsonDepth = 64;

// Parses JSON text (a leading UTF-8 byte-order mark is allowed) into `out`; on a syntax
// error, a number too large for a double or nesting deeper than kMaxJsonDepth, `error` reads
// "parse error at line L, column C: ..." (or "parse error: ..."). `watch`, when given, sees
// every parse event, as nlohmann::json::parse's callback does. Never throws.
bool ParseJson(std::string_view text, nlohmann::json& out, std::string& error,
               const nlohmann::json::parser_callback_t& watch = nullptr);

// Loads text resource `path` (no extension) and parses it. `file` receives the name used in
// messages (the file relative to the resource root); errors start with it. Never throws.
bool LoadJson(std::string_view path, nlohmann::json& out, std::string& file, std::string& error);

// Parses `text` and fills `out` as ReadJson does.
template <class T>
bool ParseRecord(std::string_view text, T& out, std::string& error, std::vector<std::string>* missing = nullptr) {
  nlohmann::json j;
  if (!ParseJson(text, j, error)) return false;
  return ReadJson(j, out, error, missing);
}

// Loads resource `path` (no extension; .json, then .txt) and fills `out`; errors name the
// file relative to the resource root and the key, e.g.
// "GameData/game_data.json: characters[2].moveSpeed: expected a number, got a string".
template <class T>
bool LoadRecord(std::string_view path, T& out, std::string& error, std::vector<std::string>* missing = nullptr) {
  nlohmann::json j;
  std::string file;
  if (!LoadJson(path, j, file, error)) return false;
  if (ReadJson(j, out, error, missing)) return true;
  error = file + ": " + error;
  return false;
}

}  // namespace engine

// Preprocessor plumbing: applies a macro to each of up to 256 arguments.
#define ENGINE_JSON_PP_PARENS ()
#define ENGINE_JSON_PP_EXPAND(...) \
  ENGINE_JSON_PP_EXPAND3(ENGINE_JSON_PP_EXPAND3(ENGINE_JSON_PP_EXPAND3(ENGINE_JSON_PP_EXPAND3(__VA_ARGS__))))
#define ENGINE_JSON_PP_EXPAND3(...) \
  ENGINE_JSON_PP_EXPAND2(ENGINE_JSON_PP_EXPAND2(ENGINE_JSON_PP_EXPAND2(ENGINE_JSON_PP_EXPAND2(__VA_ARGS__))))
#define ENGINE_JSON_PP_EXPAND2(...) \
  ENGINE_JSON_PP_EXPAND1(ENGINE_JSON_PP_EXPAND1(ENGINE_JSON_PP_EXPAND1(ENGINE_JSON_PP_EXPAND1(__VA_ARGS__))))
#define ENGINE_JSON_PP_EXPAND1(...) __VA_ARGS__
#define ENGINE_JSON_PP_FOR_EACH(macro, ...) \
  __VA_OPT__(ENGINE_JSON_PP_EXPAND(ENGINE_JSON_PP_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define ENGINE_JSON_PP_FOR_EACH_STEP(macro, first, ...) \
  macro(first) __VA_OPT__(ENGINE_JSON_PP_FOR_EACH_AGAIN ENGINE_JSON_PP_PARENS(macro, __VA_ARGS__))
#define ENGINE_JSON_PP_FOR_EACH_AGAIN() ENGINE_JSON_PP_FOR_EACH_STEP
#define ENGINE_JSON_VISIT_FIELD(field) engineJsonVisit(#field, engineJsonRecord.field) &&

// Makes `Type` a JSON record whose listed fields read the keys of the same names.
#define ENGINE_JSON_FIELDS(Type, ...)                                                   \
  constexpr bool EngineJsonIsRecord(const Type*) { return true; }                       \
  template <class EngineJsonVisitor>                                                    \
  bool EngineJsonVisit(Type& engineJsonRecord, EngineJsonVisitor&& engineJsonVisit) {   \
    return ENGINE_JSON_PP_FOR_EACH(ENGINE_JSON_VISIT_FIELD, __VA_ARGS__) true;          \
  }
