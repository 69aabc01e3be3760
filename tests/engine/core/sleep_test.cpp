// A component whose Update sleeps while it has nothing to do must be called
// exactly when one that stays in the walk and returns at once would do
// something: the same scripted frames are played both ways and compared.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"

using namespace engine;

namespace {

struct Sleeper : Component {
  std::vector<std::string>* log = nullptr;
  std::string id;
  bool sleeps = false;  // sleeps while idle, or stays in the walk and returns
  bool idle = false;
  bool idleAfterThis = false;  // goes idle after its next busy Update
  bool wakeItself = false;     // wakes at once from inside its own Update
  void Update() override {
    if (idle) {
      if (sleeps) SleepUpdate();
      if (wakeItself) Wake();
      return;
    }
    log->push_back(id);
    if (std::exchange(idleAfterThis, false)) idle = true;
  }
  void Wake() {
    idle = false;
    WakeUpdate();
  }
};

// Every frame, scripted from a seed, wakes sleepers, sends them idle, or
// switches their holders, from objects before, between and after them.
struct Stirrer : Component {
  uint32_t* seed = nullptr;
  std::vector<Sleeper*> sleepers;
  std::vector<GameObject*> holders;
  uint32_t Next() { return *seed = *seed * 1664525u + 1013904223u, *seed >> 16; }
  void Update() override {
    for (int k = 0, n = static_cast<int>(Next() % 3); k < n; ++k) {
      Sleeper* s = sleepers[Next() % sleepers.size()];
      switch (Next() % 5) {
        case 0: case 1: s->Wake(); break;
        case 2: s->idleAfterThis = true; break;
        case 3: s->idle = true; break;
        default: {
          GameObject* h = holders[Next() % holders.size()];
          h->SetActive(!h->activeSelf());
        }
      }
    }
  }
};

std::vector<std::string> Play(bool sleeps) {
  std::vector<std::string> log;
  uint32_t seed = 12345;
  Runtime rt;
  std::vector<Sleeper*> sleepers;
  std::vector<GameObject*> holders;
  std::vector<Stirrer*> stirrers;
  auto stirrer = [&] { stirrers.push_back(&rt.CreateObject("stirrer")->AddComponent<Stirrer>()); };
  auto sleeper = [&](const std::string& id, GameObject* parent, bool wakeItself) {
    auto& s = rt.CreateObject(id, parent)->AddComponent<Sleeper>();
    s.log = &log;
    s.id = id;
    s.sleeps = sleeps;
    s.wakeItself = wakeItself;
    sleepers.push_back(&s);
  };
  stirrer();
  sleeper("a", nullptr, false);
  holders.push_back(rt.CreateObject("holder"));
  sleeper("b", holders.back(), false);
  stirrer();
  sleeper("c", nullptr, true);
  sleeper("d", holders.back(), false);
  stirrer();
  for (Stirrer* s : stirrers) {
    s->seed = &seed;
    s->sleepers = sleepers;
    s->holders = holders;
  }
  for (int frame = 0; frame < 400; ++frame) {
    rt.Frame(1 / 60.f);
    log.push_back("|");
  }
  return log;
}

}  // namespace

TEST(SleepingUpdate, IsCalledExactlyWhenAnUpdateThatStaysAwakeWouldWork) {
  const std::vector<std::string> awake = Play(false), sleeping = Play(true);
  EXPECT_EQ(sleeping, awake);
  // The script did put them to sleep and wake them: busy and idle frames both.
  const auto busy = std::count_if(awake.begin(), awake.end(), [](const std::string& s) { return s != "|"; });
  EXPECT_GT(busy, 200);
  EXPECT_LT(busy, 4 * 400 - 200);
}
