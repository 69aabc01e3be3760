#pragma once
// A game runtime for screen tests: the screens under test are built as the
// game builds them, on the managers every scene starts with; any other scene
// is a stand-in that only counts its loads.
#include <initializer_list>
#include <map>
#include <string>

#include "data/GameData.h"
#include "engine/core/Runtime.h"
#include "screens/front/BootScene.h"
#include "tests/support/GameFixture.h"

namespace testing_support {

class ScreenTest : public GameTest {
 protected:
  void RegisterScreen(const char* name, void (*build)(engine::Runtime&)) {
    rt_.scenes().Register(name, [build](engine::Runtime& r) {
      tumbleberry::CreatePersistentManagers(r);
      build(r);
    });
  }
  void RegisterStandIns(std::initializer_list<const char*> names) {
    for (const char* s : names)
      rt_.scenes().Register(s, [this, s](engine::Runtime& r) {
        tumbleberry::CreatePersistentManagers(r);
        ++loads_[s];
      });
  }

  tumbleberry::GameData& gd() { return *tumbleberry::GameData::instance; }
  std::string active() { return rt_.scenes().activeName(); }
  template <class T>
  T& ScreenOf() {
    T* s = rt_.FindObjectOfType<T>();
    EXPECT_NE(s, nullptr);
    return *s;
  }

  std::map<std::string, int> loads_;
};

}  // namespace testing_support
