#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "data/GameData.h"
#include "engine/render/Text.h"
#include "input/Controller.h"
#include "tests/support/GameFixture.h"
#include "ui/MenuList.h"

using namespace tumbleberry;

namespace {

// A screen in miniature: a list driven every frame by input set by hand.
class MenuHost : public engine::Component {
 public:
  MenuList menu;
  MenuInput in;
  std::vector<MenuList::Result> results;
  void Awake() override { menu.Bind(*this); }
  void Update() override { results.push_back(menu.Update(in)); }
};

class MenuListTest : public testing_support::GameTest {
 protected:
  MenuListTest() {
    host_ = &rt_.CreateObject("Screen")->AddComponent<MenuHost>();
    host_->menu.moveSfx = host_->menu.confirmSfx = nullptr;
  }
  // Items at canvas y 100, 0, -100, ...; `hidden` and `skipped` by position.
  void Items(int n, std::vector<int> hidden = {}, std::vector<int> skipped = {}) {
    for (int i = 0; i < n; ++i) {
      engine::GameObject* o = rt_.CreateObject("Item");
      o->transform().localPosition = {0, 100.f - 100.f * static_cast<float>(i), 0};
      MenuItem& item = host_->menu.Add(o, [this, i] { confirmed_.push_back(i); });
      for (int h : hidden) item.hidden |= h == i;
      for (int s : skipped) item.skipped |= s == i;
    }
  }
  MenuList& menu() { return host_->menu; }
  MenuHost* host_;
  std::vector<int> confirmed_;
};

TEST_F(MenuListTest, MovesWrapAndPassOverHiddenAndSkippedItems) {
  struct Case {
    int from, delta;
    bool wrap;
    std::vector<int> hidden, skipped;
    int expect;
  };
  const Case cases[] = {
      {0, 1, true, {}, {}, 1},
      {3, 1, true, {}, {}, 0},        // past the bottom to the top
      {0, -1, true, {}, {}, 3},       // past the top to the bottom
      {0, -1, false, {}, {}, 0},      // no wrap: stays at the end
      {3, 1, false, {}, {}, 3},
      {0, 1, true, {1}, {}, 2},       // a hidden item is passed over
      {2, -1, true, {}, {1}, 0},      // so is a skipped one
      {2, 1, true, {}, {3}, 0},       // a skipped last item, then the wrap
      {0, -1, true, {3}, {2}, 1},     // two unreachable items at the bottom
      {1, 1, false, {}, {2, 3}, 1},   // nothing reachable below: stays
      {0, 1, true, {1, 2, 3}, {}, 0}, // the only reachable item
  };
  for (const Case& c : cases) {
    MenuList m;
    m.wrap = c.wrap;
    for (int i = 0; i < 4; ++i) {
      MenuItem& item = m.Add({});
      for (int h : c.hidden) item.hidden |= h == i;
      for (int s : c.skipped) item.skipped |= s == i;
    }
    m.moveSfx = nullptr;
    m.index = c.from;
    m.Move(c.delta);
    EXPECT_EQ(m.index, c.expect) << "from " << c.from << " by " << c.delta << (c.wrap ? " wrapping" : "");
  }
}

TEST_F(MenuListTest, HoverTakesOutOfRangeIndexesToTheOtherEnd) {
  Items(4, {}, {3});  // the pause menu: RESUME last, reached only by touch
  const std::pair<int, int> cases[] = {{-1, 2}, {-3, 2}, {3, 0}, {4, 0}, {9, 0}, {1, 1}};
  for (auto [asked, expect] : cases) {
    menu().Hover(asked);
    EXPECT_EQ(menu().index, expect) << "asked " << asked;
  }
}

TEST_F(MenuListTest, AHeldDirectionMovesOncePerIntervalInRealTimeEvenWithTheGameFrozen) {
  Items(12);
  menu().Hover(0);
  Frames(15);  // past the first pacing
  engine::Time::SetTimeScale(0);
  host_->in.vertical = -1;  // held down
  host_->results.clear();
  Frames(61);
  engine::Time::SetTimeScale(1);
  std::vector<int> moves;
  for (int f = 0; f < static_cast<int>(host_->results.size()); ++f)
    if (host_->results[static_cast<size_t>(f)] == MenuList::MOVED) moves.push_back(f);
  ASSERT_EQ(moves.size(), 5u) << "one move at once, then one per 0.2 s over a second";
  for (size_t i = 1; i < moves.size(); ++i) {
    float gap = static_cast<float>(moves[i] - moves[i - 1]) / 60.f;
    EXPECT_GE(gap, MenuList::MOVETIME - 1e-4f);
    EXPECT_LE(gap, MenuList::MOVETIME + 2.f / 60.f);
  }
  EXPECT_EQ(menu().index, 5);
}

TEST_F(MenuListTest, AHeldSideChangesTheRowsValueEveryValueInterval) {
  Items(2);
  int volume = 5;
  menu().items[0].row = ValueRow(&volume, 0, 10);
  menu().Hover(0);
  Frames(15);
  host_->in.horizontal = 1;
  host_->results.clear();
  Frames(61);
  // One change at once, then one per 0.22 s (a frame later, when the pacing
  // has ended): four more within the second.
  EXPECT_EQ(volume, 10);
  host_->in.horizontal = -1;
  Frames(31);
  EXPECT_EQ(volume, 8) << "the last pacing ends, then two changes 0.22 s apart";
  EXPECT_EQ(menu().index, 0) << "a side never moves the highlight";
}

TEST_F(MenuListTest, ConfirmActsEvenWhilePacingButADirectionDoesNot) {
  Items(3);
  menu().Hover(1);
  ASSERT_TRUE(menu().isSliding);
  host_->in.vertical = 1;
  host_->in.confirm = true;
  Frames(1);
  EXPECT_EQ(menu().index, 1);
  EXPECT_EQ(confirmed_, std::vector<int>{1});
}

TEST_F(MenuListTest, ValueRowStepsClampsAndWraps) {
  struct Case {
    int value, min, max, step;
    bool wrap;
    int dir, expect;
    bool changed;
  };
  const Case cases[] = {
      {5, 0, 10, 1, false, 1, 6, true},   {10, 0, 10, 1, false, 1, 10, false},
      {0, 0, 10, 1, false, -1, 0, false}, {10, 0, 10, 1, true, 1, 0, true},
      {0, 0, 10, 1, true, -1, 10, true},  {8, 0, 10, 5, false, 1, 10, true},
      {1, 1, 9, 2, true, -1, 9, true},    {3, 3, 3, 1, true, 1, 3, false},
  };
  for (const Case& c : cases) {
    int v = c.value;
    int seen = -1;
    ValueRow row(&v, c.min, c.max, c.step, c.wrap);
    row.onChange = [&seen](int n) { seen = n; };
    EXPECT_EQ(row.Change(c.dir), c.changed) << c.value << " by " << c.dir * c.step;
    EXPECT_EQ(v, c.expect) << c.value << " by " << c.dir * c.step;
    EXPECT_EQ(seen, c.changed ? c.expect : -1);
  }
  EXPECT_FALSE(ValueRow().Change(1)) << "an unbound row changes nothing";
}

TEST_F(MenuListTest, APointerHitsOnlyTheVisibleItemUnderIt) {
  Items(3, {2});
  menu().ApplyLooks();
  menu().reach = {300, 44};
  EXPECT_EQ(menu().ItemAt({0, 100}), 0);
  EXPECT_EQ(menu().ItemAt({299, -43}), 1);
  EXPECT_EQ(menu().ItemAt({301, 0}), -1);
  EXPECT_EQ(menu().ItemAt({0, 50}), -1) << "between two items";
  EXPECT_EQ(menu().ItemAt({0, -100}), -1) << "hidden";
  // A touch that begins this frame, mapped into the items' space.
  input_->SetTouches({engine::Touch{0, {640, 360}, engine::Touch::Began}});
  Frames(1);
  EXPECT_EQ(menu().TappedItem([](engine::Vec2 w) { return engine::Vec2{w.x - 640, 460 - w.y}; }), 0);
  input_->SetTouches({engine::Touch{0, {640, 360}, engine::Touch::Stationary}});
  Frames(1);
  EXPECT_EQ(menu().TappedItem([](engine::Vec2 w) { return engine::Vec2{w.x - 640, 460 - w.y}; }), -1)
      << "a finger held down is not a new tap";
}

TEST_F(MenuListTest, TheChosenItemIsLitAndGrown) {
  Items(2);
  for (auto& item : menu().items) item.object.get()->AddComponent<engine::Text>();
  menu().hoverScale = 1.12f;
  menu().Hover(1);
  menu().ApplyLooks();
  auto* lit = menu().items[1].object.get();
  auto* idle = menu().items[0].object.get();
  EXPECT_FLOAT_EQ(lit->GetComponent<engine::Text>()->color.b, menu().hoverColor.b);
  EXPECT_FLOAT_EQ(lit->GetComponent<engine::Text>()->color.r, menu().hoverColor.r);
  EXPECT_FLOAT_EQ(idle->GetComponent<engine::Text>()->color.r, 1);
  EXPECT_FLOAT_EQ(lit->transform().localScale.x, 1.12f);
  EXPECT_FLOAT_EQ(idle->transform().localScale.x, 1);
}

// Menus read every person's controls through the same dead zone as a match:
// a pad's stick well pushed but short of its edge, or on a diagonal, moves
// the choice, on either pad family; a resting stick does not.
TEST_F(MenuListTest, APadStickShortOfItsEdgeOrOnADiagonalSteersTheMenus) {
  input_->ConnectJoystick(1, "Pad A");
  input_->ConnectJoystick(2, "Wireless Controller");
  Frames(1);
  rt_.CreateObject("GameData")->AddComponent<GameData>();
  struct Case {
    float x, y;
    int horizontal, vertical;
  };
  for (int pad : {1, 2}) {
    for (Case c : {Case{0.9f, 0, 1, 0}, Case{0.71f, 0.71f, 1, 1}, Case{-0.71f, -0.71f, -1, -1}, Case{0.2f, 0.2f, 0, 0}}) {
      SCOPED_TRACE(std::to_string(pad) + ": " + std::to_string(c.x) + "," + std::to_string(c.y));
      input_->SetJoystickAxis(pad, 0, c.x);
      input_->SetJoystickAxis(pad, 1, c.y);
      Frames(1);
      MenuInput in = MenuInput::FromControllers();
      EXPECT_EQ(in.horizontal, c.horizontal);
      EXPECT_EQ(in.vertical, c.vertical);
    }
    input_->SetJoystickAxis(pad, 0, 0);
    input_->SetJoystickAxis(pad, 1, 0);
  }
}

}  // namespace
