/*
 * Drives a Runtime frame by frame and checks which component routines it calls, in which order,
 * and when objects come and go. Probe components append their id and the routine's name to a
 * shared vector, and tests compare that log with the expected calls. Small helper components act
 * from inside Start or Update, because changes made in the middle of a walk over the objects are
 * the hard case. Scene loading and transforms are covered too, and the last test sets a long run
 * of random changes against a plain walk over the active objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"

using namespace engine;

namespace {

// Records every routine the runtime calls, in order.
struct Probe : Component {
  // Not owned. Since OnDestroy writes to it, a log must be declared before the Runtime, so that it
  // is destroyed after it.
  std::vector<std::string>* log;
  std::string id;
  Probe(std::vector<std::string>* l, std::string i) : log(l), id(std::move(i)) {}
  void Awake() override { log->push_back(id + ":awake"); }
  void Start() override { log->push_back(id + ":start"); }
  void Update() override { log->push_back(id + ":update"); }
  void FixedUpdate() override { log->push_back(id + ":fixed"); }
  void OnDestroy() override { log->push_back(id + ":destroy"); }
};

// A singleton that lasts across scene loads. The first to awake claims the static pointer and
// marks its object as persistent; a later copy finds the pointer taken and asks for its own object
// to be destroyed, leaving the first in place.
struct Single : Component {
  static Single* instance;
  int value = 0;
  void Awake() override {
    if (instance && instance != this) {
      gameObject().runtime().Destroy(&gameObject());
      return;
    }
    instance = this;
    gameObject().runtime().DontDestroyOnLoad(&gameObject());
  }
  void OnDestroy() override {
    // A copy is destroyed while the first is still alive, so only the owner may clear the pointer;
    // without the test the kept instance could no longer be found.
    if (instance == this) instance = nullptr;
  }
};
Single* Single::instance = nullptr;

}  // namespace

TEST(Objects, LifecycleOrderAcrossFrames) {
  std::vector<std::string> log;  // outlives the runtime, whose teardown still logs
  Runtime rt;
  GameObject* a = rt.CreateObject("a");
  a->AddComponent<Probe>(&log, "a");
  EXPECT_EQ(log, (std::vector<std::string>{"a:awake"}));
  rt.Frame(0.02f);  // one fixed step owed
  EXPECT_EQ(log, (std::vector<std::string>{"a:awake", "a:start", "a:fixed", "a:update"}));
  log.clear();
  rt.DestroyImmediate(a);
  EXPECT_EQ(log, (std::vector<std::string>{"a:destroy"}));
  EXPECT_EQ(rt.objectCount(), 0u);
}

TEST(Objects, DestroyInsideFrameWaitsForFrameEndAndHandlesExpire) {
  std::vector<std::string> log;  // outlives the runtime, whose teardown still logs
  Runtime rt;
  GameObject* a = rt.CreateObject("a");
  GameObject* child = rt.CreateObject("child", a);
  child->AddComponent<Probe>(&log, "c");
  // Handles to the object and to its component: both must turn false once the child is gone,
  // though it is only destroyed along with its parent.
  ObjectRef ref(child);
  Ref<Probe> probe(child->GetComponent<Probe>());

  struct Killer : Component {
    GameObject* target;
    bool seenAlive = false;
    explicit Killer(GameObject* t) : target(t) {}
    void Update() override {
      gameObject().runtime().Destroy(target);
      // Inside a frame Destroy only marks: the target already reports itself destroyed, while all
      // three objects, a, child and k, are still counted.
      seenAlive = target->isDestroyed() && gameObject().runtime().objectCount() == 3;
    }
  };
  auto& killer = rt.CreateObject("k")->AddComponent<Killer>(a);
  rt.Frame(1 / 60.f);
  EXPECT_TRUE(killer.seenAlive);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(probe);
  EXPECT_EQ(rt.objectCount(), 1u);
  EXPECT_EQ(log.back(), "c:destroy");
}

TEST(Objects, InactiveObjectsAndChildrenSkipRoutines) {
  std::vector<std::string> log;  // outlives the runtime, whose teardown still logs
  Runtime rt;
  GameObject* parent = rt.CreateObject("p");
  GameObject* child = rt.CreateObject("c", parent);
  child->AddComponent<Probe>(&log, "c");
  parent->SetActive(false);
  rt.Frame(1 / 60.f);
  EXPECT_EQ(log, (std::vector<std::string>{"c:awake"}));
  EXPECT_FALSE(child->activeInHierarchy());
  parent->SetActive(true);
  rt.Frame(1 / 60.f);
  EXPECT_EQ(log[1], "c:start");
}

TEST(Objects, TransformFollowsParent) {
  Runtime rt;
  GameObject* p = rt.CreateObject("p");
  p->transform().localPosition = {10, 0, 0};
  p->transform().localRotation = 90;
  p->transform().localScale = {2, 2, 1};
  GameObject* c = rt.CreateObject("c", p);
  c->transform().localPosition = {1, 0, 0};
  Vec3 w = c->transform().position();
  // The child's (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2) and moved by (10,
  // 0), giving (10, 2).
  EXPECT_NEAR(w.x, 10, 1e-5);
  EXPECT_NEAR(w.y, 2, 1e-5);
  // Takes a world position, so it has to undo the parent's move, turn and scale. Here the local
  // position becomes (0, 5): scaled to (0, 10) and turned by 90 degrees it is (-10, 0), which
  // cancels the parent's offset.
  c->transform().SetPosition({0, 0, 0});
  EXPECT_NEAR(c->transform().position().x, 0, 1e-5);
  EXPECT_NEAR(c->transform().position().y, 0, 1e-5);
  // Keeping the world pose when re-parenting to the root.
  c->transform().SetParent(nullptr, true);
  EXPECT_NEAR(c->transform().localPosition.x, 0, 1e-5);
  EXPECT_NEAR(c->transform().localScale.x, 2, 1e-5);
  EXPECT_TRUE(p->transform().children().empty());
}

TEST(Objects, TemplateMakesObjectWithComponents) {
  std::vector<std::string> log;  // outlives the runtime, whose teardown still logs
  Runtime rt;
  Template minionPre("Minion", [&log](GameObject& o) {
    o.tag = "Minion";
    o.AddComponent<Probe>(&log, "m");
  });
  GameObject* m = minionPre.Instantiate({3, 4, 0});
  EXPECT_EQ(m->name, "Minion");
  EXPECT_EQ(m->tag, "Minion");
  EXPECT_NE(m->GetComponent<Probe>(), nullptr);
  EXPECT_EQ(m->transform().position(), (Vec3{3, 4, 0}));
  EXPECT_EQ(rt.FindWithTag("Minion"), m);
}

TEST(Scenes, LoadNowKeepsPersistentObjectsAndSingletonsDestroyCopies) {
  Runtime rt;
  int built = 0;
  rt.scenes().Register("Title", [&built](Runtime& r) {
    ++built;
    r.CreateObject("title screen");
    r.CreateObject("data")->AddComponent<Single>().value = built;
  });
  rt.scenes().Register("Gameplay", [](Runtime& r) {
    r.CreateObject("arena");
    // In this test a Single already exists by now, so the new one's Awake asks for its own
    // destruction and 99 is then written to that copy. The kept instance still holds 1, the count
    // from the first build.
    r.CreateObject("data")->AddComponent<Single>().value = 99;
  });
  rt.scenes().LoadNow("Title");
  EXPECT_EQ(rt.scenes().activeName(), "Title");
  Single* first = Single::instance;
  ASSERT_NE(first, nullptr);
  rt.Frame(1 / 60.f);
  rt.scenes().LoadNow("Gameplay");
  rt.Frame(1 / 60.f);
  EXPECT_EQ(rt.scenes().activeName(), "Gameplay");
  EXPECT_EQ(Single::instance, first);
  EXPECT_EQ(Single::instance->value, 1);
  EXPECT_EQ(rt.Find("title screen"), nullptr);
  EXPECT_NE(rt.Find("arena"), nullptr);
  EXPECT_EQ(rt.FindAllWithTag("").size(), 2u);  // arena + the kept data object
}

TEST(Scenes, BackgroundLoadKeepsOldSceneRunningUntilReady) {
  std::vector<std::string> log;  // outlives the runtime, whose teardown still logs
  Runtime rt;
  rt.scenes().Register("A", [&log](Runtime& r) { r.CreateObject("a")->AddComponent<Probe>(&log, "a"); });
  rt.scenes().Register("B", [&log](Runtime& r) { r.CreateObject("b")->AddComponent<Probe>(&log, "b"); });
  rt.scenes().LoadNow("A");
  rt.Frame(1 / 60.f);
  // The load takes two frames here: after the first it is not done and A's object is still in
  // place, and by the end of the second the scenes have changed over.
  auto load = rt.scenes().LoadInBackground("B");
  EXPECT_FALSE(load->isDone);
  rt.Frame(1 / 60.f);
  EXPECT_FALSE(load->isDone);
  EXPECT_NE(rt.Find("a"), nullptr);
  rt.Frame(1 / 60.f);
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(rt.scenes().activeName(), "B");
  EXPECT_EQ(rt.Find("a"), nullptr);
  int aUpdates = 0;
  for (auto& l : log) aUpdates += l == "a:update";
  EXPECT_EQ(aUpdates, 3);  // it kept running while B was loading
}

TEST(Scenes, UnknownSceneIsIgnored) {
  Runtime rt;
  SetLogQuiet(true);
  rt.scenes().LoadNow("Nowhere");
  auto load = rt.scenes().LoadInBackground("Nowhere");
  SetLogQuiet(false);
  rt.Frame(1 / 60.f);
  // The caller gets a handle even for an unknown name, but it is still not done after a frame, so
  // code that waits on isDone alone could wait forever.
  EXPECT_FALSE(load->isDone);
  EXPECT_EQ(rt.scenes().activeName(), "");
}

namespace {

// Adds a second probe to its own object from Start.
struct Spawner : Component {
  std::vector<std::string>* log;
  explicit Spawner(std::vector<std::string>* l) : log(l) {}
  void Start() override {
    log->push_back("spawner:start");
    gameObject().AddComponent<Probe>(log, "late");
  }
};

}  // namespace

TEST(Objects, StartsFollowActivationReparentingAndSameObjectAdditions) {
  std::vector<std::string> log;
  Runtime rt;
  GameObject* parent = rt.CreateObject("parent");
  GameObject* child = rt.CreateObject("child", parent);
  // Switched off before the probe is added: Awake still runs at once, and only Start and the
  // routines after it wait for the object to be active.
  parent->SetActive(false);
  child->AddComponent<Probe>(&log, "child");
  rt.Frame(1 / 60.f);
  rt.Frame(1 / 60.f);
  EXPECT_EQ(log, (std::vector<std::string>{"child:awake"}));  // asleep under an inactive parent

  parent->SetActive(true);
  rt.Frame(1 / 60.f);
  EXPECT_EQ(log.back(), "child:update");
  EXPECT_EQ(log[1], "child:start");

  // Moving it under an inactive object stops it; moving it back resumes it.
  GameObject* shelf = rt.CreateObject("shelf");
  shelf->SetActive(false);
  child->transform().SetParent(shelf);
  log.clear();
  rt.Frame(1 / 60.f);
  EXPECT_TRUE(log.empty());
  child->transform().SetParent(parent);
  rt.Frame(1 / 60.f);
  EXPECT_EQ(std::count(log.begin(), log.end(), "child:update"), 1);

  // A component added by a Start on the same object starts in the same frame.
  log.clear();
  // The child's probe logs in this frame as well, but starts run before fixed steps and updates,
  // so indices 0 to 2 belong to the spawner and the probe it adds.
  rt.CreateObject("spawner")->AddComponent<Spawner>(&log);
  rt.Frame(1 / 60.f);
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[0], "spawner:start");
  EXPECT_EQ(log[1], "late:awake");
  EXPECT_EQ(log[2], "late:start");
}

namespace {

// Switches other objects on or off from its own Update.
// The entries of one routine, in order.
std::vector<std::string> Only(const std::vector<std::string>& log, const std::string& routine) {
  std::vector<std::string> out;
  // Keeps entries that end with the routine and have something in front of it: for ":update",
  // "early:update" stays and "early:start" goes.
  for (const std::string& l : log)
    if (l.size() > routine.size() && l.compare(l.size() - routine.size(), routine.size(), routine) == 0) out.push_back(l);
  return out;
}

// Acts in every Update until its lists are emptied, and works through on before off, so an object
// in both ends up inactive.
struct Switcher : Component {
  std::vector<GameObject*> on, off;
  void Update() override {
    for (GameObject* o : on) o->SetActive(true);
    for (GameObject* o : off) o->SetActive(false);
  }
};

}  // namespace

TEST(Objects, SwitchingDuringAFrameActsOnTheObjectsNotYetVisited) {
  std::vector<std::string> log;
  Runtime rt;
  // Objects are visited in creation order, here early, switch, later, gone, so the order of these
  // calls decides who lies behind the switch and who ahead of it.
  GameObject* early = rt.CreateObject("early");
  early->AddComponent<Probe>(&log, "early");
  auto& sw = rt.CreateObject("switch")->AddComponent<Switcher>();
  GameObject* later = rt.CreateObject("later");
  later->AddComponent<Probe>(&log, "later");
  GameObject* gone = rt.CreateObject("gone");
  gone->AddComponent<Probe>(&log, "gone");
  rt.Frame(1 / 60.f);  // everything started
  early->SetActive(false);
  later->SetActive(false);
  log.clear();

  // Switched on ahead of the walk: updates in this frame; behind it: from the next.
  sw.on = {early, later};
  sw.off = {gone};
  rt.Frame(1 / 60.f);
  // early was passed before the switch acted, so it misses this frame; later is still ahead and
  // gets its update, and gone is off before the walk comes to it.
  EXPECT_EQ(Only(log, ":update"), (std::vector<std::string>{"later:update"}));
  sw.on.clear();
  sw.off.clear();
  log.clear();
  rt.Frame(1 / 60.f);
  EXPECT_EQ(Only(log, ":update"), (std::vector<std::string>{"early:update", "later:update"}));
}

TEST(Objects, ADisabledComponentStartsWhenEnabled) {
  std::vector<std::string> log;
  Runtime rt;
  auto& p = rt.CreateObject("o")->AddComponent<Probe>(&log, "p");
  p.enabled = false;
  for (int i = 0; i < 3; ++i) rt.Frame(1 / 60.f);
  EXPECT_EQ(log, (std::vector<std::string>{"p:awake"}));
  p.enabled = true;
  rt.Frame(1 / 60.f);
  EXPECT_EQ(Only(log, ":start"), (std::vector<std::string>{"p:start"}));
  EXPECT_EQ(log.back(), "p:update");
}

namespace {

// Switches another component on in its own Start.
struct SwitchOnAtStart : Component {
  Component* target = nullptr;
  std::vector<std::string>* log = nullptr;
  // Points at the test's own loop counter, so the log entry names the frame in which Start ran.
  int* frame = nullptr;
  void Start() override {
    log->push_back("switch:start@" + std::to_string(*frame));
    target->enabled = true;
  }
};

struct StartCase {
  const char* name;
  bool switcherIsOlder;            // made before the waiting object
  std::vector<std::string> starts;  // and the ends of frames 3 and 4
};
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class SwitchedOnByAStart : public ::testing::TestWithParam<StartCase> {};

// A component switched on by another object's Start starts in the same pass
// when its object comes later in creation order, as in a walk over all
// objects, and in the next frame when it comes earlier.
TEST_P(SwitchedOnByAStart, StartsInTheSamePassOnlyWhenItsObjectComesLater) {
  const StartCase& c = GetParam();
  std::vector<std::string> log;
  int frame = 0;
  Runtime rt;
  GameObject* older = rt.CreateObject("older");
  GameObject* younger = rt.CreateObject("younger");
  auto& sw = (c.switcherIsOlder ? older : younger)->AddComponent<SwitchOnAtStart>();
  auto& waiting = (c.switcherIsOlder ? younger : older)->AddComponent<Probe>(&log, "waiting");
  sw.enabled = false;
  waiting.enabled = false;
  sw.target = &waiting;
  sw.log = &log;
  sw.frame = &frame;
  for (; frame < 3; ++frame) rt.Frame(1 / 60.f);  // both wait, switched off
  sw.enabled = true;
  for (; frame < 5; ++frame) {
    rt.Frame(1 / 60.f);
    // Marks the end of the frame, which tells a start in the same pass, logged before end@3, from
    // one in the next frame, logged after it.
    log.push_back("end@" + std::to_string(frame));
  }
  std::vector<std::string> seen;
  for (auto& line : log)
    if (line.find(":start") != std::string::npos || line.starts_with("end@")) seen.push_back(line);
  EXPECT_EQ(seen, c.starts);
}

// With the older switcher the pass reaches it first and still has the waiting object ahead, so
// both starts come before end@3. With the younger one the pass has already gone by the waiting
// object, whose start falls into frame 4.
INSTANTIATE_TEST_SUITE_P(Order, SwitchedOnByAStart,
                         ::testing::Values(StartCase{"OlderSwitcher", true, {"switch:start@3", "waiting:start", "end@3", "end@4"}},
                                           StartCase{"YoungerSwitcher", false, {"switch:start@3", "end@3", "waiting:start", "end@4"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// Switched on while its object is off, a waiting component starts when the
// object is switched on again; a waiting object can go at any time.
TEST(Objects, AWaitingComponentStartsOnlyOnAnActiveObjectAndMayBeDestroyed) {
  std::vector<std::string> log;
  Runtime rt;
  GameObject* o = rt.CreateObject("o");
  auto& p = o->AddComponent<Probe>(&log, "p");
  p.enabled = false;
  auto& gone = rt.CreateObject("gone")->AddComponent<Probe>(&log, "gone");
  gone.enabled = false;
  for (int i = 0; i < 2; ++i) rt.Frame(1 / 60.f);
  o->SetActive(false);
  // Enabling alone is not enough: the object was switched off just before, so the start stays
  // pending until SetActive(true) below.
  p.enabled = true;
  rt.Destroy(&gone.gameObject());
  for (int i = 0; i < 2; ++i) rt.Frame(1 / 60.f);
  EXPECT_TRUE(Only(log, ":start").empty());
  o->SetActive(true);
  rt.Frame(1 / 60.f);
  EXPECT_EQ(Only(log, ":start"), (std::vector<std::string>{"p:start"}));
}

namespace {

// Runs `act` from its Update once armed, between its object's other components.
struct Actor : Component {
  std::function<void()> act;
  void Update() override {
    // std::exchange empties act before the call, so the action runs once and later updates do
    // nothing. The function being run lives in a temporary until it returns and does not depend on
    // act any more.
    if (act) std::exchange(act, nullptr)();
  }
};

using Named = std::map<std::string, GameObject*>;

struct MidWalkCase {
  const char* name;
  // Given the objects by name, what the actor does in the middle of "self".
  std::function<void(Runtime&, Named&)> act;
  std::vector<std::string> updates;  // of the frame the actor acts in
};

void PrintTo(const MidWalkCase& c, std::ostream* os) { *os << c.name; }

class MidWalkChange : public ::testing::TestWithParam<MidWalkCase> {};

}  // namespace

// What an Update switches, moves, makes or destroys acts on the rest of the
// same walk: later components of its own object and every later object are
// called as they stand when the walk reaches them.
TEST_P(MidWalkChange, LaterComponentsAreCalledAsTheyStandWhenReached) {
  std::vector<std::string> log;
  Runtime rt;
  Named o;
  // Creates an object with one probe per given id and files it under its name. The order of the
  // calls below is the order of the walk, so what is made after "self" is still to be visited when
  // the actor acts.
  auto make = [&](const std::string& name, std::vector<std::string> probes, GameObject* parent = nullptr) {
    o[name] = rt.CreateObject(name, parent);
    for (auto& p : probes) o[name]->AddComponent<Probe>(&log, p);
  };
  make("before", {"before"});
  make("self", {"self1"});
  // Added between self1 and self2, so that a change lands in the middle of an object's own
  // components and self2 shows how the rest of them are treated.
  auto& actor = o["self"]->AddComponent<Actor>();
  o["self"]->AddComponent<Probe>(&log, "self2");
  make("next", {"next1", "next2"});
  make("holder", {"holder"});
  make("child", {"child"}, o["holder"]);
  make("off", {"off"});
  make("last", {"last"});
  rt.Frame(1 / 60.f);  // everything started
  // Switched off only after a frame in which its probe started, so switching it back on in the
  // middle of a walk calls for an update but no start.
  o["off"]->SetActive(false);
  rt.Frame(1 / 60.f);
  log.clear();

  actor.act = [&] { GetParam().act(rt, o); };
  rt.Frame(1 / 60.f);
  EXPECT_EQ(Only(log, ":update"), GetParam().updates);
}

INSTANTIATE_TEST_SUITE_P(
    Walk, MidWalkChange,
    ::testing::Values(
        MidWalkCase{"Nothing", [](Runtime&, Named&) {},
                    {"before:update", "self1:update", "self2:update", "next1:update", "next2:update", "holder:update",
                     "child:update", "last:update"}},
        MidWalkCase{"ItsOwnObjectOff", [](Runtime&, Named& o) { o["self"]->SetActive(false); },
                    {"before:update", "self1:update", "next1:update", "next2:update", "holder:update", "child:update",
                     "last:update"}},
        MidWalkCase{"AVisitedObjectOff", [](Runtime&, Named& o) { o["before"]->SetActive(false); },
                    {"before:update", "self1:update", "self2:update", "next1:update", "next2:update", "holder:update",
                     "child:update", "last:update"}},
        MidWalkCase{"ALaterObjectOff", [](Runtime&, Named& o) { o["next"]->SetActive(false); },
                    {"before:update", "self1:update", "self2:update", "holder:update", "child:update", "last:update"}},
        MidWalkCase{"AParentOff", [](Runtime&, Named& o) { o["holder"]->SetActive(false); },
                    {"before:update", "self1:update", "self2:update", "next1:update", "next2:update", "last:update"}},
        MidWalkCase{"ALaterObjectOffAndOnAgain",
                    [](Runtime&, Named& o) {
                      o["next"]->SetActive(false);
                      o["next"]->SetActive(true);
                    },
                    {"before:update", "self1:update", "self2:update", "next1:update", "next2:update", "holder:update",
                     "child:update", "last:update"}},
        MidWalkCase{"AStartedObjectOn", [](Runtime&, Named& o) { o["off"]->SetActive(true); },
                    {"before:update", "self1:update", "self2:update", "next1:update", "next2:update", "holder:update",
                     "child:update", "off:update", "last:update"}},
        MidWalkCase{"ALaterObjectOffThenAnotherOn",
                    [](Runtime&, Named& o) {
                      o["next"]->SetActive(false);
                      o["off"]->SetActive(true);
                    },
                    {"before:update", "self1:update", "self2:update", "holder:update", "child:update", "off:update",
                     "last:update"}},
        MidWalkCase{"AChildMovedUnderAnInactiveObject",
                    [](Runtime&, Named& o) { o["child"]->transform().SetParent(o["off"]); },
                    {"before:update", "self1:update", "self2:update", "next1:update", "next2:update", "holder:update",
                     "last:update"}},
        MidWalkCase{"NewObjectsWaitForTheNextFrame",
                    [](Runtime& rt, Named& o) {
                      // Neither object logs anything, an Actor without an act being idle and the
                      // other one holding no component. The row checks that creating objects
                      // during the walk leaves the calls already due in place and in order.
                      rt.CreateObject("new", o["next"])->AddComponent<Actor>();
                      rt.CreateObject("other")->SetActive(false);
                    },
                    {"before:update", "self1:update", "self2:update", "next1:update", "next2:update", "holder:update",
                     "child:update", "last:update"}},
        MidWalkCase{"ALaterObjectDestroyed", [](Runtime& rt, Named& o) { rt.Destroy(o["next"]); },
                    {"before:update", "self1:update", "self2:update", "holder:update", "child:update", "last:update"}},
        MidWalkCase{"ALaterObjectDestroyedAtOnce", [](Runtime& rt, Named& o) { rt.DestroyImmediate(o["next"]); },
                    {"before:update", "self1:update", "self2:update", "holder:update", "child:update", "last:update"}},
        MidWalkCase{"AVisitedObjectDestroyedAtOnce", [](Runtime& rt, Named& o) { rt.DestroyImmediate(o["before"]); },
                    {"before:update", "self1:update", "self2:update", "next1:update", "next2:update", "holder:update",
                     "child:update", "last:update"}},
        MidWalkCase{"ALaterComponentSwitchedOff",
                    [](Runtime&, Named& o) { o["next"]->components()[1]->enabled = false; },
                    {"before:update", "self1:update", "self2:update", "next1:update", "holder:update", "child:update",
                     "last:update"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The call lists are kept up to date as objects are switched, moved, made
// and destroyed between frames; whatever the history, a frame updates every
// object active in the hierarchy, in creation order, and nothing else.
TEST(Objects, AfterAnyHistoryAFrameUpdatesTheActiveObjectsInCreationOrder) {
  std::vector<std::string> log;
  Runtime rt;
  std::vector<GameObject*> objects;
  int made = 0;
  auto make = [&](GameObject* parent) {
    GameObject* o = rt.CreateObject("o" + std::to_string(made), parent);
    // Some objects hold no component at all, some two.
    for (int k = 0; k < made % 3; ++k) o->AddComponent<Probe>(&log, std::to_string(made) + "." + std::to_string(k));
    ++made;
    objects.push_back(o);
  };
  // The first three are roots; from there object i hangs under object i / 2, so 3 goes under 1 and
  // 11 under 5, which gives chains of up to three objects.
  for (int i = 0; i < 12; ++i) make(i > 2 ? objects[static_cast<size_t>(i / 2)] : nullptr);
  // A fixed seed makes the history the same on each run, so the frame named in a failure can be
  // reached again.
  uint32_t seed = 7;
  auto draw = [&seed](size_t n) {
    // Unsigned arithmetic wraps at 32 bits, which is well defined. The low 8 bits are shifted out
    // because in a generator of this kind they repeat with short periods. n must not be 0.
    seed = seed * 1664525u + 1013904223u;
    return static_cast<size_t>(seed >> 8) % n;
  };
  for (int frame = 0; frame < 200; ++frame) {
    for (int op = 0; op < 3; ++op) {
      GameObject* o = objects[draw(objects.size())];
      switch (draw(5)) {
        case 0:
        case 1:
          o->SetActive(!o->activeSelf());
          break;
        case 2: {
          // Parents always come earlier in creation order, so no loop forms.
          size_t at = static_cast<size_t>(std::find(objects.begin(), objects.end(), o) - objects.begin());
          // The test for at == 0 comes first, since draw(at) would then divide by zero. Otherwise
          // about one draw in four moves the object to the root, and the rest pick a parent from
          // the objects in front of it, which relies on the vector staying in creation order.
          o->transform().SetParent(at == 0 || draw(4) == 0 ? nullptr : objects[draw(at)]);
          break;
        }
        case 3:
          make(draw(2) ? o : nullptr);
          break;
        case 4:
          if (objects.size() > 4) {
            rt.Destroy(o);
            // Carries the destruction out here instead of leaving it to the frame. Children go
            // along with their parent, so the vector is read again from the runtime; taking out
            // just the one pointer would leave others dangling.
            rt.DestroyMarked();
            objects = rt.Objects();
          }
          break;
      }
    }
    // Worked out before the frame from the objects' own state, without the runtime's call lists.
    // The cast holds because this test adds no component other than Probe.
    std::vector<std::string> expected;
    for (GameObject* o : rt.Objects())
      if (o->activeInHierarchy())
        for (auto& c : o->components()) expected.push_back(static_cast<Probe*>(c.get())->id + ":update");
    log.clear();
    rt.Frame(1 / 60.f);
    ASSERT_EQ(Only(log, ":update"), expected) << "frame " << frame;
  }
}
