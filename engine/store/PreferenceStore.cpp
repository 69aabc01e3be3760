/*
 * Serves typed preferences from an in-memory map and passes each change through to an SQLite file.
 * Opening fills the map from the file, after which getters read only the map, while setters write
 * to the database first and then update the map. A damaged file is renamed to a backup and
 * replaced by a new store; when no database can be used, the store runs from memory alone. Stores
 * made with the public constructor join a shared list, through which callers reach the newest one
 * still alive.
 */
#include "engine/store/PreferenceStore.h"

#include <fcntl.h>
#include <stdio.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/PreferenceDatabase.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// The first store to register builds this list inside its own constructor, so the list outlives
// even a store with static lifetime, whose destructor still needs it.
std::vector<PreferenceStore*>& LiveStores() {
  static std::vector<PreferenceStore*> live;
  return live;
}

std::string UtcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// Renames without ever replacing `to`; false when `to` exists or the rename failed.
bool RenameNoReplace(const std::string& from, const std::string& to) {
  // The kernel tests and renames in one step, so an existing backup cannot be overwritten in
  // between.
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the no-replace flag: check first (only this process writes here).
  std::error_code ec;
  if (fs::exists(to, ec) || ec) {
    // MoveAside reads errno to choose between trying the next name and giving up, so both paths of
    // this function must set it.
    errno = EEXIST;
    return false;
  }
  fs::rename(from, to, ec);
  if (ec) errno = ec.value();
  return !ec;
}

// Sets a damaged store aside under a fresh backup name, with its journal files, so that
// nothing of it leaks into the new store. Returns the backup's name, empty on failure.
std::string MoveAside(const std::string& path) {
  const std::string stem = path + ".broken-" + UtcStamp();
  std::string backup;
  // The stamp counts whole seconds, so a second backup within the same second finds its name taken
  // and gets "-2", a third "-3". Any error other than a taken name ends the search, since another
  // name would not help.
  for (int n = 1; n <= 1000 && backup.empty(); ++n) {
    std::string candidate = n == 1 ? stem : stem + "-" + std::to_string(n);
    if (RenameNoReplace(path, candidate)) backup = candidate;
    else if (errno != EEXIST && errno != ENOTEMPTY) break;
  }
  if (backup.empty()) return {};
  for (const char* suffix : {"-wal", "-journal", "-shm"}) {
    std::error_code ec;
    std::string companion = path + suffix;
    if (!fs::exists(companion, ec)) continue;
    // The journals take the backup's full name plus their suffix, because SQLite finds them by
    // that pairing. One that cannot be moved is deleted: left behind, it would sit beside the new
    // database under the name SQLite looks for.
    if (!RenameNoReplace(companion, backup + suffix)) fs::remove(companion, ec);
  }
  return backup;
}

}  // namespace

PreferenceStore::PreferenceStore() { LiveStores().push_back(this); }

PreferenceStore::PreferenceStore(Unregistered) : registered_(false) {}

PreferenceStore::~PreferenceStore() {
  Close();
  if (!registered_) return;
  auto& live = LiveStores();
  // Removal is by value, not from the back, because stores may be destroyed in any order.
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

// When the newest store goes away, the one registered before it becomes current again. With none
// left, callers get an unregistered fallback that, unless opened, answers with defaults and drops
// changes.
PreferenceStore& PreferenceStore::Current() {
  if (!LiveStores().empty()) return *LiveStores().back();
  static PreferenceStore none{Unregistered{}};
  return none;
}

bool PreferenceStore::HasCurrent() { return !LiveStores().empty(); }

void PreferenceStore::Close() {
  db_.reset();
  values_.clear();
  writeFailing_ = false;
  inMemory_ = false;
}

bool PreferenceStore::Open(const std::string& path) {
  Close();
  path_ = path;
  // The game plays on with what could be read; the one line says why nothing will be kept.
  auto fail = [&](const std::string& why) {
    Close();
    // This has to follow Close(), which clears the flag. From here on changes reach the map but no
    // file.
    inMemory_ = true;
    std::error_code ec;
    std::string unread;  // why the values could not be read either; the line's reason is enough
    std::string read;
    if (fs::is_regular_file(path, ec) && PreferenceDatabase::ReadOnly(path, values_, unread) && !values_.empty())
      read = "; its values are read, ";
    Log("preference store " + path + ": " + why + (read.empty() ? "; " : read) + "settings will not be kept");
    return false;
  };

  std::error_code ec;
  fs::path parent = fs::path(path).parent_path();
  if (!parent.empty() && !fs::is_directory(parent, ec) && !fs::create_directories(parent, ec)) {
    return fail("cannot create folder " + parent.string() + (ec ? ": " + ec.message() : ""));
  }
  if (fs::is_directory(path, ec)) return fail("is a folder, not a file; it is left as it is");
  if (fs::exists(path, ec) && !fs::is_regular_file(path, ec)) return fail("not a regular file");

  auto db = std::make_unique<PreferenceDatabase>();
  std::string why, notes;
  PreferenceDatabase::OpenResult result = db->Open(path, values_, why, notes);
  if (result == PreferenceDatabase::OpenResult::kFailed) return fail(why);
  if (result == PreferenceDatabase::OpenResult::kDamaged) {
    // A failed Open has already closed its connection, so the file is not held by this database
    // object while it is renamed.
    std::string backup = MoveAside(path);
    if (backup.empty()) return fail("damaged (" + why + ") and cannot be moved aside");
    std::string again;
    // The old file is gone from this path, so the same call now creates an empty store.
    if (db->Open(path, values_, again, notes) != PreferenceDatabase::OpenResult::kOk) {
      return fail("damaged (" + why + "), kept as " + backup + ", and no fresh store can be made: " + again);
    }
    Log("preference store " + path + " was damaged (" + why + "); kept it as " + backup +
        " and started a fresh one");
  }
  if (!notes.empty()) Log("preference store " + path + ": " + notes);
  db_ = std::move(db);
  return true;
}

// Gives null both for a missing key and for a value of another type, so after SetInt("a", 5),
// GetFloat("a", 1) returns 1. The pointer leads into the map and must not be kept across a change
// to that entry.
template <class T>
const T* PreferenceStore::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int PreferenceStore::GetInt(std::string_view key, int def) const {
  const int* v = Find<int>(key);
  return v ? *v : def;
}

float PreferenceStore::GetFloat(std::string_view key, float def) const {
  const float* v = Find<float>(key);
  return v ? *v : def;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view def) const {
  const std::string* v = Find<std::string>(key);
  return v ? *v : std::string(def);
}

bool PreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PreferenceStore::SetInt(std::string_view key, int v) { Put(key, v); }

void PreferenceStore::SetFloat(std::string_view key, float v) { Put(key, v); }

void PreferenceStore::SetString(std::string_view key, std::string_view v) { Put(key, std::string(v)); }

// False before a successful or failed Open and again after Close; in that state every change is
// ignored.
bool PreferenceStore::KeepsChanges() const { return db_ || inMemory_; }

template <class Write>
void PreferenceStore::ToDisk(Write write) {
  if (!db_) return;
  std::string why;
  // A success ends the run of failures, so the order fail, fail, success, fail logs two lines.
  if (write(*db_, why)) writeFailing_ = false;
  else WriteFailed(why);
}

void PreferenceStore::Put(std::string_view key, Value v) {
  if (!KeepsChanges()) return;
  // The disk write comes first because the value is moved into the map afterwards.
  ToDisk([&](PreferenceDatabase& db, std::string& why) { return db.Put(key, v, why); });
  // The running game sees its own writes even when the disk refused one.
  values_.insert_or_assign(std::string(key), std::move(v));
}

int PreferenceStore::AddInt(std::string_view key, int delta, int def) {
  const int* cached = Find<int>(key);
  // The sum is formed in long long so that it cannot overflow before the clamp: 2147483647 plus 1
  // stays 2147483647.
  int total = static_cast<int>(std::clamp<long long>(static_cast<long long>(cached ? *cached : def) + delta,
                                                     std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
  if (!KeepsChanges()) return total;
  // On success the database replaces the total with its own sum, which may differ from the cached
  // one if another process changed the row. On failure the total worked out above stands.
  ToDisk([&](PreferenceDatabase& db, std::string& why) { return db.Add(key, delta, def, total, why); });
  values_.insert_or_assign(std::string(key), total);
  return total;
}

void PreferenceStore::DeleteKey(std::string_view key) {
  if (!KeepsChanges()) return;
  ToDisk([&](PreferenceDatabase& db, std::string& why) { return db.Erase(key, why); });
  // Looking up first allows erasing by iterator, which needs no temporary std::string for the key.
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

void PreferenceStore::DeleteAll() {
  if (!KeepsChanges()) return;
  ToDisk([&](PreferenceDatabase& db, std::string& why) { return db.EraseAll(why); });
  values_.clear();
}

void PreferenceStore::WriteFailed(const std::string& why) {
  // One line per run of failures, not one per write.
  if (!writeFailing_) Log("preference store " + path_ + ": cannot save: " + why);
  writeFailing_ = true;
}

}  // namespace engine
