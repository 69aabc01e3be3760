#include "engine/store/PreferenceDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <vector>

namespace engine {
namespace {

// The kind column, so that a value read back has the type it was saved with.
constexpr int kIntKind = 0;
constexpr int kFloatKind = 1;
constexpr int kStringKind = 2;

constexpr const char* kCreateTable =
    "CREATE TABLE preferences ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL CHECK (kind IN (0, 1, 2)),"
    " value"
    ") WITHOUT ROWID";

struct Statement {
  sqlite3_stmt* stmt = nullptr;
  ~Statement() { sqlite3_finalize(stmt); }
};

std::string Message(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

// A string_view may carry a null pointer when empty; SQLite would store NULL for it.
const char* Bytes(std::string_view s) { return s.data() ? s.data() : ""; }

std::string ColumnBytes(sqlite3_stmt* stmt, int column) {
  const void* p = sqlite3_column_blob(stmt, column);
  int n = sqlite3_column_bytes(stmt, column);
  return p ? std::string(static_cast<const char*>(p), static_cast<size_t>(n)) : std::string();
}

bool TooLong(std::string_view s) { return s.size() > static_cast<size_t>(std::numeric_limits<int>::max()); }

bool Exec(sqlite3* db, const char* sql, std::string& why) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) == SQLITE_OK) return true;
  why = error ? error : Message(db);
  sqlite3_free(error);
  return false;
}

}  // namespace

PreferenceDatabase::~PreferenceDatabase() { Close(); }

void PreferenceDatabase::Close() {
  for (sqlite3_stmt** s : {&put_, &erase_, &eraseAll_, &select_}) {
    sqlite3_finalize(*s);
    *s = nullptr;
  }
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

PreferenceDatabase::OpenResult PreferenceDatabase::Classify(int code, bool existed) const {
  if (!existed) return OpenResult::kFailed;  // nothing there worth setting aside
  switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
      return OpenResult::kDamaged;
    default:
      // Busy, locked, read-only, no access, a full disk (SQLite reports it as an I/O error
      // when it cannot make its shared-memory file), out of memory: the file may well be
      // sound, and moving it aside would lose the player's progress.
      return OpenResult::kFailed;
  }
}

PreferenceDatabase::OpenResult PreferenceDatabase::Open(const std::string& path, Rows& rows, std::string& why,
                                                        std::string& notes) {
  Close();
  rows.clear();
  std::error_code ec;
  const bool existed = std::filesystem::exists(path, ec) && std::filesystem::file_size(path, ec) > 0 && !ec;
  int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  OpenResult result = OpenResult::kOk;
  if (rc != SQLITE_OK) {
    why = "cannot open: " + Message(db_);
    result = Classify(rc, existed);
  } else {
    sqlite3_busy_timeout(db_, 1000);  // another running copy of the game holds locks for milliseconds
    // Until the file has passed its check, closing must not fold a journal into it: a damaged
    // file is kept aside exactly as it was found.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    result = Check(existed, why);
    if (result == OpenResult::kOk) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    if (result == OpenResult::kOk) result = Prepare(why);
    if (result == OpenResult::kOk) result = Load(existed, rows, why, notes);
  }
  if (result != OpenResult::kOk) {
    rows.clear();
    Close();
  }
  return result;
}

PreferenceDatabase::OpenResult PreferenceDatabase::Check(bool existed, std::string& why) {
  Statement check;
  int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check.stmt, nullptr);
  std::string verdict;
  while (rc == SQLITE_OK || rc == SQLITE_ROW) {
    rc = sqlite3_step(check.stmt);
    if (rc == SQLITE_ROW && verdict.empty()) verdict = ColumnBytes(check.stmt, 0);
  }
  if (rc != SQLITE_DONE) {
    why = Message(db_);
    return Classify(rc, existed);
  }
  if (verdict != "ok") {
    why = "integrity check failed: " + verdict;
    return existed ? OpenResult::kDamaged : OpenResult::kFailed;
  }

  Statement layout;
  std::vector<std::string> columns;
  rc = sqlite3_prepare_v2(db_, "SELECT name FROM pragma_table_info('preferences') ORDER BY cid", -1, &layout.stmt,
                          nullptr);
  while (rc == SQLITE_OK || rc == SQLITE_ROW) {
    rc = sqlite3_step(layout.stmt);
    if (rc == SQLITE_ROW) columns.push_back(ColumnBytes(layout.stmt, 0));
  }
  if (rc != SQLITE_DONE) {
    why = Message(db_);
    return Classify(rc, existed);
  }
  if (!columns.empty() && columns != std::vector<std::string>{"key", "kind", "value"}) {
    why = "the preferences table has an unexpected layout";
    return OpenResult::kDamaged;
  }

  // WAL with FULL sync: every commit reaches the disk before the call returns, with one sync.
  // A file system without shared memory refuses WAL; the rollback journal is as durable.
  std::string ignored;
  Exec(db_, "PRAGMA journal_mode=WAL", ignored);
  if (!Exec(db_, "PRAGMA synchronous=FULL", why)) return Classify(sqlite3_errcode(db_), existed);
  if (columns.empty() && !Exec(db_, kCreateTable, why)) return Classify(sqlite3_errcode(db_), existed);
  return OpenResult::kOk;
}

PreferenceDatabase::OpenResult PreferenceDatabase::Prepare(std::string& why) {
  struct Sql {
    sqlite3_stmt** stmt;
    const char* text;
  };
  const Sql all[] = {
      {&put_,
       "INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3)"
       " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
      {&erase_, "DELETE FROM preferences WHERE key = ?1"},
      {&eraseAll_, "DELETE FROM preferences"},
      {&select_, "SELECT kind, value FROM preferences WHERE key = ?1"},
  };
  for (const Sql& s : all) {
    if (sqlite3_prepare_v3(db_, s.text, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr) != SQLITE_OK) {
      why = Message(db_);
      return OpenResult::kFailed;
    }
  }
  return OpenResult::kOk;
}

PreferenceDatabase::OpenResult PreferenceDatabase::Load(bool existed, Rows& rows, std::string& why,
                                                        std::string& notes) {
  Statement all;
  int rc = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM preferences", -1, &all.stmt, nullptr);
  int skipped = 0;
  while (rc == SQLITE_OK || rc == SQLITE_ROW) {
    rc = sqlite3_step(all.stmt);
    if (rc != SQLITE_ROW) break;
    std::string key = ColumnBytes(all.stmt, 0);
    int kind = sqlite3_column_int(all.stmt, 1);
    int type = sqlite3_column_type(all.stmt, 2);
    if (kind == kIntKind && type == SQLITE_INTEGER) {
      sqlite3_int64 v = sqlite3_column_int64(all.stmt, 2);
      if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
        rows[std::move(key)] = static_cast<int>(v);
        continue;
      }
    } else if (kind == kFloatKind && (type == SQLITE_FLOAT || type == SQLITE_INTEGER || type == SQLITE_NULL)) {
      // SQLite keeps a NaN as NULL.
      double v = type == SQLITE_NULL ? std::numeric_limits<double>::quiet_NaN() : sqlite3_column_double(all.stmt, 2);
      rows[std::move(key)] = static_cast<float>(v);
      continue;
    } else if (kind == kStringKind && (type == SQLITE_TEXT || type == SQLITE_BLOB)) {
      rows[std::move(key)] = ColumnBytes(all.stmt, 2);
      continue;
    }
    ++skipped;
  }
  if (rc != SQLITE_DONE) {
    why = Message(db_);
    return Classify(rc, existed);
  }
  if (skipped > 0) notes = "ignored " + std::to_string(skipped) + " entries of an unknown form";
  return OpenResult::kOk;
}

bool PreferenceDatabase::Finish(sqlite3_stmt* stmt, std::string& why) {
  int rc = sqlite3_step(stmt);
  if (rc != SQLITE_DONE) why = Message(db_);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return rc == SQLITE_DONE;
}

bool PreferenceDatabase::Bind(sqlite3_stmt* stmt, std::string_view key, const PreferenceStore::Value& v,
                              std::string& why) {
  const std::string* text = std::get_if<std::string>(&v);
  if (TooLong(key) || (text && TooLong(*text))) {
    why = "key or value too long";
    return false;
  }
  sqlite3_bind_text(stmt, 1, Bytes(key), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (const int* i = std::get_if<int>(&v)) {
    sqlite3_bind_int(stmt, 2, kIntKind);
    sqlite3_bind_int64(stmt, 3, *i);
  } else if (const float* f = std::get_if<float>(&v)) {
    sqlite3_bind_int(stmt, 2, kFloatKind);
    if (std::isnan(*f)) sqlite3_bind_null(stmt, 3);
    else sqlite3_bind_double(stmt, 3, *f);
  } else {
    sqlite3_bind_int(stmt, 2, kStringKind);
    sqlite3_bind_text(stmt, 3, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
  }
  return true;
}

bool PreferenceDatabase::Put(std::string_view key, const PreferenceStore::Value& v, std::string& why) {
  return Bind(put_, key, v, why) && Finish(put_, why);
}

bool PreferenceDatabase::Add(std::string_view key, int delta, int def, int& total, std::string& why) {
  if (TooLong(key)) {
    why = "key too long";
    return false;
  }
  // IMMEDIATE takes the write lock before the read, so no other copy can slip a write
  // between what is read here and what is written.
  if (!Exec(db_, "BEGIN IMMEDIATE", why)) return false;
  sqlite3_bind_text(select_, 1, Bytes(key), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_int64 current = def;
  int rc = sqlite3_step(select_);
  if (rc == SQLITE_ROW && sqlite3_column_int(select_, 0) == kIntKind &&
      sqlite3_column_type(select_, 1) == SQLITE_INTEGER) {
    sqlite3_int64 v = sqlite3_column_int64(select_, 1);
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) current = v;
  }
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) why = Message(db_);
  sqlite3_reset(select_);
  sqlite3_clear_bindings(select_);
  const sqlite3_int64 sum = std::clamp<sqlite3_int64>(current + delta, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max());
  if ((rc == SQLITE_ROW || rc == SQLITE_DONE) && Put(key, static_cast<int>(sum), why) && Exec(db_, "COMMIT", why)) {
    total = static_cast<int>(sum);
    return true;
  }
  std::string ignored;
  Exec(db_, "ROLLBACK", ignored);
  return false;
}

namespace {

// A file name as the path of an SQLite URI: the three characters URIs give a meaning.
std::string UriPath(const std::string& path) {
  std::string out;
  for (char c : path) {
    if (c == '%') out += "%25";
    else if (c == '?') out += "%3f";
    else if (c == '#') out += "%23";
    else out += c;
  }
  return out;
}

}  // namespace

bool PreferenceDatabase::ReadOnly(const std::string& path, Rows& rows, std::string& why) {
  // First as any reader would; then as an unchanging file, which needs no shared-memory
  // file beside it (a read-only folder or a full disk cannot make one).
  for (const char* mode : {"?mode=ro", "?immutable=1"}) {
    PreferenceDatabase db;
    std::string uri = "file:" + UriPath(path) + mode;
    if (sqlite3_open_v2(uri.c_str(), &db.db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
      why = Message(db.db_);
      continue;
    }
    sqlite3_busy_timeout(db.db_, 250);
    std::string notes;
    if (db.Load(true, rows, why, notes) == OpenResult::kOk) return true;
    rows.clear();
  }
  return false;
}

bool PreferenceDatabase::Erase(std::string_view key, std::string& why) {
  if (TooLong(key)) return true;  // such a key can never have been saved
  sqlite3_bind_text(erase_, 1, Bytes(key), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  return Finish(erase_, why);
}

bool PreferenceDatabase::EraseAll(std::string& why) { return Finish(eraseAll_, why); }

}  // namespace engine
