#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RenderTestArt.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt.AddSystem(std::make_unique<DrawSystem>()).SetArt(rtest::TestArt());
    auto* o = rt.CreateObject("hero");
    sr = &o->AddComponent<SpriteRenderer>();
    anim = &o->AddComponent<Animator>();
    anim->SetController("hero");
    anim->onEvent = [this](const std::string& s) { events.push_back(s); };
  }
  // Frames of 1/20 s: two per animation frame at 10 fps.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Frame(0.05f);
  }
  Runtime rt;
  SpriteRenderer* sr = nullptr;
  Animator* anim = nullptr;
  std::vector<std::string> events;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndLoops) {
  EXPECT_EQ(anim->currentState(), "Idle");
  EXPECT_EQ(sr->sprite, "idle");
  anim->SetTrigger("Go");
  EXPECT_EQ(anim->currentState(), "Run");
  std::vector<std::string> seen;
  for (int i = 0; i < 8; ++i) {
    Frames(1);
    seen.push_back(sr->sprite);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"run0", "run1", "run1", "run2", "run2", "run0", "run0", "run1"}));
  EXPECT_TRUE(events.empty());  // loops never report an end
  EXPECT_NEAR(anim->normalizedTime(), 8 * 0.05f * 10 / 3, 1e-3f);
}

TEST_F(AnimatorTest, TriggersJumpFromAnyStateAndRestart) {
  struct Step {
    const char* trigger;
    const char* state;
  } steps[] = {
      {"Go", "Run"}, {"Ouch", "Hit"}, {"Idle", "Idle"}, {"Nope", "Idle"}, {"Go", "Run"}, {"Go", "Run"},
  };
  for (auto& s : steps) {
    anim->SetTrigger(s.trigger);
    EXPECT_EQ(anim->currentState(), s.state) << s.trigger;
    EXPECT_EQ(anim->frameIndex(), 0) << s.trigger;  // every accepted trigger starts its state over
    Frames(3);
  }
  // Play without a time keeps a running state going; with a time it jumps into it.
  anim->Play("Run");
  EXPECT_EQ(anim->frameIndex(), 1);
  anim->Play("Run", 0.7f);
  EXPECT_EQ(anim->frameIndex(), 2);
  SetLogQuiet(true);
  anim->Play("Missing");
  SetLogQuiet(false);
  EXPECT_EQ(anim->currentState(), "Run");
}

TEST_F(AnimatorTest, OneShotReportsOnceAfterItsLastFrameAndHolds) {
  anim->SetTrigger("Ouch");  // two frames at 10 fps: 0.2 s
  Frames(3);
  EXPECT_EQ(sr->sprite, "hit1");
  EXPECT_TRUE(events.empty());  // the last frame is showing but has not had its time yet
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"Hit"}));
  Frames(10);
  EXPECT_EQ(events.size(), 1u);
  EXPECT_EQ(sr->sprite, "hit1");
  EXPECT_EQ(anim->currentState(), "Hit");

  // Restarting the state arms the event again, also from inside the callback.
  int restarts = 0;
  anim->onEvent = [&](const std::string& s) {
    events.push_back(s);
    if (++restarts < 3) anim->Play("Hit", 0);
  };
  anim->SetTrigger("Ouch");
  Frames(20);
  EXPECT_EQ(events.size(), 4u);
}

TEST_F(AnimatorTest, OneShotWithANextStateMovesOn) {
  anim->Play("Burst", 0);
  Frames(4);
  EXPECT_EQ(events, (std::vector<std::string>{"Burst"}));
  EXPECT_EQ(anim->currentState(), "Idle");
  EXPECT_EQ(sr->sprite, "idle");
}

TEST_F(AnimatorTest, FollowsTheClockItIsGiven) {
  anim->SetTrigger("Go");
  Time::SetTimeScale(0);
  Frames(4);
  EXPECT_EQ(anim->frameIndex(), 0);  // paused game
  anim->useUnscaledTime = true;
  Frames(2);
  EXPECT_EQ(anim->frameIndex(), 1);
  Time::SetTimeScale(1);
  anim->speed = 2;
  Frames(1);
  EXPECT_EQ(anim->frameIndex(), 2);

  anim->SetBool("grounded", true);
  anim->SetInteger("dir", -1);
  anim->SetFloat("speed", 2.5f);
  EXPECT_TRUE(anim->GetBool("grounded"));
  EXPECT_EQ(anim->GetInteger("dir"), -1);
  EXPECT_EQ(anim->GetFloat("speed"), 2.5f);
  EXPECT_FALSE(anim->GetBool("unset"));
}

TEST_F(AnimatorTest, UnknownSetStaysIdle) {
  anim->SetController("nobody");
  anim->SetTrigger("Go");
  Frames(2);
  EXPECT_EQ(anim->currentState(), "");
  EXPECT_EQ(sr->sprite, "idle");  // the sprite is left as it was
}

// The art catalogue can be replaced while an animator plays: it must follow
// the new one (and never read the old one's states, gone with it).
TEST_F(AnimatorTest, FollowsACatalogueReplacedWhileItPlays) {
  anim->SetTrigger("Go");
  Frames(1);
  ASSERT_EQ(sr->sprite, "run0");
  std::string json = rtest::kArtJson;
  json.replace(json.find(R"("frames": ["run0", "run1", "run2"])"), 34, R"("frames": ["hit1", "hit0", "idle"])");
  ArtManifest other;
  std::string error;
  ASSERT_TRUE(other.Parse(json, "/art", error)) << error;
  rt.GetSystem<DrawSystem>()->SetArt(std::move(other));
  Frames(2);
  EXPECT_EQ(sr->sprite, "hit0");
  rt.GetSystem<DrawSystem>()->SetArt(ArtManifest());
  Frames(2);
  EXPECT_EQ(sr->sprite, "hit0") << "without the set, the animator stops where it was";
  rt.GetSystem<DrawSystem>()->SetArt(rtest::TestArt());
  Frames(2);
  EXPECT_EQ(sr->sprite, "run2") << "its time stood still without the set: 0.25 s in, the third frame";
}

}  // namespace
