#pragma once
// The game's saved settings and progress: a key-value store of int, float and
// string values kept in one SQLite file. Every write is committed to disk
// before the call returns; reads come from a copy held in memory.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PreferenceDatabase;

class PreferenceStore {
 public:
  // The newest live store is Current(); destroying it makes the one before it current again.
  PreferenceStore();
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // The newest live store; a store that keeps nothing when none is alive.
  static PreferenceStore& Current();
  static bool HasCurrent();

  // Opens or creates the file at `path` (and its parent folders), closing any file open
  // before. A damaged file (not a database, or failing its check) is renamed to
  // "<path>.broken-<UTC time>" (never over an older backup) and a fresh store is made, with a
  // log line. A file that cannot be written now (read-only, full disk, no access, busy) is
  // left as it is: its values are read when they can be, changes live in memory for this run
  // only, and one log line says that settings will not be kept; then Open returns false.
  bool Open(const std::string& path);

  // The value saved under `key` with the same type's setter, else `def`. Never touches disk.
  int GetInt(std::string_view key, int def = 0) const;
  float GetFloat(std::string_view key, float def = 0) const;
  std::string GetString(std::string_view key, std::string_view def = "") const;

  // Saves `v` under `key` (replacing a value of any type); on disk when the call returns.
  void SetInt(std::string_view key, int v);
  void SetFloat(std::string_view key, float v);
  void SetString(std::string_view key, std::string_view v);

  // Adds `delta` to the int under `key` (`def` when there is none) as one transaction
  // against the file, not the copy in memory, so that two copies of the game on one save
  // folder lose no update. Returns the new value (clamped to the int range).
  int AddInt(std::string_view key, int delta, int def = 0);

  bool HasKey(std::string_view key) const;
  // Removes `key` (or every key); on disk when the call returns.
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Kept for callers that flush at checkpoints; every write is already durable.
  void Save() {}

  // The file given to the last Open (also when that Open failed).
  const std::string& path() const { return path_; }
  // True while a file backs the store and takes its changes.
  bool IsOpen() const { return db_ != nullptr; }

  using Value = std::variant<int, float, std::string>;

 private:
  struct Unregistered {};
  explicit PreferenceStore(Unregistered);
  void Close();
  void Put(std::string_view key, Value v);
  bool KeepsChanges() const;
  // Runs `write(database, why)` when a file backs the store; a refusal is logged once.
  template <class Write>
  void ToDisk(Write write);
  template <class T>
  const T* Find(std::string_view key) const;
  void WriteFailed(const std::string& why);

  std::string path_;
  std::unique_ptr<PreferenceDatabase> db_;
  std::map<std::string, Value, std::less<>> values_;
  bool writeFailing_ = false;
  bool registered_ = true;
  bool inMemory_ = false;  // Open failed: changes are kept for this run only
};

// $XDG_DATA_HOME/tumbleberry, else $HOME/.local/share/tumbleberry (an empty or relative
// XDG_DATA_HOME is ignored, as the XDG rules say); empty when no home folder is known.
std::string DefaultDataDir();

inline constexpr const char* kPreferenceFileName = "preferences.sqlite3";

}  // namespace engine
