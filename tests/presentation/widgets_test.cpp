/*
 * Runs small widgets through real frames, 60 to the second, and samples the state they leave on
 * their object or in the game data. A label blinks, an arrow bobs, a prompt switches pad family on
 * F6 and a decoration removes itself. Each test builds its widget in the fixture's runtime, with
 * frame counts chosen to fall on known moments of the motion.
 */
#include <algorithm>

#include "data/Constant.h"
#include "data/GameData.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/AutoDestroy.h"
#include "presentation/hud/BtnRage.h"
#include "ui/LabelPress.h"
#include "ui/UiArrow.h"
#include "ui/UpdateSortingLayer.h"
#include "tests/presentation/LookFixture.h"

namespace look_test {
namespace {

using namespace tumbleberry;

class LookWidgetTest : public LookTest {
 protected:
  engine::GameObject* Picture() {
    engine::GameObject* o = rt_.CreateObject("Picture");
    o->AddComponent<engine::SpriteRenderer>().sprite = "hud_label_press_0";
    return o;
  }
};

TEST_F(LookWidgetTest, APressLabelBlinksUntilStopped) {
  engine::GameObject* o = Picture();
  auto& label = o->AddComponent<LabelPress>();
  auto alpha = [&] { return o->GetComponent<engine::SpriteRenderer>()->color.a; };
  std::vector<float> seen;
  for (int i = 0; i < 6; ++i) {
    Frames(12);  // 0.2 s
    seen.push_back(alpha());
  }
  EXPECT_EQ(seen, (std::vector<float>{0, 1, 0, 1, 0, 1}));
  // Twelve more frames leave the label hidden, so the stop itself must bring the alpha back to 1,
  // without waiting for a frame.
  Frames(12);
  label.StopBlinking();
  EXPECT_EQ(alpha(), 1);
  // Five blink periods, an odd number: a label still blinking would end hidden.
  Frames(60);
  EXPECT_EQ(alpha(), 1);
  EXPECT_FALSE(label.isBlinking());
}

TEST_F(LookWidgetTest, TheRagePromptsF6StepsThroughThePadFamiliesOnlyInTradeShowBuilds) {
  rt_.CreateObject("Prompt")->AddComponent<BtnRage>();
  auto pressF6 = [&] {
    input_->SetKey(engine::Key::F6, true);
    Frames(1);
    input_->SetKey(engine::Key::F6, false);
    Frames(1);
    return GameData::instance->platform;
  };
  GameData::instance->platform = GameData::XBOX;
  EXPECT_EQ(pressF6(), GameData::XBOX);
  Constant::EXPOMODE = true;
  // A braced list evaluates the presses left to right, so it holds the platforms in the order they
  // came up.
  std::vector<int> seen = {pressF6(), pressF6(), pressF6()};
  Constant::EXPOMODE = false;
  EXPECT_EQ(seen, (std::vector<int>{GameData::PS4, GameData::NINTENDO, GameData::XBOX}));
}

TEST_F(LookWidgetTest, AnArrowBobsTheWayItFaces) {
  for (float facing : {1.f, -1.f}) {
    engine::GameObject* o = rt_.CreateObject("Arrow");
    o->transform().localPosition.x = 5;
    o->transform().localScale.x = facing;
    auto& arrow = o->AddComponent<UiArrow>();
    arrow.Animate();
    // Both start at the rest position, so an arrow that strays to the wrong side of 5 moves the
    // bound that must stay at 5.
    float lo = 5, hi = 5;
    for (int i = 0; i < 60; ++i) {
      Frames(1);
      lo = std::min(lo, o->transform().localPosition.x);
      hi = std::max(hi, o->transform().localPosition.x);
    }
    EXPECT_FLOAT_EQ(arrow.defX, 5);
    if (facing > 0) {
      EXPECT_NEAR(lo, 5 - UiArrow::REACH, 0.01f);
      EXPECT_FLOAT_EQ(hi, 5);
    } else {
      EXPECT_NEAR(hi, 5 + UiArrow::REACH, 0.01f);
      EXPECT_FLOAT_EQ(lo, 5);
    }
  }
}

TEST_F(LookWidgetTest, DecorationsGoAfterTheirTimeAndTakeTheirLayer) {
  engine::GameObject* o = Picture();
  o->AddComponent<AutoDestroy>().t = 0.5f;
  auto& layer = o->AddComponent<UpdateSortingLayer>();
  layer.layerName = "Foreground";
  layer.sortingOrder = 7;
  // Tells whether the object still lives at the end, when the plain pointer may dangle.
  engine::ObjectRef ref = o;
  Frames(2);
  EXPECT_EQ(o->GetComponent<engine::SpriteRenderer>()->sortingLayerName, "Foreground");
  EXPECT_EQ(o->GetComponent<engine::SpriteRenderer>()->sortingOrder, 7);
  // 27 frames in all are 0.45 s, short of the 0.5 s; the ten after them make about 0.62 s.
  Frames(25);
  EXPECT_TRUE(ref);
  Frames(10);
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace look_test
