// Kills a process that writes to the preference store with SIGKILL at random moments, again
// and again, and checks after every kill that the store opens without being set aside, passes
// SQLite's integrity check, and holds every write the writer saw acknowledged.
//   store_killtest KILLS [--seed S] [--dir DIR]
// The last line is "K kills, C corrupt stores, L lost values, W acknowledged writes".
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using engine::PreferenceStore;

// Few enough that a run keeps coming back to the same keys, so writes overwrite and delete values
// that earlier ones left.
constexpr int kKeys = 24;
// Adds all go to this one key and no other operation touches it, so it holds a running total in
// which a missing or doubled add stays visible.
constexpr const char* kCounter = "tmp_coin";

// kOps is the number of operations and serves as the modulus for the random pick, so new ones go
// before it.
enum Op : uint8_t { kSetInt, kSetFloat, kSetString, kDelete, kAdd, kOps };

// What the writer sends: that it is about to write, then that the write returned.
struct Message {
  // 2 once the store is open, 0 before a write, 1 after the write has returned.
  uint8_t done;
  uint8_t op;
  int32_t key;
  int64_t value;
};

std::string KeyName(Op op, int key) {
  if (op == kAdd) return kCounter;
  return "key_" + std::to_string(key);
}

// Long and short strings, so that some writes span many pages.
std::string StringValue(int64_t seed) {
  // Seed 14 is a multiple of 7 and gives 2000 + 14 letters; seed 15 gives 15 times 'p'. The seed
  // appended below keeps two values with the same letter and length apart.
  size_t length = static_cast<size_t>(seed % 7 == 0 ? 2000 + seed % 9000 : seed % 40);
  return std::string(length, static_cast<char>('a' + seed % 26)) + std::to_string(seed);
}

// The value a key should hold: absent, or what the last acknowledged write left.
using Expected = std::variant<std::monostate, int, float, std::string>;

// The parent's model of one write, used both for acknowledged writes and for the one the kill cut
// short. It must stay in step with the switch in Writer. Dividing by 8 is exact in a float for
// values below 100000, so Holds can compare with ==.
Expected Apply(const Expected& before, Op op, int64_t value) {
  switch (op) {
    case kSetInt: return static_cast<int>(value);
    case kSetFloat: return static_cast<float>(value) / 8.0f;
    case kSetString: return StringValue(value);
    case kDelete: return std::monostate{};
    default: {
      // An add to an absent key counts from 0.
      const int* old = std::get_if<int>(&before);
      return (old ? *old : 0) + static_cast<int>(value);
    }
  }
}

bool Holds(const PreferenceStore& s, const std::string& key, const Expected& e) {
  if (std::holds_alternative<std::monostate>(e)) return !s.HasKey(key);
  // The fallback passed in differs from the expected value, so getting it back cannot pass for a
  // match.
  if (const int* i = std::get_if<int>(&e)) return s.HasKey(key) && s.GetInt(key, *i + 1) == *i;
  if (const float* f = std::get_if<float>(&e)) return s.HasKey(key) && s.GetFloat(key, *f + 1) == *f;
  return s.HasKey(key) && s.GetString(key) == std::get<std::string>(e);
}

// Runs in the forked child and leaves only through the kill or _Exit, which skips the cleanup of
// state inherited from the parent.
[[noreturn]] void Writer(const std::string& path, int fd, uint64_t seed) {
  PreferenceStore store;
  if (!store.Open(path)) std::_Exit(3);
  std::mt19937_64 random(seed);
  Message ready{2, 0, 0, 0};
  // Starts the parent's clock, so the time spent opening the store does not use up the delay
  // before the kill.
  if (write(fd, &ready, sizeof ready) != sizeof ready) std::_Exit(4);
  for (;;) {
    Op op = static_cast<Op>(random() % kOps);
    Message m{0, op, static_cast<int32_t>(random() % kKeys), static_cast<int64_t>(random() % 100000)};
    // Brings the amount into 1 to 30 (59 becomes 1 + 29 = 30), so that each add changes the total.
    if (op == kAdd) m.value = 1 + m.value % 30;
    // Must go out before the store is touched: if the kill lands in between, the parent then knows
    // which key may hold either value.
    if (write(fd, &m, sizeof m) != sizeof m) std::_Exit(4);
    const std::string key = KeyName(op, m.key);
    switch (op) {
      case kSetInt: store.SetInt(key, static_cast<int>(m.value)); break;
      case kSetFloat: store.SetFloat(key, static_cast<float>(m.value) / 8.0f); break;
      case kSetString: store.SetString(key, StringValue(m.value)); break;
      case kDelete: store.DeleteKey(key); break;
      default: store.AddInt(key, static_cast<int>(m.value)); break;
    }
    // Sent only after the store call has returned; from here on the parent treats the value as one
    // that must survive.
    m.done = 1;
    if (write(fd, &m, sizeof m) != sizeof m) std::_Exit(4);
  }
}

// Reads the first row of the check, which is "ok" for a sound database and otherwise describes a
// problem. When the statement fails, the verdict is SQLite's error message instead.
bool IntegrityOk(const std::string& path, std::string& verdict) {
  sqlite3* db = nullptr;
  bool ok = false;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
      verdict = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      ok = verdict == "ok";
    } else {
      verdict = sqlite3_errmsg(db);
    }
    sqlite3_finalize(stmt);
  }
  // Also needed after a failed open, which can still hand back a handle; closing a null one does
  // nothing.
  sqlite3_close(db);
  return ok;
}

// The directory is emptied at the start of the run, so a match can only come from this run.
bool AnyBackup(const std::string& path) {
  for (const auto& e : fs::directory_iterator(fs::path(path).parent_path()))
    if (e.path().filename().string().find(".broken-") != std::string::npos) return true;
  return false;
}

int Usage() {
  std::fprintf(stderr, "usage: store_killtest KILLS [--seed S] [--dir DIR]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  char* end = nullptr;
  long kills = std::strtol(argv[1], &end, 10);
  // Rejects trailing text such as "12x"; an empty argument parses as 0 and fails the second test.
  if (*end != '\0' || kills < 1) return Usage();
  uint64_t seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  std::string dir;
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--seed" && i + 1 < argc) seed = std::strtoull(argv[++i], nullptr, 10);
    else if (a == "--dir" && i + 1 < argc) dir = argv[++i];
    else return Usage();
  }
  if (dir.empty()) dir = (fs::temp_directory_path() / ("tb-killtest-" + std::to_string(getpid()))).string();
  // Deletes whatever the directory holds, as does the end of main, so --dir must name one whose
  // contents can go.
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string path = dir + "/" + engine::kPreferenceFileName;
  engine::SetLogQuiet(true);
  std::printf("store_killtest: %ld kills, seed %llu, store %s\n", kills, static_cast<unsigned long long>(seed),
              path.c_str());
  std::fflush(stdout);

  std::mt19937_64 random(seed);
  // Lives across the rounds, as the store file does: each writer carries on from what the previous
  // one left.
  std::map<std::string, Expected> expected;
  long corrupt = 0, lost = 0, acknowledged = 0;
  for (long round = 0; round < kills; ++round) {
    int fds[2];
    if (pipe(fds) != 0) return 1;
    pid_t child = fork();
    if (child == 0) {
      close(fds[0]);
      // The child draws from its own copy of the generator, so the parent's next draw, the kill
      // delay, yields the same number. The parent thus advances once per round, and the next child
      // gets a new seed.
      Writer(path, fds[1], random());
    }
    // While the parent held this end open, read would never report the end of the pipe and the
    // loop below would not finish.
    close(fds[1]);
    // Up to 40 ms of writing after the store is open, then the kill.
    const auto killAt = std::chrono::milliseconds(random() % 40);
    std::optional<std::chrono::steady_clock::time_point> started;
    std::optional<Message> inFlight;
    bool killed = false;
    for (;;) {
      if (started && !killed && std::chrono::steady_clock::now() - *started >= killAt) {
        kill(child, SIGKILL);
        killed = true;
      }
      pollfd p{fds[0], POLLIN, 0};
      // Wakes every millisecond to check the deadline. After the kill there is none left, and
      // remaining data or the closed pipe ends the wait early.
      poll(&p, 1, killed ? 1000 : 1);
      Message m;
      ssize_t n = p.revents ? read(fds[0], &m, sizeof m) : -1;
      if (n == 0) break;  // the writer is gone and everything it sent is read
      if (n != static_cast<ssize_t>(sizeof m)) continue;
      if (m.done == 2) {
        started = std::chrono::steady_clock::now();
      } else if (m.done == 0) {
        inFlight = m;
      } else {
        const std::string key = KeyName(static_cast<Op>(m.op), m.key);
        // Messages arrive in the order of the writes, which matters for adds because each builds
        // on the value before it.
        expected[key] = Apply(expected[key], static_cast<Op>(m.op), m.value);
        inFlight.reset();
        ++acknowledged;
      }
    }
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // The writer loops until killed, so an exit of its own means that opening the store (3) or
    // writing to the pipe (4) failed.
    if (!WIFSIGNALED(status)) {
      std::printf("round %ld: the writer stopped by itself (status %d)\n", round, status);
      return 1;
    }

    std::string verdict;
    // Comes before PreferenceStore opens the file, so the verdict is about what the kill left
    // behind.
    bool intact = IntegrityOk(path, verdict);
    PreferenceStore store;
    bool opened = store.Open(path);
    if (!intact || !opened || AnyBackup(path)) {
      ++corrupt;
      std::printf("round %ld: store damaged (%s)\n", round, verdict.c_str());
      break;
    }
    // The write cut short may have landed or not; what it would have left is also right.
    std::optional<std::pair<std::string, Expected>> either;
    if (inFlight) {
      const std::string key = KeyName(static_cast<Op>(inFlight->op), inFlight->key);
      // Indexing also creates an absent entry for a key not seen before, so the loop below visits
      // it too.
      either.emplace(key, Apply(expected[key], static_cast<Op>(inFlight->op), inFlight->value));
    }
    for (auto& [key, value] : expected) {
      if (Holds(store, key, value)) continue;
      if (either && either->first == key && Holds(store, key, either->second)) {
        // Later rounds must start from what the store really holds. With the counter at 50 and an
        // add of 7 cut short, both 50 and 57 pass; if 57 is found, it becomes the expected value.
        value = either->second;
        continue;
      }
      ++lost;
      std::printf("round %ld: %s lost its acknowledged value\n", round, key.c_str());
    }
  }
  std::printf("%ld kills, %ld corrupt stores, %ld lost values, %ld acknowledged writes\n", kills, corrupt, lost,
              acknowledged);
  fs::remove_all(dir);
  return corrupt == 0 && lost == 0 ? 0 : 1;
}
