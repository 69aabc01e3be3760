#pragma once
// The SQLite side of the preference store: one table of typed key-value rows.
// Keys and values always travel as bound parameters.
#include <map>
#include <string>
#include <string_view>

#include "engine/store/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PreferenceDatabase {
 public:
  enum class OpenResult {
    kOk,
    kDamaged,  // the file is there but is no usable store: set it aside and start again
    kFailed,   // no store can be written now (read-only, full disk, no access, busy); the file is kept
  };
  using Rows = std::map<std::string, PreferenceStore::Value, std::less<>>;

  PreferenceDatabase() = default;
  ~PreferenceDatabase();
  PreferenceDatabase(const PreferenceDatabase&) = delete;
  PreferenceDatabase& operator=(const PreferenceDatabase&) = delete;

  // Opens or creates `path`, checks it and reads every row into `rows`. `why` says what
  // went wrong when the result is not kOk; `notes` gets anything worth a log line on success.
  OpenResult Open(const std::string& path, Rows& rows, std::string& why, std::string& notes);

  // Each call is one committed transaction; false (with `why`) when the disk refused it.
  bool Put(std::string_view key, const PreferenceStore::Value& v, std::string& why);
  bool Erase(std::string_view key, std::string& why);
  bool EraseAll(std::string& why);
  // Adds `delta` to the int under `key` (`def` when it holds no int) in one transaction
  // against the file, so that another copy of the game writing the same key loses nothing.
  // `total` gets the stored sum, clamped to the int range.
  bool Add(std::string_view key, int delta, int def, int& total, std::string& why);

  // Reads every row of the file at `path` without writing anything, for a store that cannot
  // be opened for writing; false (with `why`) when even that is not possible.
  static bool ReadOnly(const std::string& path, Rows& rows, std::string& why);

 private:
  OpenResult Check(bool existed, std::string& why);
  OpenResult Prepare(std::string& why);
  OpenResult Load(bool existed, Rows& rows, std::string& why, std::string& notes);
  OpenResult Classify(int code, bool existed) const;
  bool Finish(sqlite3_stmt* stmt, std::string& why);
  bool Bind(sqlite3_stmt* stmt, std::string_view key, const PreferenceStore::Value& v, std::string& why);
  void Close();

  sqlite3* db_ = nullptr;
  sqlite3_stmt* put_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  sqlite3_stmt* eraseAll_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
};

}  // namespace engine
